#pragma once

#include "host/runtime/Fields.h"

namespace dravik::microjoints {

/// The parameter of "AutoCurveStop".
struct TCADAutoCurveStopParam {
  /// The cut also pauses at each contour's lead-in, and at those of its joints.
  bool LeadInStop = false;
  /// Corners up to this interior angle get a stop point (radians).
  double MaxAngle = 0;
  /// Shapes that cannot be edited, such as the parts of common-line groups, are treated too.
  bool IsApplyCoedge = false;
  /// Only carried for the caller.
  bool ApplyAll = false;
  DRAVIK_FIELDS(LeadInStop, MaxAngle, IsApplyCoedge, ApplyAll)
};

}  // namespace dravik::microjoints
