/*
 * Sorts shapes into a tree by which closed contour encloses which, and sets fills by depth in it.
 * EnclosingShapes finds for each shape the smallest larger contour around it, using containers
 * sorted by area and an index of their boxes. CreateTree drops null and deleted shapes, then turns
 * those parent numbers into nodes. Building, walking and destroying use explicit stacks or lists
 * instead of recursion, so deep nesting does not exhaust the call stack.
 */
#include "host/kernel/ZorShapeTree.h"

#include <algorithm>

#include "host/kernel/EnclosingBoxes.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"

namespace dravik {
namespace {

/// A point nearer than this to a contour tells nothing about the side that its shape lies on.
constexpr double kBoundaryBand = 0.001;
/// A shape is tried at no more of its segments than this.
constexpr int kMostProbedSegments = 16;

/// The closed curve by which a shape encloses others, or null.
TCurvePtr ContourOf(const TShapePtr& shape) {
  const auto insert = As<TZorInsert>(shape);
  TCurvePtr curve = insert ? insert->GetOutline() : As<TZorCurve>(shape);
  return curve && curve->GetIsClosed() ? curve : nullptr;
}

std::vector<TPoint2D> ProbePoints(const TLABPolyline& loop) {
  std::vector<TPoint2D> points;
  // The step rounds up, which keeps to the limit: 15 segments give step 1 and 30 points, 40 give
  // step 3, thus 14 segments and 28 points. Points within a segment are taken, not its ends, as
  // those may be shared with the contour.
  const int step = loop.Count() / kMostProbedSegments + 1;
  for (int i = 0; i < loop.Count(); i += step) {
    for (const double param : {0.25, 0.75}) points.push_back(loop[i].PointByParam(param));
  }
  return points;
}

/// Shapes that cross the contour go by the side on which most of their points lie.
bool LiesInside(const std::vector<TPoint2D>& points, const TZorCurve& contour) {
  int balance = 0;
  // Stops once the remaining points cannot turn the balance, which relies on each counting for at
  // most 1. With 30 points all inside, it ends after 16, when 14 are left. A tie counts as
  // outside.
  for (int i = 0; i < CountOf(points) && std::abs(balance) <= CountOf(points) - i; ++i) {
    balance += static_cast<int>(contour.RelationWithPoint(points[i], kBoundaryBand));
  }
  return balance > 0;
}

/// A shape that can enclose others, with its place in the list.
struct TContainer {
  TCurvePtr Contour;
  double Area = 0;
  int Index = 0;
};

std::vector<TContainer> ContainersBySize(const TZorShapeList& shapes) {
  std::vector<TContainer> containers;
  for (int i = 0; i < CountOf(shapes); ++i) {
    const TCurvePtr contour = ContourOf(shapes[i]);
    // The sign of the area depends on the winding, so sizes are compared without it. Open or
    // zero-area shapes enclose nothing.
    const double area = contour ? std::abs(contour->Area()) : 0;
    if (area > 0 && contour->GetBoundBox().IsValid()) containers.push_back({contour, area, i});
  }
  std::ranges::stable_sort(containers, {}, &TContainer::Area);
  return containers;
}

int SmallestAround(const TShapePtr& shape, const std::vector<TContainer>& containers, const TEnclosingBoxes& boxes) {
  const TCurvePtr contour = ContourOf(shape);
  const TRect2D box = contour ? contour->GetBoundBox() : shape->GetBoundBox();
  if (!box.IsValid()) return -1;
  const double area = contour ? std::abs(contour->Area()) : 0;
  // Relies on the ascending order of the containers. Only greater areas qualify, so no shape
  // becomes its own parent and two shapes cannot enclose each other: among areas 4, 9, 9 and 25, a
  // contour of 9 is tried against 25 alone, and equal contours become siblings.
  const auto larger =
      std::ranges::partition_point(containers, [&](const TContainer& other) { return !fGreat(other.Area, area); });

  std::vector<TPoint2D> points;
  const auto encloses = [&](int position) {
    // Probed at the first candidate and reused for the rest. A shape without an outline is judged
    // by the centre of its box.
    if (points.empty()) points = ProbePoints(shape->NodeLoop());
    if (points.empty()) points.push_back(box.CenterPoint());
    return LiesInside(points, *containers[position].Contour);
  };
  const int found = boxes.FindFirst({box, kBoundaryBand, static_cast<int>(larger - containers.begin()), encloses});
  // `found` is a position in the order of size; Index leads back to the caller's list. The first
  // hit is the smallest container, and the count of containers means none.
  return found < CountOf(containers) ? containers[found].Index : -1;
}

}  // namespace

std::vector<int> EnclosingShapes(const TZorShapeList& shapes) {
  const std::vector<TContainer> containers = ContainersBySize(shapes);
  std::vector<TRect2D> boxes;
  boxes.reserve(containers.size());
  for (const TContainer& container : containers) boxes.push_back(container.Contour->GetBoundBox());
  const TEnclosingBoxes index(boxes);

  std::vector<int> parents;
  for (const TShapePtr& shape : shapes) parents.push_back(SmallestAround(shape, containers, index));
  return parents;
}

// Each node is emptied before it goes, or the destructors would call each other as deep as the tree is.
TZorShapeTree::~TZorShapeTree() {
  while (!Children.empty()) {
    std::vector<TZorShapeTree> orphans = std::move(Children.back().Children);
    Children.pop_back();
    std::ranges::move(orphans, std::back_inserter(Children));
  }
}

TZorShapeTree TZorShapeTree::CreateTree(const TZorShapeList& shapes) {
  TZorShapeList live = shapes;
  std::erase_if(live, [](const TShapePtr& shape) { return !shape || shape->IsDeleted(); });
  const std::vector<int> parents = EnclosingShapes(live);
  // Slot 0 is the root's.
  std::vector<std::vector<int>> children(live.size() + 1);
  // Parent -1 lands in slot 0. Parents -1, 0, 0 give slot 0 the shape 0, and slot 1 the shapes 1
  // and 2.
  for (int i = 0; i < CountOf(live); ++i) children[parents[i] + 1].push_back(i);

  TZorShapeTree root;
  std::vector<std::pair<TZorShapeTree*, int>> pending{{&root, -1}};
  while (!pending.empty()) {
    const auto [node, shape] = pending.back();
    pending.pop_back();
    // `pending` holds pointers to the children added below, and a reallocation during the loop
    // would leave them dangling.
    node->Children.reserve(children[shape + 1].size());
    for (const int child : children[shape + 1]) {
      node->Children.emplace_back(live[child]);
      pending.emplace_back(&node->Children.back(), child);
    }
  }
  return root;
}

void TZorShapeTree::Walk(const std::function<bool(const TZorShapeTree&, int)>& visit) const {
  std::vector<std::pair<const TZorShapeTree*, int>> pending{{this, 0}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (!visit(*node, depth)) continue;
    // Pushed in reverse, so that the stack hands out the first child first. A visit that answered
    // false has already skipped the whole subtree.
    for (auto child = node->Children.rbegin(); child != node->Children.rend(); ++child)
      pending.emplace_back(&*child, depth + 1);
  }
}

void TZorShapeTree::SetFill(bool isOutline) const {
  // A root without a shape puts the outermost shapes at depth 1. With `isOutline` true, an outline
  // there is filled, a hole at depth 2 is not, and an island at depth 3 is again; false swaps
  // them.
  const int outermostDepth = Shape ? 0 : 1;
  Walk([&](const TZorShapeTree& node, int depth) {
    if (const auto curve = As<TZorCurve>(node.Shape); curve && curve->GetIsClosed())
      curve->SetIsFill(isOutline == (depth % 2 == outermostDepth));
    return true;
  });
}

}  // namespace dravik
