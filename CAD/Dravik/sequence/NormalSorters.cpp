/*
 * Adapts the level-by-level sort to the single sorting styles. The styles with a calculator let
 * the base fill in the parameters of a level and then set their own fields, so the base call has
 * to come first. The style without a calculator replaces the sorting of levels and the collection
 * of the result instead.
 */
#include "CAD/Dravik/sequence/NormalSorters.h"

#include <algorithm>

namespace dravik::sequence {
namespace {

// Takes its argument by value, so the caller's list stays as it is until the result is assigned.
TTreeNodes InGivenOrder(TTreeNodes nodes) {
  std::sort(nodes.begin(), nodes.end(), TSqInOutTreeNode::CompareByOriOrder);
  return nodes;
}

}  // namespace

TSortAlgoParam TVySorterBySolar::PrepareParams(const TRoute& route, bool isMarkLayer) {
  TSortAlgoParam param = TVySorterWith::PrepareParams(route, isMarkLayer);
  param.IsPolarOrder = true;
  return param;
}

TSortAlgoParam TVySorterByDir::PrepareParams(const TRoute& route, bool isMarkLayer) {
  TSortAlgoParam param = TVySorterWith::PrepareParams(route, isMarkLayer);
  param.Dir = FDir;
  return param;
}

TSortAlgoParam TVySorterByClockwise::PrepareParams(const TRoute& route, bool isMarkLayer) {
  TSortAlgoParam param = TVySorterWith::PrepareParams(route, isMarkLayer);
  param.IsClockwise = FIsClockwise;
  return param;
}

// The tour calculator reads only the axis of a direction.
TDir TVySorterByTSP::FixedDir() const {
  switch (GetIntParam("AIFixDir")) {
    case 0: return TDir::Free;
    case 1: return TDir::MinusX;
    default: return TDir::PlusY;
  }
}

TSortAlgoParam TVySorterByTSP::PrepareParams(const TRoute& route, bool isMarkLayer) {
  TSortAlgoParam param = TVySorterWith::PrepareParams(route, isMarkLayer);
  param.Dir = FixedDir();
  param.OptimizeByThiessen = GetBoolParam("AIOptimizeByThiessen");
  // Marks are toured without a skip distance, whatever the user has set for the parts.
  param.HeatSkipDist = isMarkLayer ? 0 : GetDoubleParam("HeatSkipDist");
  return param;
}

TVySorterByTSP::TAvoidanceLevel TVySorterByTSP::AvoidanceLevel() const {
  if (TVySorterWith::AvoidanceLevel() == TAvoidanceLevel::Off) return TAvoidanceLevel::Off;
  // A fixed direction, a skip distance or a grid would be broken by reordering, so the avoidance
  // may then move only starts. With AIFixDir 0, HeatSkipDist 0 and DoGrid off it may change the
  // order as well.
  const bool orderHasRule =
      FixedDir() != TDir::Free || fGreat(GetDoubleParam("HeatSkipDist"), 0) || GetBoolParam("DoGrid");
  return orderHasRule ? TAvoidanceLevel::Starts : TAvoidanceLevel::StartsAndOrder;
}

TSortAlgoParam TVySorterByHeatDistributed::PrepareParams(const TRoute& route, bool isMarkLayer) {
  TSortAlgoParam param = TVySorterWith::PrepareParams(route, isMarkLayer);
  param.HeatRowCount = GetIntParam("RowCount", 1);
  param.HeatColCount = GetIntParam("ColCount", 1);
  param.DispersionDegree = GetIntParam("DispersionDegree", 2);
  return param;
}

TVySorterByNone::TAvoidanceLevel TVySorterByNone::AvoidanceLevel() const {
  // The user's option alone is not enough: the conditions of the base must hold too.
  if (!GetBoolParam("Avoidance") || TVyNormalBaseSorter::AvoidanceLevel() == TAvoidanceLevel::Off) {
    return TAvoidanceLevel::Off;
  }
  return GetBoolParam("DoGrid") ? TAvoidanceLevel::Starts : TAvoidanceLevel::StartsAndOrder;
}

// Covers the whole subtree in one call by traversal, without recursion, and restores the given
// order in the mark groups as well.
void TVySorterByNone::LayerSort(TSqInOutTreeNode& node, TPoint2D /*startPt*/, TPoint2D /*endPt*/, TLayerKind /*kind*/) {
  for (TSqInOutTreeNode* member : node.HierarchicalTraversal()) {
    if (TTreeNodes* marks = MarkGroupOf(*member)) *marks = InGivenOrder(*marks);
    member->SetChildOrder(InGivenOrder(member->Children()));
  }
}

// Marks are listed flat in their given order, whatever contains them, while parts are collected
// through their tree. The list of reversals is left empty.
IVySorter::TResult TVySorterByNone::GetResult() {
  TTreeNodes order = InGivenOrder(FMarkTree->Descendants());
  const TTreeNodes parts = CollectResultData(*FPartTree, FSmallShapeNodes);
  order.insert(order.end(), parts.begin(), parts.end());
  return {DataOf(order), {}};
}

}  // namespace dravik::sequence
