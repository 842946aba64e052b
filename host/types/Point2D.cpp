/*
 * Normalises angles and measures them between vectors; the angle methods of the point all end in
 * FitRadian, which sets their range.
 */
#include "host/types/Point2D.h"

#include <fmt/core.h>

namespace dravik {

double FitRadian(double angle) {
  if (angle >= 0 && angle < kTwoPi) return angle + 0.0;  // Adding zero turns -0 into 0.
  double fitted = std::fmod(angle, kTwoPi);
  if (fitted < 0) fitted += kTwoPi;
  // A tiny negative angle such as -1e-20 rounds to 2π itself when 2π is added, which would fall
  // outside the half-open range.
  return fitted >= kTwoPi ? 0 : fitted + 0.0;
}

double NormalAngle(double angle) {
  const double fitted = FitRadian(angle);
  return fEqual(fitted, 0) || fEqual(fitted, kTwoPi) ? 0 : fitted;
}

TPoint2D TPoint2D::RotateBy(double angle, TPoint2D center) const {
  const TPoint2D arm = *this - center;
  return center + arm * std::cos(angle) + arm.RotateCcw90() * std::sin(angle);
}

double TPoint2D::Angle() const { return X == 0 && Y == 0 ? 0 : FitRadian(std::atan2(Y, X)); }

double TPoint2D::AngleFrom(TPoint2D other) const {
  // Dot and cross product are the cosine and sine times the same two lengths, so neither vector
  // needs normalising.
  return TPoint2D{other.DotMul(*this), other.CrossMul(*this)}.Angle();
}

double TPoint2D::AngleBetween(TPoint2D other) const {
  // Dropping the sign of the sine folds the angle into the upper half plane.
  return TPoint2D{DotMul(other), std::abs(CrossMul(other))}.Angle();
}

std::string TPoint2D::ToString() const { return fmt::format("({}, {})", X, Y); }

}  // namespace dravik
