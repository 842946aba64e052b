/*
 * Orders nodes for cutting by building one containment tree for marks and one for parts, sorting
 * them level by level with a calculator and flattening them into a single list. DoSort runs the
 * stages in a fixed order, and each hands the head position to the next. The stages share the
 * trees, the tiny nodes, the reversal set and the progress counts, so these are renewed before any
 * sorting. New starts are written into the nodes' curves as each level is placed, so later steps
 * work from the moved starts.
 */
#include "CAD/Dravik/sequence/NormalBaseSorter.h"

#include <algorithm>

#include "CAD/Dravik/sequence/SmallShapes.h"
#include "CAD/Dravik/sequence/VyNodeExt.h"
#include "host/geometry/PolyOffsetter.h"
#include "host/sequencing/InOutCheckCalculator.h"

namespace dravik::sequence {
namespace {

/// The share of the progress display that building the trees stands for.
constexpr double kTreeProgress = 0.05;
/// How far the avoidance keeps from an area that is already cut (mm).
constexpr double kCutAreaMargin = 20;
constexpr double kCutAreaAngleStep = kPi / 4;
constexpr int kFindTinyByClustering = 0;

TPoint2D EndOfLast(const TTreeNodes& nodes, TPoint2D whenEmpty) {
  return nodes.empty() ? whenEmpty : nodes.back()->Data().NodeEnd();
}

/// Chooses the starts of a level once more, now that it is known where the head enters and leaves each node's contents.
void FitStartsToContents(ISortCalculator& calculator, const TTreeNodes& nodes, TPoint2D startPt, TPoint2D endPt) {
  // Zero-length lines stand for the two ends of the route, so two nodes give four lines: start,
  // node, node, end.
  std::vector<TLine2D> lines{{startPt, startPt}};
  for (const TSqInOutTreeNode* node : nodes) {
    const TTreeNodes& contents = node->Children();
    // Contents are cut before their container, so the head arrives at the first child's start and
    // leaves the contents at the last child's end. A leaf stands for itself.
    const IVyNode& first = (contents.empty() ? node : contents.front())->Data();
    const IVyNode& last = (contents.empty() ? node : contents.back())->Data();
    lines.push_back({first.NodeStart(), last.NodeEnd()});
  }
  lines.push_back({endPt, endPt});

  const TNodesById byId(nodes);
  for (const TNodePoint& start : calculator.OptimizeSPt(lines)) {
    TSPtModifier::ModifySPt(byId[start.Id].Data(), start.Point);
  }
}

}  // namespace

IVySorter::TResult TVyNormalBaseSorter::DoSort(const TVyNodeList& nodes, TPoint2D startPt, TPoint2D endPt) {
  if (nodes.empty()) return {};
  FReversedNodeSet.Clear();
  CreateTrees(nodes);
  ShowProgress(kTreeProgress);
  FCurSortCount = 0;
  FTotalSortCount = FMarkTree->NotLeafCount() + FPartTree->NotLeafCount();
  // Must run before any part level is sorted, because it also replaces the shapes of the cut-up
  // lines that the calculators are given.
  FindSmallShapeNodes();

  TPoint2D head = SortTree(*FMarkTree, startPt, endPt, TLayerKind::Marks);
  head = SortSmallShapeNodes(head);
  // The tiny parts will already be cut when the rest begins, so their areas must be in the outer
  // bound before the part tree is sorted.
  for (TSqInOutTreeNode* node : FSmallShapeNodes) AddOuterBound(*node);
  SortTree(*FPartTree, head, endPt, TLayerKind::Parts);

  TResult result = GetResult();
  ShowProgress(1);
  return result;
}

// Only BeforeAllParts fills the mark tree. BeforeTheirPart first builds the part tree with the
// marks in it and then takes them out into groups; any other style leaves them among the parts.
// The groups are assigned in every case, so none survive from an earlier sort.
void TVyNormalBaseSorter::CreateTrees(const TVyNodeList& nodes) {
  const TMarkGroupStyle style = MarkGroupStyle();
  TVyNodeList marks;
  TVyNodeList parts;
  for (IVyNode* node : nodes) {
    (style == TMarkGroupStyle::BeforeAllParts && TVyNodeExt::IsMark(*node) ? marks : parts).push_back(node);
  }
  FMarkTree = CreateTree(marks, TFillStyle::Keep);
  FPartTree = CreateTree(parts, FillStyle());
  FTreeNodeMarkDatasDic = style == TMarkGroupStyle::BeforeTheirPart ? FPartTree->RemoveMark() : TMarkGroups();
}

void TVyNormalBaseSorter::FindSmallShapeNodes() {
  const TSkeletonConnections connections = GetSkeletonNeighbours(*FPartTree);
  // Done even when tiny parts are not wanted, since the normal levels use the shortened lines too.
  UpdateSkeletonShapes(connections);
  if (!GetBoolParam("TinyFirst")) {
    FSmallShapeNodes.clear();
  } else if (GetIntParam("FindTinyStyle") == kFindTinyByClustering) {
    FSmallShapeNodes = FindSmallShapeNodesByAI(*FPartTree, connections);
  } else {
    FSmallShapeNodes = FindSmallShapeNodesByParam(*FPartTree, connections, GetDoubleParam("TinyMaxWidth", 10),
                                                  GetDoubleParam("TinyMaxHeight", 10));
  }
}

// The end is read last because the avoidance may still move starts or change the order. An empty
// tree returns the start point unchanged.
TPoint2D TVyNormalBaseSorter::SortTree(TSqInOutTreeNode& tree, TPoint2D startPt, TPoint2D endPt, TLayerKind kind) {
  LayerSort(tree, startPt, endPt, kind);
  if (kind == TLayerKind::Parts) AddOuterBound(tree);
  if (AvoidanceLevel() != TAvoidanceLevel::Off) LayerAvoidance(tree, {startPt, endPt, GetBoolParam("EndPtValid")});
  return EndOfLast(tree.Children(), startPt);
}

// Treats the tiny nodes as one level, even when they lie at different depths of the part tree.
TPoint2D TVyNormalBaseSorter::SortSmallShapeNodes(TPoint2D startPt) {
  TSortInnerInfo innerInfo;
  FSmallShapeNodes = LayerVyNodeSort(GetSortCalculator().get(), FSmallShapeNodes,
                                     {.Route = {startPt, startPt}, .InnerInfo = &innerInfo});
  for (TSqInOutTreeNode* node : FSmallShapeNodes) {
    // The later pass over the part tree sees this flag and keeps the node ahead of its unsorted
    // siblings instead of sorting it again.
    node->Sorted = true;
    const TPoint2D end = node->Data().NodeEnd();
    LayerSort(*node, end, end, TLayerKind::SmallShapes);
  }
  return EndOfLast(FSmallShapeNodes, startPt);
}

TPoint2D TVyNormalBaseSorter::SortMarkDatas(const TSqInOutTreeNode& part, TPoint2D startPt) {
  TTreeNodes* marks = MarkGroupOf(part);
  if (!marks) return startPt;
  *marks = LayerVyNodeSort(GetSortCalculator().get(), *marks,
                           {.Route = {startPt, {}}, .IsMarkLayer = true, .HasParent = true});
  return EndOfLast(*marks, startPt);
}

// Fixes the order of one level before descending, because the inner levels need the ends of their
// containers and the place of each among its siblings. Marks are handled before the early return,
// since a part without children can still have marks.
void TVyNormalBaseSorter::LayerSort(TSqInOutTreeNode& node, TPoint2D startPt, TPoint2D endPt, TLayerKind kind) {
  const TPoint2D afterMarks = kind == TLayerKind::Parts ? SortMarkDatas(node, startPt) : startPt;
  if (node.Children().empty()) return;

  const std::unique_ptr<ISortCalculator> calculator = GetSortCalculator();
  const TTreeNodes placed = SortChildren(calculator.get(), node, afterMarks, endPt, kind);
  ++FCurSortCount;
  ShowLayerProgress();

  TPoint2D head = startPt;
  // With children A and B, the contents of A are sorted from the start point towards the end of A,
  // those of B from the end of A towards the end of B.
  for (TSqInOutTreeNode* child : node.Children()) {
    const TPoint2D end = child->Data().NodeEnd();
    LayerSort(*child, head, end, kind);
    head = child->Data().NodeEnd();
  }
  // Only the nodes placed in this pass are fitted again; children sorted earlier keep their
  // starts.
  if (calculator && !placed.empty() && NeedOptSPtAfterInnerSorted()) {
    FitStartsToContents(*calculator, placed, startPt, endPt);
  }
}

// If T is already sorted and the calculator puts A and B in the order B, A, the children become T,
// B, A and the answer is B, A.
TTreeNodes TVyNormalBaseSorter::SortChildren(ISortCalculator* calculator, TSqInOutTreeNode& node, TPoint2D startPt,
                                             TPoint2D endPt, TLayerKind kind) {
  TTreeNodes order;
  TTreeNodes unsorted;
  for (TSqInOutTreeNode* child : node.Children()) (child->Sorted ? order : unsorted).push_back(child);

  // Reads the order of the parent's level, which must therefore be set already. A level that is
  // not in the last sibling has to lead on to the next one, so its end counts even when the user
  // gave none.
  const bool isLast = !node.Parent() || node.Parent()->Children().back() == &node;
  TTreeNodes placed = LayerVyNodeSort(calculator, unsorted,
                                      {.Route = {startPt, endPt, GetBoolParam("EndPtValid") || !isLast},
                                       .IsMarkLayer = kind == TLayerKind::Marks,
                                       .HasParent = node.Parent() != nullptr,
                                       .InnerInfo = &node.SortInnerInfo.emplace()});
  for (TSqInOutTreeNode* child : placed) {
    child->Sorted = true;
    order.push_back(child);
  }
  node.SetChildOrder(std::move(order));
  return placed;
}

// Results are matched to nodes by id. With no calculator the nodes come back in the same order and
// with their starts untouched.
TTreeNodes TVyNormalBaseSorter::LayerVyNodeSort(ISortCalculator* calculator, const TTreeNodes& nodes,
                                                const TLevel& level) {
  if (nodes.empty() || !calculator) return nodes;
  TSortAlgoParam param = PrepareParams(level.Route, level.IsMarkLayer);
  param.InPart = param.InPart || (level.HasParent && GetBoolParam("InDraw"));

  const TNodesById byId(nodes);
  TTreeNodes order;
  for (const TDataSortResult& result : calculator->Sort(PrepareElements(nodes), param, level.InnerInfo)) {
    TSqInOutTreeNode& node = byId[result.Id];
    // A node whose start is fixed still takes its new place in the order.
    if (CanChangeStartPt(node)) TSPtModifier::ModifySPt(node.Data(), result.StartPt, result.DirCode, &FReversedNodeSet);
    order.push_back(&node);
  }
  return order;
}

TSortAlgoParam TVyNormalBaseSorter::PrepareParams(const TRoute& route, bool isMarkLayer) {
  TSortAlgoParam param = TVyTreeSorter::PrepareParams(route, isMarkLayer);
  param.AvoidanceLevel = static_cast<std::uint8_t>(AvoidanceLevel());
  // A calculator reports the fraction of its own level, which has to be scaled to the whole sort.
  // The callback holds this sorter, so the sorter must outlive it.
  if (param.Progress) param.Progress = [this](double fraction) { ShowLayerProgress(fraction); };
  return param;
}

bool TVyNormalBaseSorter::CanChangeStartPt(const TSqInOutTreeNode& node) const {
  const TVPolyline2D* loop = node.FirstLoop();
  return loop && GetBoolParam(loop->IsClosed() ? "CanChangeStartPt" : "CanChangeLineStartPt");
}

bool TVyNormalBaseSorter::NeedOptSPtAfterInnerSorted() const {
  return GetBoolParam("InDraw") && (GetBoolParam("CanChangeStartPt") || GetBoolParam("CanChangeLineStartPt")) &&
         GetIntParam("SPtType") == 0;
}

TVyNormalBaseSorter::TAvoidanceLevel TVyNormalBaseSorter::AvoidanceLevel() const {
  const bool isAllowed = GetBoolParam("CanChangeStartPt") && GetIntParam("SPtType") == 0 && !GetBoolParam("BaseBack") &&
                         !GetBoolParam("SideFront");
  return isAllowed ? TAvoidanceLevel::Starts : TAvoidanceLevel::Off;
}

// An empty bound means that the caller gave none, and it stays empty. Otherwise each outline is
// added with a margin: one of 100 by 50 mm grows to 140 by 90 mm with rounded corners. Nodes
// without an outline add nothing.
void TVyNormalBaseSorter::AddOuterBound(TSqInOutTreeNode& node) {
  if (FOuterBound.Loops.empty()) return;
  for (const TSqInOutTreeNode* member : node.HierarchicalTraversal()) {
    const TVPolyline2D* outline = member->FirstLoop();
    if (!outline) continue;
    TVPolyline2DList grown =
        TPolyOffsetter::OffsetSimplePolyline2(*outline, kCutAreaMargin, TOffsetJoin::Round, kCutAreaAngleStep);
    if (!grown.empty()) FOuterBound.Loops.push_back(std::move(grown.front()));
  }
}

IVySorter::TResult TVyNormalBaseSorter::GetResult() {
  const bool checksContainment = MarkGroupStyle() != TMarkGroupStyle::BeforeTheirPart && GetBoolParam("TinyFirst");
  TResult result{{}, FReversedNodeSet.ToArray()};
  for (const TTreeNodes& order : {CollectResultData(*FMarkTree), CollectResultData(*FPartTree, FSmallShapeNodes)}) {
    for (const TSqInOutTreeNode* node : checksContainment ? ContentsFirst(order) : order) {
      result.SortedNodes.push_back(&node->Data());
    }
  }
  return result;
}

// The ids enter in the present order, are rearranged in place by the check, and are then turned
// back into nodes.
TTreeNodes TVyNormalBaseSorter::ContentsFirst(const TTreeNodes& order) const {
  std::vector<int> ids;
  for (const TSqInOutTreeNode* node : order) ids.push_back(node->OriOrder());
  TInOutCheckCalculator::CheckAndFit(PrepareElements(order), ids);

  const TNodesById byId(order);
  TTreeNodes fitted;
  for (const int id : ids) fitted.push_back(&byId[id]);
  return fitted;
}

// The levels within a tiny part are passed twice, so the count may outrun the total.
void TVyNormalBaseSorter::ShowLayerProgress(double shareOfCurrentLayer) const {
  // With 3 of 4 levels done and the next one half finished, this gives 3.5 / 4 = 0.875, shown as
  // 0.05 + 0.95 * 0.875, about 0.88.
  const double done = std::min((FCurSortCount + shareOfCurrentLayer) / FTotalSortCount, 1.0);
  ShowProgress(std::lerp(kTreeProgress, 1.0, done));
}

}  // namespace dravik::sequence
