/*
 * Builds the containment tree and reads cutting orders from it. Nest places the nodes by
 * descending area: IsIn walks down from the root to the deepest container, and the new child's
 * fill flag follows from that container. Contains compares boxes first and outlines only after
 * that. Outline loops and calculator shapes are made on first use and then kept, so a later change
 * of the drawing node does not reach them.
 */
#include "CAD/Dravik/sequence/InOutTreeNode.h"

#include <algorithm>

#include "CAD/Dravik/sequence/VyNodeExt.h"
#include "host/kernel/ZorCurve.h"
#include "host/runtime/Sorting.h"

namespace dravik::sequence {
namespace {

/// A point this near to an outline tells nothing about the side that its contour lies on (mm).
constexpr double kBoundaryBand = 0.1;
/// Well within that band, so that the chords of a copy of the outline stay on the boundary.
constexpr double kProbeChordTol = 0.01;

/// Where the first vertex of `loop` lies that is off `outline`; failing that, the first such middle of an edge.
TPointRelation RelationOfLoop(const TLABPolyline& outline, const TLABPolyline& loop) {
  // An empty loop counts as lying on the boundary, so it is never inside anything.
  if (loop.IsEmpty()) return TPointRelation::OnBoundary;
  // The first vertex nearly always decides, and needs no sampling.
  TPointRelation relation = outline.RelationWithPoint(loop.StartPoint(), kBoundaryBand);
  if (relation != TPointRelation::OnBoundary) return relation;

  const TVPolyline2D sampled = loop.Sample(kProbeChordTol);
  std::vector<TPoint2D> probes = sampled.Points;
  // Vertices alone do not settle a diamond with its corners on the sides of a square from 0 to 10.
  // The middle of its edge from (5, 0) to (10, 5) is (7.5, 2.5), well off the boundary, and shows
  // that it is inside.
  for (int i = 0; i < sampled.SegmentCount(); ++i) probes.push_back(sampled.Line(i).MidPoint());
  for (const TPoint2D probe : probes) {
    relation = outline.RelationWithPoint(probe, kBoundaryBand);
    if (relation != TPointRelation::OnBoundary) break;
  }
  return relation;
}

}  // namespace

void TSqInOutTreeNode::SetClosed(double signedArea) {
  FIsClosed = true;
  // The sign is dropped because Nest sorts by this value: with -50 a container would come after a
  // content of 20. Open contours keep 0.
  FArea = std::abs(signedArea);
}

void TSqInOutTreeNode::Nest(TTreeNodes nodes, TFillStyle fillStyle) {
  // Largest first, so that a container is in the tree before anything that it contains.
  TolerantSort(nodes, CompareByArea);
  for (TSqInOutTreeNode* node : nodes) {
    TSqInOutTreeNode* container = IsIn(*node);
    if (!container) container = this;
    container->AddChild(*node);
    // The container came earlier in this loop, so its own flag is already settled when its
    // children derive theirs from it.
    if (const std::optional<bool> isFill = container->FillOfChild(fillStyle)) node->SetIsFill(*isFill);
  }
}

std::optional<bool> TSqInOutTreeNode::FillOfChild(TFillStyle fillStyle) const {
  if (fillStyle == TFillStyle::Keep) return std::nullopt;
  if (!FData) return fillStyle != TFillStyle::AlternateFromHole;
  if (fillStyle == TFillStyle::OutermostOnly) return false;
  if (fillStyle != TFillStyle::AlternateFromOutline && fillStyle != TFillStyle::AlternateFromHole) return std::nullopt;
  const std::optional<bool> isFill = TryGetIsFill();
  if (!isFill) return false;
  // From the outline on, nested curves get true, false, true. A mark passes its own flag on
  // unchanged, so it does not disturb the alternation.
  return TVyNodeExt::IsMark(*FData) ? *isFill : !*isFill;
}

std::optional<bool> TSqInOutTreeNode::TryGetIsFill() const {
  const TCurvePtr curve = As<TZorCurve>(FData->NodeShape());
  return curve ? std::optional(curve->GetIsFill()) : std::nullopt;
}

void TSqInOutTreeNode::AddChild(TSqInOutTreeNode& child) {
  FChildrenRTree.Insert(&child, child.FBoundbox);
  FChildren.push_back(&child);
  child.FParent = this;
  // The depth builds on this node's own, so this node must already be in its place.
  child.FDepth = FDepth + 1;
}

void TSqInOutTreeNode::RemoveChild(TSqInOutTreeNode& child) {
  const auto place = std::find(FChildren.begin(), FChildren.end(), &child);
  if (place == FChildren.end()) return;
  FChildren.erase(place);
  FChildrenRTree.Remove(&child);
  child.FParent = nullptr;
  child.FDepth = 0;
}

bool TSqInOutTreeNode::Contains(const TSqInOutTreeNode& node) const {
  return FIsClosed && FBoundbox.Contains(node.FBoundbox, kBoundaryBand) &&
         RelationOfLoop(GetOutlineLoop(), node.GetOutlineLoop()) == TPointRelation::Inside;
}

TSqInOutTreeNode* TSqInOutTreeNode::ChildContaining(const TSqInOutTreeNode& node) const {
  for (TSqInOutTreeNode* child : FChildrenRTree.Search(node.FBoundbox)) {
    if (child->Contains(node)) return child;
  }
  return nullptr;
}

TSqInOutTreeNode* TSqInOutTreeNode::IsIn(const TSqInOutTreeNode& node) {
  if (FData && !Contains(node)) return nullptr;
  TSqInOutTreeNode* deepest = this;
  while (TSqInOutTreeNode* inner = deepest->ChildContaining(node)) deepest = inner;
  // A search that ends at the root found no container, and Nest then takes the root itself.
  return deepest->FData ? deepest : nullptr;
}

TTreeNodes TSqInOutTreeNode::HierarchicalTraversal() {
  TTreeNodes nodes{this};
  for (int i = 0; i < CountOf(nodes); ++i) {
    // This refers to the vector of the child's parent, not to an element of `nodes`, so it
    // survives the growth of `nodes` below.
    const TTreeNodes& children = nodes[i]->FChildren;
    nodes.insert(nodes.end(), children.begin(), children.end());
  }
  return nodes;
}

TTreeNodes TSqInOutTreeNode::Descendants() {
  TTreeNodes nodes = HierarchicalTraversal();
  nodes.erase(nodes.begin());
  return nodes;
}

int TSqInOutTreeNode::NotLeafCount() {
  const TTreeNodes nodes = HierarchicalTraversal();
  return static_cast<int>(std::ranges::count_if(nodes, [](const auto* node) { return !node->FChildren.empty(); }));
}

// Containers first with the children from last to first is the wanted order backwards.
TTreeNodes TSqInOutTreeNode::CollectSortResultTreeNode(bool skipSmall) {
  TTreeNodes nodes;
  for (TTreeNodes waiting{this}; !waiting.empty();) {
    TSqInOutTreeNode* node = waiting.back();
    waiting.pop_back();
    if (skipSmall && node->IsSmallShape) continue;
    if (node->FData) nodes.push_back(node);
    // With A holding a1 and a2, and B beside A, the nodes are taken as B, A, a2, a1, which
    // reversed gives a1, a2, A, B.
    waiting.insert(waiting.end(), node->FChildren.begin(), node->FChildren.end());
  }
  std::reverse(nodes.begin(), nodes.end());
  return nodes;
}

const TLABPolyline& TSqInOutTreeNode::GetOutlineLoop() const {
  if (!FOutlineLoop) FOutlineLoop = BuildOutlineLoop();
  return *FOutlineLoop;
}

const TVHPolygon& TSqInOutTreeNode::GetShape() const {
  // A polygon given through SetShape is found here too and takes precedence over the drawing
  // node's own.
  if (FShape) return *FShape;
  if (!FData) return FShape.emplace();
  FShape = TVyNodeExt::IsSkeleton(*FData) ? TVyNodeExt::GetSkeletonLineShape(*FData) : FData->NodePolygon();
  return *FShape;
}

const TVPolyline2D* TSqInOutTreeNode::FirstLoop() const {
  const TVPolyline2DList& loops = GetShape().Loops;
  return loops.empty() ? nullptr : &loops.front();
}

TVyNodeList DataOf(const TTreeNodes& nodes) {
  TVyNodeList datas;
  datas.reserve(nodes.size());
  for (const TSqInOutTreeNode* node : nodes) datas.push_back(&node->Data());
  return datas;
}

}  // namespace dravik::sequence
