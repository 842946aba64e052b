#pragma once

#include <vector>

#include "host/geometry/LABPolyline.h"

namespace dravik::offset {

/// Whether a disc of radius `reach` run along `offset` sweeps every point of `source`, a welded chain of lines and arcs
/// that `offset` lies `distance` to the left of (negative: to the right), but for the tips of the corners that turn
/// towards the offset, and of the arcs that do so and are tighter than |distance|: a disc of radius |distance| cannot
/// reach into them, whichever way it runs.
bool SweepsAll(const TLABPolyline& source, bool closed, const TLABPolyline& offset, double distance, double reach);

/// The same judgement of the listed segments of `source` only, in any order, where the others are known to be swept:
/// false exactly where SweepsAll finds one of them not swept.
bool SegmentsSwept(const TLABPolyline& source, bool closed, const TLABPolyline& offset, double distance, double reach,
                   const std::vector<int>& segments);

}  // namespace dravik::offset
