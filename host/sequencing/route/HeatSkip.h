#pragma once

#include "host/sequencing/route/Stop.h"

namespace dravik::sequencing {

/// Runs to and fro along the present order, each time passing over the stops whose centres lie within `distance` of
/// the one just cut. The first stop stays first. Stops follow more closely only where no other place is found for them.
void SkipHotStops(TStopSpan stops, double distance);

}  // namespace dravik::sequencing
