#pragma once

#include <optional>
#include <vector>

#include "CAD/Dravik/commonline/graphs/RouteCrossings.h"
#include "host/types/GeInterval.h"

namespace dravik::commonline {

/// A closed loop of a route.
struct TRouteLoop {
  TVPolyline2D Outline;
  /// The stretches of the route that make it, as ascending ranges of route positions.
  std::vector<TGeInterval> Stretches;
};

/// The loop that the last crossing of `segment` closes, if it closes one.
///
/// The search walks the route depth first from that crossing, backward to begin with, until it is back where it began.
/// At every crossing that it meets it turns onto the other segments through it. Only when every turn has failed does it
/// go on straight past a crossing, the latest first, so that it finds the same loop as a search that only turns
/// wherever that one finds any.
std::optional<TRouteLoop> SearchRouteLoop(const TRouteCrossings& crossings, TTreeData segment);

}  // namespace dravik::commonline
