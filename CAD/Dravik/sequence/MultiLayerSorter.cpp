/*
 * Sorts the containment tree level by level, from the outside in, and then flattens it. LayerSort
 * orders the children of one node through LayerVyNodeSort, which runs a separate sorter for them,
 * and then descends into each child.
 */
#include "CAD/Dravik/sequence/MultiLayerSorter.h"

namespace dravik::sequence {

IVySorter::TResult TVySorterByMultiLayer::DoSort(const TVyNodeList& nodes, TPoint2D startPt, TPoint2D endPt) {
  if (nodes.empty()) return {};
  const TTreePtr tree = CreateTree(nodes, FillStyle());
  LayerSort(*tree, startPt, endPt);
  return {DataOf(CollectResultData(*tree)), {}};
}

void TVySorterByMultiLayer::LayerSort(TSqInOutTreeNode& node, TPoint2D startPt, TPoint2D endPt) {
  if (node.Children().empty()) return;
  const int style = GetIntParam(node.Parent() ? "InnerSortStyle" : "OuterSortStyle", TSortStyle::None);
  node.SetChildOrder(LayerVyNodeSort(node.Children(), startPt, endPt, style));
  for (TSqInOutTreeNode* child : node.Children()) {
    child->Sorted = true;
    // The contents of a child are sorted as a trip that begins and ends at the child's end point.
    const TPoint2D end = child->Data().NodeEnd();
    LayerSort(*child, end, end);
  }
}

TTreeNodes TVySorterByMultiLayer::LayerVyNodeSort(const TTreeNodes& nodes, TPoint2D startPt, TPoint2D endPt,
                                                  int style) {
  Assert(GSorter != nullptr, "No sorter factory is installed.");
  const std::unique_ptr<IVySorter> sorter =
      GSorter(style, static_cast<int>(TFillStyle::Keep), GetBoolParam("CanChangeStartPt"));
  const TVyNodeList sorted = sorter->Sort(DataOf(nodes), startPt, endPt).SortedNodes;
  // The inner sorter answers a failure with the input order, so without this the caller would not
  // learn of it.
  if (HasFailed(*sorter)) MarkFailed();

  std::unordered_map<const IVyNode*, TSqInOutTreeNode*> byData;
  for (TSqInOutTreeNode* node : nodes) byData.emplace(&node->Data(), node);
  TTreeNodes order;
  // A node that was not handed in makes at() throw.
  for (const IVyNode* data : sorted) order.push_back(byData.at(data));
  return order;
}

}  // namespace dravik::sequence
