#pragma once

#include "host/kernel/Handles.h"
#include "host/types/Line2D.h"

namespace dravik::flycut {

/// The common tangent that leaves one circle in its cutting direction and reaches another in that one's: an outer
/// tangent when they turn the same way, else an inner one.
struct TCircleConnection {
  /// Throws when there is no such tangent.
  TCircleConnection(const TZorCircle& circleA, const TZorCircle& circleB);

  /// Where it touches each circle, in [0, 2π).
  double AngleA = 0;
  double AngleB = 0;
  TLine2D ConnLine;
};

/// The angle in [0, 2π) by which one must turn, in the given sense, to get from one angle to the other.
double CalcTurnAngle(double from, double to, bool clockwise);

}  // namespace dravik::flycut
