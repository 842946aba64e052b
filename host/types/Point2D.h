#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "host/runtime/Fields.h"
#include "host/runtime/Numbers.h"
#include "host/types/Tolerance.h"

namespace dravik {

/// `angle` brought into [0, 2π).
double FitRadian(double angle);
/// As FitRadian, but values within 1e-6 of 0 or 2π become 0.
double NormalAngle(double angle);

/// A point or a vector, in millimetres. `==` is exact; Equals has a tolerance.
struct TPoint2D {
  double X = 0;
  double Y = 0;
  DRAVIK_FIELDS(AsLength(X), AsLength(Y))

  /// The vector of `length` at `angle` from the x axis.
  static TPoint2D Polar(double length, double angle) { return {length * std::cos(angle), length * std::sin(angle)}; }

  friend constexpr bool operator==(const TPoint2D&, const TPoint2D&) = default;
  friend constexpr TPoint2D operator+(TPoint2D a, TPoint2D b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr TPoint2D operator-(TPoint2D a, TPoint2D b) { return {a.X - b.X, a.Y - b.Y}; }
  friend constexpr TPoint2D operator-(TPoint2D a) { return {-a.X, -a.Y}; }
  friend constexpr TPoint2D operator*(TPoint2D a, double k) { return {a.X * k, a.Y * k}; }
  friend constexpr TPoint2D operator*(double k, TPoint2D a) { return a * k; }
  friend constexpr TPoint2D operator/(TPoint2D a, double k) { return {a.X / k, a.Y / k}; }
  constexpr TPoint2D& operator+=(TPoint2D other) { return *this = *this + other; }
  constexpr TPoint2D& operator-=(TPoint2D other) { return *this = *this - other; }

  constexpr double DotMul(TPoint2D other) const { return X * other.X + Y * other.Y; }
  /// Positive when `other` points to the left of this vector.
  constexpr double CrossMul(TPoint2D other) const { return X * other.Y - Y * other.X; }
  constexpr double SquaredLength() const { return DotMul(*this); }
  double Length() const { return std::sqrt(SquaredLength()); }
  double DistanceTo(TPoint2D other) const { return (*this - other).Length(); }
  bool IsFinite() const { return std::isfinite(X) && std::isfinite(Y); }
  /// No further apart than the tolerance.
  bool Equals(TPoint2D other, TGeTolerance tol = DefTol) const {
    return (*this - other).SquaredLength() <= Sqr(tol.EqualPoint);
  }

  /// The unit vector of this direction; zero for the zero vector.
  TPoint2D Normal() const {
    const double length = Length();
    return length > 0 ? *this / length : TPoint2D{};
  }
  /// The vector of this direction with the given signed length.
  TPoint2D Stretch(double length) const { return Normal() * length; }
  constexpr TPoint2D RotateCcw90() const { return {-Y, X}; }
  constexpr TPoint2D RotateCw90() const { return {Y, -X}; }
  /// Turned counter-clockwise about `center`.
  TPoint2D RotateBy(double angle, TPoint2D center) const;
  TPoint2D RotateBy(double angle) const { return RotateBy(angle, {0, 0}); }

  /// Counter-clockwise from the x axis, in [0, 2π); exact on the axes.
  double Angle() const;
  /// Counter-clockwise from `other` to this vector, in [0, 2π).
  double AngleFrom(TPoint2D other) const;
  /// Unsigned, in [0, π].
  double AngleBetween(TPoint2D other) const;

  std::string ToString() const;
};

constexpr TPoint2D Lerp(TPoint2D a, TPoint2D b, double t) { return t == 1 ? b : a + (b - a) * t; }
constexpr TPoint2D MidPoint(TPoint2D a, TPoint2D b) { return (a + b) * 0.5; }

/// A pixel, or a cell of a grid that points are matched on.
struct TPoint {
  std::int64_t X = 0;
  std::int64_t Y = 0;
  // NOLINTNEXTLINE(modernize-use-nullptr): it sees the 0 that the generated comparison tests against.
  friend constexpr auto operator<=>(const TPoint&, const TPoint&) = default;
};

/// The point of a curve that lies nearest to a given one.
struct TNearestPoint {
  TPoint2D Point;
  double Param = 0;
  double Distance = 0;
};

}  // namespace dravik

template <>
struct std::hash<dravik::TPoint> {
  std::size_t operator()(const dravik::TPoint& point) const noexcept {
    return static_cast<std::size_t>(point.X) * 0x9E3779B97F4A7C15ULL + static_cast<std::size_t>(point.Y);
  }
};
