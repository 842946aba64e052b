#pragma once

#include <functional>

#include "host/sequencing/tour/TourGraph.h"

namespace dravik::sequencing {

/// Orders the stops and chooses their passes for short travel, at a fixed amount of work for each stop.
/// `links` are tried besides those between near neighbours. `progress` hears only of long routes.
void OrderForShortTravel(TStopSpan stops, const TRouteEnds& ends, const TLinks& links = {},
                         const std::function<void(double)>& progress = {});

}  // namespace dravik::sequencing
