#include "CAD/Dravik/sequence/SmallShapes.h"

#include <algorithm>

#include "CAD/Dravik/sequence/VyNodeExt.h"
#include "host/sequencing/GroupByHierarchical.h"

namespace dravik::sequence {
namespace {

/// Areas below this count as equal (mm²).
constexpr double kLeastArea = 10;
/// A step in size by more than this factor parts two classes.
constexpr double kClassStep = 4;
/// The second class is tiny too when the step up to it is at most this, and the step beyond it that many times larger.
constexpr double kLargestStepToSecondClass = 5;
constexpr double kStepContrast = 2;

/// Nothing for a node without an outline. A long thin part measures as much as a square of half its length.
std::optional<double> CalcAreaForFindSmallShape(const TSqInOutTreeNode& node) {
  const TVPolyline2D* outline = node.FirstLoop();
  if (!outline) return std::nullopt;
  const TVPolyline2D hull = outline->ConvexHull();
  const TRect2D box = hull.BoundBox();
  return std::max(std::abs(hull.Area()), Sqr(std::max(box.Width(), box.Height())) / 4);
}

double AreaDistForSmallShape(double lower, double higher) {
  return std::max(higher, kLeastArea) / std::max(lower, kLeastArea);
}

int SmallClassCount(const std::vector<TGroupByHierarchical::TGroup>& classes) {
  if (classes.size() < 3) return classes.size() == 2 ? 1 : 0;
  const auto stepAfter = [&](int i) { return AreaDistForSmallShape(classes[i].back().Value, classes[i + 1][0].Value); };
  return stepAfter(0) <= kLargestStepToSecondClass && stepAfter(1) / stepAfter(0) > kStepContrast ? 2 : 1;
}

/// Everything but the cut-up lines, breadth first.
TTreeNodes ContoursOf(TSqInOutTreeNode& tree) {
  TTreeNodes nodes = tree.Descendants();
  std::erase_if(nodes, [](const TSqInOutTreeNode* node) { return TVyNodeExt::IsSkeleton(node->Data()); });
  return nodes;
}

void CollectSkeletonWithSmallShape(const TSkeletonConnections& connections, TTreeNodes& small) {
  for (const auto& [line, a, b, segment] : connections) {
    if (!a || !b || !(a->IsSmallShape || b->IsSmallShape)) continue;
    line->IsSmallShape = true;
    small.push_back(line);
  }
}

bool LiesInSmallShape(const TSqInOutTreeNode* node) {
  for (const TSqInOutTreeNode* container = node->Parent(); container; container = container->Parent()) {
    if (container->IsSmallShape) return true;
  }
  return false;
}

TTreeNodes FlagAsSmall(TTreeNodes small, const TSkeletonConnections& connections) {
  for (TSqInOutTreeNode* node : small) node->IsSmallShape = true;
  CollectSkeletonWithSmallShape(connections, small);
  std::erase_if(small, LiesInSmallShape);
  return small;
}

}  // namespace

TTreeNodes FindSmallShapeNodesByParam(TSqInOutTreeNode& tree, const TSkeletonConnections& connections, double maxWidth,
                                      double maxHeight) {
  TTreeNodes small = ContoursOf(tree);
  std::erase_if(small, [&](const TSqInOutTreeNode* node) {
    return fGreat(node->Boundbox().Width(), maxWidth) || fGreat(node->Boundbox().Height(), maxHeight);
  });
  return FlagAsSmall(std::move(small), connections);
}

TTreeNodes FindSmallShapeNodesByAI(TSqInOutTreeNode& tree, const TSkeletonConnections& connections) {
  const TTreeNodes contours = ContoursOf(tree);
  TGroupByHierarchical::TGroup sizes;
  for (int i = 0; i < CountOf(contours); ++i) {
    if (const std::optional<double> size = CalcAreaForFindSmallShape(*contours[i])) sizes.push_back({*size, i});
  }
  auto classes = TGroupByHierarchical::Group(std::move(sizes), kClassStep, AreaDistForSmallShape);
  classes.resize(SmallClassCount(classes));

  TTreeNodes small;
  for (const TGroupByHierarchical::TGroup& sizeClass : classes) {
    for (const TGroupElement1D& size : sizeClass) small.push_back(contours[size.Id]);
  }
  return FlagAsSmall(std::move(small), connections);
}

}  // namespace dravik::sequence
