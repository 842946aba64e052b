#pragma once

#include <functional>

#include "host/sequencing/route/Stop.h"

namespace dravik::sequencing {

/// The stop's present pass first, then the others that it allows: `spread` of them round a closed outline.
std::vector<TPass> PassesOf(const TStop& stop, int spread);

/// An extra cost, never negative, for the move that leads to stop `index`. The last leg has the number of stops.
using TSurcharge = std::function<double(int index, const TLine2D& move)>;

/// Gives each stop the one of its `passes` that makes the whole route cheapest, and returns that cost.
double TakeCheapestPasses(TStopSpan stops, const std::vector<std::vector<TPass>>& passes, const TRouteEnds& ends,
                          const TSurcharge& surcharge = {});

/// Moves the starts that may move, and turns the lines that may turn, for the shortest travel in the present order.
void ChooseStarts(TStopSpan stops, const TRouteEnds& ends);

/// The same for the elements of a chain of lines as TSPtOptCalculator describes it. Their own flags say what may move.
TStops ChooseStartsAlong(const TSortElements& elements, const std::vector<TLine2D>& lines, bool endCounts);

}  // namespace dravik::sequencing
