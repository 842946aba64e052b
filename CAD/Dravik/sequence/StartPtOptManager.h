#pragma once

#include "host/kernel/VyNodeIntf.h"
#include "host/sequencing/SortElement.h"
#include "host/types/Line2D.h"

namespace dravik::sequence {

/// Fits the starts of outlines into a settled chain of travel. `lines` has one line for the start, one for each outline
/// and one for the end; `mayMove` is empty or has one flag for each outline. Both throw when the counts disagree.
struct TStartPtOptManager {
  /// Moves the starts of the nodes.
  static void OptimizeOuterSPt(const TVyNodeList& nodes, const std::vector<TLine2D>& lines,
                               const std::vector<bool>& mayMove);
  /// Only answers the new starts, under the caller's numbers.
  static std::vector<TNodePoint> OptimizeOuterSPt(const std::vector<int>& ids, const std::vector<TVHPolygon>& polygons,
                                                  const std::vector<TLine2D>& lines,
                                                  const std::vector<bool>& mayMove = {});
};

}  // namespace dravik::sequence
