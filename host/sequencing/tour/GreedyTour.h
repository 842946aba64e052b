#pragma once

#include "host/sequencing/tour/TourGraph.h"

namespace dravik::sequencing {

/// A first tour: takes the shortest candidate edges that still fit, and chains the pieces, the nearest next.
TTour GreedyTour(const TTourGraph& graph);

}  // namespace dravik::sequencing
