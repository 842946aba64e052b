#pragma once

#include <vector>

namespace dravik {

struct TSegInterval {
  double Start = 0;
  double End = 0;

  friend bool operator==(const TSegInterval&, const TSegInterval&) = default;
};

/// A set of parameter ranges. Ranges that overlap or touch, up to a rounding error, become one.
class TSegIntervalList {
 public:
  /// The ends may come in either order.
  void AddSeg(double start, double end);
  /// Ascending.
  const std::vector<TSegInterval>& Intervals() const { return FIntervals; }
  /// The ranges between `start` and `end` that are not covered, ascending.
  std::vector<TSegInterval> GetComplement(double start, double end) const;

 private:
  std::vector<TSegInterval> FIntervals;
};

}  // namespace dravik
