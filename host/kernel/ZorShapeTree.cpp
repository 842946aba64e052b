#include "host/kernel/ZorShapeTree.h"

#include <algorithm>

#include "host/geometry/BoxIndex.h"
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
  const int step = loop.Count() / kMostProbedSegments + 1;
  for (int i = 0; i < loop.Count(); i += step) {
    for (const double param : {0.25, 0.75}) points.push_back(loop[i].PointByParam(param));
  }
  return points;
}

/// Shapes that cross the contour go by the side on which most of their points lie.
bool LiesInside(const std::vector<TPoint2D>& points, const TZorCurve& contour) {
  int balance = 0;
  for (int i = 0; i < CountOf(points) && std::abs(balance) <= CountOf(points) - i; ++i) {
    balance += static_cast<int>(contour.RelationWithPoint(points[i], kBoundaryBand));
  }
  return balance > 0;
}

}  // namespace

std::vector<int> EnclosingShapes(const TZorShapeList& shapes) {
  TCurveList contours;
  std::vector<double> areas;
  for (const TShapePtr& shape : shapes) {
    contours.push_back(ContourOf(shape));
    areas.push_back(contours.back() ? std::abs(contours.back()->Area()) : 0);
  }
  const auto index =
      TBoxIndex::Of(contours, [](const TCurvePtr& contour) { return contour ? contour->GetBoundBox() : TRect2D{}; });

  std::vector<int> parents(shapes.size(), -1);
  for (int i = 0; i < CountOf(shapes); ++i) {
    const TRect2D box = contours[i] ? contours[i]->GetBoundBox() : shapes[i]->GetBoundBox();
    if (!box.IsValid()) continue;
    std::vector<int> candidates = index.Search(box.CenterPoint(), kBoundaryBand);
    std::erase_if(candidates,
                  [&](int k) { return !fGreat(areas[k], areas[i]) || !index.Box(k).Contains(box, kBoundaryBand); });
    if (candidates.empty()) continue;

    std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) { return areas[a] < areas[b]; });
    std::vector<TPoint2D> points = ProbePoints(shapes[i]->NodeLoop());
    if (points.empty()) points.push_back(box.CenterPoint());
    const auto parent =
        std::find_if(candidates.begin(), candidates.end(), [&](int k) { return LiesInside(points, *contours[k]); });
    if (parent != candidates.end()) parents[i] = *parent;
  }
  return parents;
}

TZorShapeTree TZorShapeTree::CreateTree(const TZorShapeList& shapes) {
  TZorShapeList live = shapes;
  std::erase_if(live, [](const TShapePtr& shape) { return !shape || shape->IsDeleted(); });
  const std::vector<int> parents = EnclosingShapes(live);
  // Slot 0 is the root's.
  std::vector<std::vector<int>> children(live.size() + 1);
  for (int i = 0; i < CountOf(live); ++i) children[parents[i] + 1].push_back(i);

  TZorShapeTree root;
  std::vector<std::pair<TZorShapeTree*, int>> pending{{&root, -1}};
  while (!pending.empty()) {
    const auto [node, shape] = pending.back();
    pending.pop_back();
    node->Children.reserve(children[shape + 1].size());
    for (const int child : children[shape + 1]) {
      node->Children.push_back({live[child]});
      pending.emplace_back(&node->Children.back(), child);
    }
  }
  return root;
}

void TZorShapeTree::SetFill(bool isOutline) const {
  if (const auto curve = As<TZorCurve>(Shape); curve && curve->GetIsClosed()) curve->SetIsFill(isOutline);
  for (const TZorShapeTree& child : Children) child.SetFill(Shape ? !isOutline : isOutline);
}

}  // namespace dravik
