#pragma once

#include <vector>

#include "host/sequencing/SortAlgoParam.h"
#include "host/sequencing/SortElement.h"

namespace dravik {

/// Keeps the head from travelling over closed contours that are already cut, since those may have tipped up.
class TAvoidanceCalculator {
 public:
  /// Takes the elements' END points in cutting order and returns their START points in the new order, each element
  /// once. The number of moves that cross a cut contour never grows, and a route without one is left as it is.
  ///
  /// At AvoidanceLevel 1 only the starts of closed contours move; at 2 neighbours in the order may also change places.
  /// Open contours keep their direction. Elements that `innerInfo` does not list were cut ahead of the others: they
  /// come first and stay as they are. Without `innerInfo` all take part.
  /// Throws ERangeError unless `endPoints` names every element once.
  static std::vector<TNodePoint> Avoidance(const TSortElements& elements, const std::vector<TNodePoint>& endPoints,
                                           const TSortAlgoParam& param, const TSortInnerInfo* innerInfo);
};

}  // namespace dravik
