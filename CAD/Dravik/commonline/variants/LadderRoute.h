#pragma once

#include <optional>

#include "CAD/Dravik/commonline/generator/CoedgeResult.h"

namespace dravik::commonline {

/// The second order that the one-stroke generator tries. It takes the outlines in layers that spread from `corner`,
/// to and fro, and cuts with each the segments that it shares with later ones, joined where they meet.
///
/// `segments[i]` is what is cut for `edges[i]`. Nothing when the edges do not hold all the outlines together.
std::optional<TCurveList> LadderRoute(const TCurveList& outlines, const TCoedgeResults& edges,
                                      const TCurveList& segments, TPoint2D corner);

}  // namespace dravik::commonline
