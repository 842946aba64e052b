#pragma once

#include "host/sequencing/route/Stop.h"

namespace dravik::sequencing {

/// Up to this many stops, trying every subset is quicker than searching.
inline constexpr int kMostExactStops = 8;

/// Gives at most kMostExactStops stops the order, and the lines that may turn the direction, of the shortest travel.
void OrderExactly(TStopSpan stops, const TRouteEnds& ends);

}  // namespace dravik::sequencing
