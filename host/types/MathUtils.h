#pragma once

#include <cmath>

#include "host/types/Point2D.h"

/// Tolerant range tests. The bounds always count.
namespace dravik::TMathUtils {

inline bool IsInteger(double value, double tol = kDefaultEpsilon) { return fEqual(value, std::nearbyint(value), tol); }

inline bool IsInRange(double value, double low, double high, double tol = 0) {
  return value >= low - tol && value <= high + tol;
}

/// `value` lies on the way up from `from` to `to` on a scale that wraps at `period`, as angles do.
inline bool IsInFloatCircleRange(double value, double from, double to, double period = kTwoPi,
                                 double tol = kDefaultEpsilon) {
  const auto aheadOfFrom = [&](double place) { return place - from - period * std::floor((place - from) / period); };
  const double ahead = aheadOfFrom(value);
  return to - from == period || ahead <= aheadOfFrom(to) + tol || ahead >= period - tol;
}

}  // namespace dravik::TMathUtils
