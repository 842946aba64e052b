#pragma once

#include <vector>

#include "host/sequencing/SortElement.h"

namespace dravik {

/// Fits the start points of outlines into a chain of travel whose order is settled.
///
/// The chain leaves the end of the first line and arrives at the start of the last; between them is one line for each
/// outline. A line that ends off its closed outline stands for the inner contours, which are cut first: the head goes
/// to its start, and from its end by way of the outline to whatever follows. Any other line is the cut of the outline
/// itself, from its start to its end, and moves with it.
class TSPtOptCalculator {
 public:
  /// A new start for each outline, in their order: a point of a closed one, an end of an open one. An outline whose
  /// entry in `mayMove` is false, or that has no loop, stays as it is and is left out; with an empty list all may move.
  /// Throws ERangeError when the number of lines or flags does not fit.
  static std::vector<TNodePoint> OptimizeSPt(const std::vector<TNodePolygon>& outlines,
                                             const std::vector<TLine2D>& lines, const std::vector<bool>& mayMove = {});
};

}  // namespace dravik
