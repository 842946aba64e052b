/*
 * Builds rotations and scalings about a centre, inverts transforms and tests whether they keep
 * angles. Both builders settle the axes first and then derive the origin that leaves the centre
 * where it was.
 */
#include "host/types/Matrix2D.h"

#include <array>

namespace dravik {
namespace {

constexpr double kQuarterTurnTol = 1e-14;
constexpr double kSingularTol = 1e-14;
constexpr double kUniformTol = 1e-9;

TPoint2D UnitVector(double angle) {
  constexpr std::array<TPoint2D, 4> kAxes{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
  const double quarters = std::nearbyint(angle / kHalfPi);
  if (!fEqual(angle, quarters * kHalfPi, kQuarterTurnTol)) return TPoint2D::Polar(1, angle);
  // fmod keeps the sign, so a turn of -π/2 gives -1, which has to wrap to index 3, the axis (0,
  // -1).
  return kAxes[Wrap(Trunc(std::fmod(quarters, 4)), 4)];
}

TMatrix2D KeepingInPlace(TPoint2D center, TPoint2D xAxis, TPoint2D yAxis) {
  return {xAxis, yAxis, center - (xAxis * center.X + yAxis * center.Y)};
}

}  // namespace

TMatrix2D TMatrix2D::Rotation(double angle, TPoint2D center) {
  const TPoint2D xAxis = UnitVector(angle);
  return KeepingInPlace(center, xAxis, xAxis.RotateCcw90());
}

TMatrix2D TMatrix2D::Scaling(double scaleX, double scaleY, TPoint2D center) {
  return KeepingInPlace(center, {scaleX, 0}, {0, scaleY});
}

std::optional<TMatrix2D> TMatrix2D::Invert() const {
  const double determinant = Determinant();
  // Measured against the axis lengths, so a mere small scale still inverts: 1e-9 both ways gives
  // 1e-18 against 1e-32. The negated test also turns NaN away.
  if (!(std::abs(determinant) > kSingularTol * XAxis.Length() * YAxis.Length())) return std::nullopt;
  TMatrix2D inverse{TPoint2D{YAxis.Y, -XAxis.Y} / determinant, TPoint2D{-YAxis.X, XAxis.X} / determinant, {}};
  // Needs the inverted axes, so it comes after them.
  inverse.Origin = -inverse.TransformVector(Origin);
  return inverse;
}

bool TMatrix2D::IsUniform() const {
  const TPoint2D square = IsMirror() ? XAxis.RotateCw90() : XAxis.RotateCcw90();
  return YAxis.Equals(square, kUniformTol * XAxis.Length());
}

}  // namespace dravik
