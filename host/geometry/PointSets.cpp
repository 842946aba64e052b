#include "host/geometry/PointSets.h"

#include <random>

#include "host/types/Point2DUtils.h"

namespace dravik {
namespace {

/// The same order on every run and with every standard library, which std::shuffle does not promise.
void ShuffleRepeatably(std::vector<TPoint2D>& points) {
  std::minstd_rand random;
  for (std::size_t count = points.size(); count > 1; --count) std::swap(points[count - 1], points[random() % count]);
}

bool Encloses(const TCircle2D& circle, TPoint2D point) {
  constexpr double kRoundingAllowance = 1 + 1e-12;
  return point.DistanceTo(circle.Center) <= circle.Radius * kRoundingAllowance;
}

/// The smallest circle through `a` and `b` that encloses the first `count` points. Its centre lies on the bisector of
/// the two, and each point bounds it from one side.
TCircle2D MinCircleThrough(TPoint2D a, TPoint2D b, const std::vector<TPoint2D>& points, int count) {
  const TPoint2D middle = MidPoint(a, b);
  const TPoint2D across = (b - a).RotateCcw90();
  TCircle2D circle{middle, middle.DistanceTo(a)};
  for (int i = 0; i < count; ++i) {
    const double height = across.DotMul(points[i] - middle);
    if (Encloses(circle, points[i]) || height == 0) continue;
    const TPoint2D center = middle + across * ((points[i] - a).DotMul(points[i] - b) / (2 * height));
    circle = {center, center.DistanceTo(a)};
  }
  return circle;
}

/// The smallest circle through `a` that encloses the first `count` points.
TCircle2D MinCircleThrough(TPoint2D a, const std::vector<TPoint2D>& points, int count) {
  TCircle2D circle{a, 0};
  for (int i = 0; i < count; ++i)
    if (!Encloses(circle, points[i])) circle = MinCircleThrough(a, points[i], points, i);
  return circle;
}

}  // namespace

void TVPoint2DList::SortByXY() {
  const auto end =
      std::stable_partition(FPoints.begin(), FPoints.end(), [](TPoint2D point) { return point.IsFinite(); });
  std::sort(FPoints.begin(), end, TPoint2DUtils::CompareByXY);
  FSortedCount = static_cast<int>(end - FPoints.begin());
}

int TVPoint2DList::IndexOfByXY(TPoint2D point, double tol) const {
  auto first = FPoints.begin();
  auto last = FPoints.end();
  if (FSortedCount > 0) {
    last = first + FSortedCount;
    first = std::partition_point(first, last, [&](TPoint2D other) { return point.X - other.X > tol; });
    last = std::partition_point(first, last, [&](TPoint2D other) { return other.X - point.X <= tol; });
  }
  const auto found = std::find_if(first, last, [&](TPoint2D other) { return other.Equals(point, tol); });
  return found == last ? -1 : static_cast<int>(found - FPoints.begin());
}

std::optional<TCircle2D> TPointsBasicAlgo::FindMinCircle(std::vector<TPoint2D> points) {
  // The hull has no repeated or collinear points, and is the same for any order of the input.
  points = TConvexHullCalculator::CalcConvexHull(std::move(points)).Points;
  if (points.empty()) return std::nullopt;
  if (points.size() > 1) points.pop_back();
  const TPoint2D origin = points.front();
  for (TPoint2D& point : points) point -= origin;

  // Welzl's method takes linear time only on points in no particular order.
  ShuffleRepeatably(points);
  TCircle2D circle{points.front(), 0};
  for (int i = 1; i < CountOf(points); ++i)
    if (!Encloses(circle, points[i])) circle = MinCircleThrough(points[i], points, i);
  return TCircle2D{circle.Center + origin, circle.Radius};
}

}  // namespace dravik
