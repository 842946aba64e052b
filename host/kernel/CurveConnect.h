#pragma once

#include "host/kernel/Handles.h"

namespace dravik {

struct TZorCurveConnectExt {
  /// A new open curve that cuts `first` and then `second`, a closed one once round from its cut start. It is a
  /// polyline, or a poly-Bezier if either is one. It has the attributes and the winding of `first`, the lead-out of
  /// `second`, and the joints and stop points of both.
  static TCurvePtr ConnectCurve(const TZorCurve& first, const TZorCurve& second);
};

}  // namespace dravik
