#include "host/geometry/PolylineSimplify.h"

namespace dravik {
namespace {

/// The point between `first` and `last` that lies furthest from their chord, if that is more than `tol`.
std::optional<int> FurthestPoint(const std::vector<TPoint2D>& points, int first, int last, double tol) {
  const TLine2D chord{points[first], points[last]};
  std::optional<int> furthest;
  double reach = tol;
  for (int i = first + 1; i < last; ++i) {
    const double distance = chord.DistanceLimit(points[i]);
    // Of the equal teeth of a comb the middle one is taken, which keeps the work from growing quadratically.
    if (distance > reach || (furthest && distance == reach && i - first <= last - i)) {
      reach = distance;
      furthest = i;
    }
  }
  return furthest;
}

}  // namespace

std::vector<TPoint2D> DPSimplify(const std::vector<TPoint2D>& points, double tol) {
  const bool isFinite = std::all_of(points.begin(), points.end(), [](TPoint2D point) { return point.IsFinite(); });
  if (points.size() < 3 || !isFinite || !(tol >= 0)) return points;
  std::vector<TPoint2D> kept{points.front()};
  std::vector<int> pendingEnds{CountOf(points) - 1};
  for (int first = 0; !pendingEnds.empty();) {
    if (const auto furthest = FurthestPoint(points, first, pendingEnds.back(), tol)) {
      pendingEnds.push_back(*furthest);
    } else {
      first = pendingEnds.back();
      pendingEnds.pop_back();
      kept.push_back(points[first]);
    }
  }
  return kept;
}

void TVPolylineOptimizer::Simplify(TVPolyline2D& polyline, double tol) {
  constexpr int kPointsOfTriangle = 4;
  std::vector<TPoint2D> kept = DPSimplify(polyline.Points, tol);
  if (!polyline.IsClosed() || CountOf(kept) >= kPointsOfTriangle) polyline.Points = std::move(kept);
}

}  // namespace dravik
