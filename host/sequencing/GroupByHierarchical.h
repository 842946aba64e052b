#pragma once

#include <functional>
#include <vector>

namespace dravik {

/// A value and the caller's number for what it measures.
struct TGroupElement1D {
  double Value = 0;
  int Id = 0;
};

/// Single-linkage clustering of numbers.
class TGroupByHierarchical {
 public:
  using TGroup = std::vector<TGroupElement1D>;
  using TDistance = std::function<double(double lower, double higher)>;

  /// Sorts the elements ascending, equal ones in their given order, and splits them wherever two neighbours are more
  /// than `threshold` apart. The first group holds the smallest values; no group is empty.
  /// Throws ERangeError for a value that is no number.
  static std::vector<TGroup> Group(TGroup elements, double threshold, const TDistance& distance);
};

}  // namespace dravik
