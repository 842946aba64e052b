/*
 * Finds new starts for outlines along a given chain of lines. The overload for nodes numbers them,
 * gathers their polygons and applies the answer through TSPtModifier; the other checks the counts
 * and leaves the calculation to TSPtOptCalculator.
 */
#include "CAD/Dravik/sequence/StartPtOptManager.h"

#include "CAD/Dravik/sequence/SPtModifier.h"
#include "host/sequencing/SPtOptCalculator.h"

namespace dravik::sequence {

void TStartPtOptManager::OptimizeOuterSPt(const TVyNodeList& nodes, const std::vector<TLine2D>& lines,
                                          const std::vector<bool>& mayMove) {
  std::vector<int> ids;
  std::vector<TVHPolygon> polygons;
  for (const IVyNode* node : nodes) {
    // The count is read before the push, so the ids run 0, 1, 2 and equal the index in nodes.
    ids.push_back(CountOf(ids));
    polygons.push_back(node->NodePolygon());
  }
  TSPtModifier::ModifySPts(nodes, OptimizeOuterSPt(ids, polygons, lines, mayMove));
}

std::vector<TNodePoint> TStartPtOptManager::OptimizeOuterSPt(const std::vector<int>& ids,
                                                             const std::vector<TVHPolygon>& polygons,
                                                             const std::vector<TLine2D>& lines,
                                                             const std::vector<bool>& mayMove) {
  // The two extra lines are the start and the end: three outlines need five lines, and no outlines
  // still need two.
  if (CountOf(ids) != CountOf(lines) - 2 || ids.size() != polygons.size()) {
    throw Exception("[Error] TStartPtOptManager.OptimizeOuterSPt: 数据数量不匹配");
  }
  std::vector<TNodePolygon> outlines;
  outlines.reserve(ids.size());
  // Points to the caller's polygon instead of copying it, so polygons must stay in place until the
  // calculator returns.
  for (int i = 0; i < CountOf(ids); ++i) outlines.push_back({ids[i], &polygons[i]});
  return TSPtOptCalculator::OptimizeSPt(outlines, lines, mayMove);
}

}  // namespace dravik::sequence
