#pragma once

#include "host/runtime/Fields.h"

namespace dravik::shaping {

enum class TCirArrayStyle { ByStep = 1, ByRange = 2 };

/// The parameter of "CircularArray". Angles are in degrees, counter-clockwise.
struct TCADCirArrayParam {
  double ArrayAngle = 90;
  /// The source counts as one.
  int ArrayNum = 4;
  double ArrayRange = 360;
  TCirArrayStyle Style = TCirArrayStyle::ByStep;
  /// The centre is not picked: seen from it, the selection lies at this distance and in this direction.
  bool IsSetArrayCenter = false;
  double ArrayCenterRadius = 0;
  double ArrayCenterAngle = 0;
  DRAVIK_FIELDS(ArrayAngle, ArrayNum, ArrayRange, Style, IsSetArrayCenter, AsLength(ArrayCenterRadius),
                ArrayCenterAngle)
};

}  // namespace dravik::shaping
