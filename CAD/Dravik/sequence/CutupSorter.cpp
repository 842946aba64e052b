/*
 * Hands the nodes to the cut-up calculator as one flat list and maps its results back to nodes by
 * index. On the way, PrepareParams adds the outlines of the parts to the common parameters.
 */
#include "CAD/Dravik/sequence/CutupSorter.h"

#include "CAD/Dravik/sequence/SPtModifier.h"
#include "CAD/Dravik/sequence/SortStyle.h"
#include "host/sequencing/SortCalculators.h"

namespace dravik::sequence {

TVyCutupSorter::TVyCutupSorter(bool canChangeStartPt)
    : TVyBaseSorter(static_cast<int>(TFillStyle::Keep), canChangeStartPt) {}

TSortAlgoParam TVyCutupSorter::PrepareParams(const TRoute& route, bool isMarkLayer) {
  TSortAlgoParam param = TVyBaseSorter::PrepareParams(route, isMarkLayer);
  // The parameters carry a pointer to this member, so the list has to outlive this method.
  // Clearing it keeps the bounds of an earlier sort out.
  FInnerBounds.clear();
  for (const IVyNode* part : FPartBounds) {
    TVHPolygon outline = part->NodePolygon();
    if (!outline.Loops.empty()) FInnerBounds.push_back(std::move(outline.Loops.front()));
  }
  param.InnerBounds = &FInnerBounds;
  return param;
}

IVySorter::TResult TVyCutupSorter::DoSort(const TVyNodeList& nodes, TPoint2D startPt, TPoint2D endPt) {
  const TSortElements elements = PrepareDataShapeDic(nodes);
  const std::vector<TDataSortResult> results =
      TCutupSortCalculator().Sort(elements, PrepareParams({startPt, endPt}, false));
  TReversedNodeSet reversed;
  TSPtModifier::ModifySPts(nodes, results, reversed);

  TVyNodeList sorted;
  // Each id is an index into the list that the elements were made from.
  for (const TDataSortResult& result : results) sorted.push_back(nodes.at(result.Id));
  return {std::move(sorted), reversed.ToArray()};
}

}  // namespace dravik::sequence
