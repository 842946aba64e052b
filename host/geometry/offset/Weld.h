#pragma once

#include <vector>

#include "host/types/LABSegline.h"

namespace dravik::offset {

/// Moves ends that all but meet onto each other, and bridges wider gaps with lines. Lines give way before arcs, so
/// that centres and radii stay exact wherever they can. For chains of lines and arcs.
std::vector<TLABSegline> Weld(const std::vector<TLABSegline>& chain, bool closed);

}  // namespace dravik::offset
