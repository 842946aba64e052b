#pragma once

#include <vector>

#include "host/sequencing/SortElement.h"

namespace dravik {

/// Sees to it that nothing is cut after the contour around it has come loose.
class TInOutCheckCalculator {
 public:
  /// Moves whatever comes after a closed contour that contains it to just before that contour. All else keeps its
  /// order. Throws ERangeError unless `ids` names every element once.
  static void CheckAndFit(const TSortElements& elements, std::vector<int>& ids);
};

}  // namespace dravik
