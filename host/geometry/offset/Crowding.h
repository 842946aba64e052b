#pragma once

#include <vector>

#include "host/geometry/offset/RawOffset.h"

namespace dravik::offset {

/// Where a finely sampled curve is offset by about its radius, each raw piece crosses most of the others. If `pieces`
/// are that crowded, this cuts back their ends as far as they plainly lie within `reach` of the source, so that few
/// crossings are left to find. It changes no result.
void ThinOutIfCrowded(std::vector<TPiece>& pieces, const TLABPolyline& source, double reach);

}  // namespace dravik::offset
