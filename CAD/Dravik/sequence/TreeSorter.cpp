/*
 * Gives the tree-based sorters their shared steps: building the containment tree, turning nodes
 * into elements for a calculator, reordering levels for avoidance and flattening the tree into a
 * cutting order. Calculators know nodes only by OriOrder, so their answers are matched back to
 * tree nodes through TNodesById. LayerAvoidance changes the order of children and their starts, so
 * it has to run before CollectResultData reads the tree.
 */
#include "CAD/Dravik/sequence/TreeSorter.h"

#include "CAD/Dravik/sequence/InOutVyNodeTreeNode.h"
#include "CAD/Dravik/sequence/SPtModifier.h"
#include "host/sequencing/AvoidanceCalculator.h"

namespace dravik::sequence {
namespace {

// Adds the first loop of each child as a hole. A shape that has no loop, or already has several,
// is returned unchanged, and children without a loop add nothing.
TVHPolygon PolygonWithHoles(const TSqInOutTreeNode& node) {
  TVHPolygon polygon = node.GetShape();
  if (polygon.Loops.size() != 1) return polygon;
  for (const TSqInOutTreeNode* child : node.Children()) {
    if (const TVPolyline2D* hole = child->FirstLoop()) polygon.Loops.push_back(*hole);
  }
  return polygon;
}

}  // namespace

TVyTreeSorter::TTreePtr TVyTreeSorter::CreateTree(const TVyNodeList& nodes, TFillStyle fillStyle) {
  return TSqInOutTreeNode::CreateTree<TSqInOutVyNodeTreeNode>(nodes, fillStyle);
}

TSortElements TVyTreeSorter::PrepareElements(const TTreeNodes& nodes) const {
  TSortElements elements;
  elements.reserve(nodes.size());
  for (const TSqInOutTreeNode* node : nodes) {
    elements.push_back(PrepareDataShape(node->OriOrder(), node->Data(), PolygonWithHoles(*node)));
  }
  return elements;
}

void TVyTreeSorter::LayerAvoidance(TSqInOutTreeNode& node, const TRoute& route) {
  if (node.Children().empty()) return;
  // This level is settled before the ones below, since the route through each child starts at the
  // end of the sibling before it.
  DoLayerAvoidance(node, route);
  TPoint2D head = route.StartPt;
  for (TSqInOutTreeNode* child : node.Children()) {
    // Taken before the recursion, as it serves both as the end of this child's inner route and as
    // the start of the next child's.
    const TPoint2D end = child->Data().NodeEnd();
    LayerAvoidance(*child, {head, end, true});
    head = end;
  }
}

void TVyTreeSorter::DoLayerAvoidance(TSqInOutTreeNode& node, const TRoute& route) {
  std::vector<TNodePoint> ends;
  for (const TSqInOutTreeNode* child : node.Children()) ends.push_back({child->OriOrder(), child->Data().NodeEnd()});
  const std::vector<TNodePoint> starts =
      TAvoidanceCalculator::Avoidance(PrepareElements(node.Children()), ends, PrepareParams(route, false),
                                      node.SortInnerInfo ? &*node.SortInnerInfo : nullptr);

  const TNodesById children(node.Children());
  TTreeNodes order;
  // The answers carry the new order as well as the new starts: ids 2, 0, 1 put child 2 first, then
  // 0, then 1.
  for (const TNodePoint& start : starts) {
    order.push_back(&children[start.Id]);
    TSPtModifier::ModifySPt(order.back()->Data(), start.Point);
  }
  node.SetChildOrder(std::move(order));
}

// An empty group counts as none, so callers need only test for null.
TTreeNodes* TVyTreeSorter::MarkGroupOf(const TSqInOutTreeNode& node) {
  const auto found = FTreeNodeMarkDatasDic.find(&node);
  return found == FTreeNodeMarkDatasDic.end() || found->second.empty() ? nullptr : &found->second;
}

TTreeNodes TVyTreeSorter::CollectResultData(TSqInOutTreeNode& tree, const TTreeNodes& smallShapes) {
  TTreeNodes order;
  const auto append = [&](TSqInOutTreeNode& part, bool skipSmall) {
    if (const TTreeNodes* marks = MarkGroupOf(part)) order.insert(order.end(), marks->begin(), marks->end());
    for (TSqInOutTreeNode* node : part.CollectSortResultTreeNode(skipSmall)) {
      // Grouped marks are dropped here, as a part's marks have already been put in front of its
      // contents and must not be cut twice.
      if (!node->IsMarkInGroup) order.push_back(node);
    }
  };
  // Tiny parts go first and in full. The pass over the other parts then skips small ones, so that
  // none comes twice. A top-level part flagged IsSmallShape but absent from smallShapes would be
  // left out of the order, so flags and list must come from the same search.
  for (TSqInOutTreeNode* part : smallShapes) append(*part, false);
  for (TSqInOutTreeNode* part : tree.Children()) {
    if (!part->IsSmallShape) append(*part, true);
  }
  return order;
}

}  // namespace dravik::sequence
