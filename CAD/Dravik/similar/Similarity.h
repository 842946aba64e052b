#pragma once

#include "host/types/Point2D.h"

namespace dravik::similar {

/// What counts as similar.
struct TSimilarityRule {
  /// A copy that runs the other way does not, nor does a turned arc.
  bool CoDir = false;
  /// A turned copy does not, unless it is an arc.
  bool CoAng = false;
  /// For lengths (mm) and angles alike. Lines, inserts and texts are always held to 1e-6.
  double Tol = kDefaultEpsilon;
};

/// A point of a shape and a direction that turns with the shape.
struct TPose {
  TPoint2D Point;
  double Angle = 0;
};

/// The candidate is the reference turned by Rotation about the origin, and then moved by Translation.
struct TSimilarity {
  TPoint2D Translation;
  double Rotation = 0;
  /// The candidate runs the other way.
  bool Reverse = false;
};

/// The transform that carries one pose onto the other.
inline TSimilarity CalcTransform(const TPose& from, const TPose& to, bool reverse = false) {
  const double rotation = to.Angle - from.Angle;
  return {to.Point - from.Point.RotateBy(rotation), rotation, reverse};
}

/// Whole turns do not count.
inline bool IsSameAngle(double a, double b, double tol) { return std::abs(std::remainder(a - b, kTwoPi)) <= tol; }

}  // namespace dravik::similar
