#pragma once

#include "CAD/Dravik/commonline/graphs/RulerGraph.h"

namespace dravik::commonline {

/// The last order that the one-stroke generator tries. It goes round the outer loop of the graph and dives into each
/// loop inside it where the two meet, so that the inner ones are finished first.
///
/// The answer is the graph's own curves, turned in place to follow each other. It lacks those of a loop that no dive
/// reaches.
TCurveList RulerRoute(TRulerGraph graph);

}  // namespace dravik::commonline
