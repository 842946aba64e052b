#pragma once

#include <functional>

#include "host/sequencing/tour/TourGraph.h"

namespace dravik::sequencing {

/// Shortens a tour by chained Lin-Kernighan search: it descends to a local optimum, then again and again disturbs one
/// small region, descends once more, and keeps the outcome unless it is longer.
///
/// It stops after `kicks` disturbances or when `work`, counted in edges tried, is spent. The disturbances come from a
/// fixed seed, so the result depends on nothing but the arguments. `progress` may be empty.
TTour ImproveTour(const TTourGraph& graph, const TTour& tour, std::int64_t kicks, std::int64_t work,
                  const std::function<void(double)>& progress);

}  // namespace dravik::sequencing
