#pragma once

#include <algorithm>

#include "host/types/Tolerance.h"

namespace dravik {

/// A closed range of numbers, with the tolerance of its tests. The bounds may be given in either order.
class TGeInterval {
 public:
  constexpr TGeInterval() = default;
  constexpr TGeInterval(double a, double b, double tol = kDefaultEpsilon)
      : FLower(std::min(a, b)), FUpper(std::max(a, b)), FTol(tol) {}

  friend constexpr bool operator==(const TGeInterval&, const TGeInterval&) = default;

  constexpr double Lower() const { return FLower; }
  constexpr double Upper() const { return FUpper; }
  constexpr double GetLength() const { return FUpper - FLower; }

  /// The bounds count.
  constexpr bool Contains(double value) const { return value >= FLower - FTol && value <= FUpper + FTol; }
  /// They share more than the tolerance: intervals that only touch do not overlap.
  bool Overlaps(const TGeInterval& other) const {
    return fGreat(std::min(FUpper, other.FUpper), std::max(FLower, other.FLower), FTol);
  }
  /// The smallest interval that holds both.
  constexpr TGeInterval Merged(const TGeInterval& other) const {
    return {std::min(FLower, other.FLower), std::max(FUpper, other.FUpper), FTol};
  }

 private:
  double FLower = 0;
  double FUpper = 0;
  double FTol = kDefaultEpsilon;
};

}  // namespace dravik
