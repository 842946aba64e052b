#pragma once

#include "host/sequencing/route/Stop.h"

namespace dravik::sequencing {

/// Orders the stops by always going on to the nearest entry, and gives each the pass with that entry.
void OrderNearestNext(TStopSpan stops, TPoint2D from);

/// Only the first step of that; the other stops keep their order.
void BringNearestToFront(TStopSpan stops, TPoint2D from);

}  // namespace dravik::sequencing
