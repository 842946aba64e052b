#pragma once

#include <cmath>

namespace dravik {

inline constexpr double kDefaultEpsilon = 1e-6;

inline bool fEqual(double a, double b, double tol = kDefaultEpsilon) { return std::abs(a - b) <= tol; }
/// a lies above b by more than tol.
inline bool fGreat(double a, double b, double tol = kDefaultEpsilon) { return a - b > tol; }
/// a lies below b by more than tol.
inline bool fSmall(double a, double b, double tol = kDefaultEpsilon) { return b - a > tol; }

/// The distance within which two points are one (mm), and the same for unit vectors.
/// A single number converts to it and sets both.
struct TGeTolerance {
  double EqualPoint = kDefaultEpsilon;
  double EqualVector = kDefaultEpsilon;

  constexpr TGeTolerance() = default;
  constexpr TGeTolerance(double both) : EqualPoint(both), EqualVector(both) {}
  constexpr TGeTolerance(double point, double vector) : EqualPoint(point), EqualVector(vector) {}
};

inline constexpr TGeTolerance DefTol;

}  // namespace dravik
