/*
 * Thins out a run of points, keeping those that stray more than a tolerance from a chord. A stack
 * of index spans replaces recursion, so long runs do not deepen the call stack.
 */
#include "CAD/Dravik/commonline/groups/DouglasPeucker.h"

#include <algorithm>
#include <utility>

namespace dravik::commonline {

double PointLineDistance(TPoint2D point, TPoint2D a, TPoint2D b) {
  const double length = a.DistanceTo(b);
  return length == 0 ? point.DistanceTo(a) : std::abs((b - a).CrossMul(point - a)) / length;
}

std::vector<TPoint2D> DouglasPeuckerReduce(const std::vector<TPoint2D>& points, int first, int last, double tol) {
  std::vector<int> keptIndices;
  std::vector<std::pair<int, int>> spans{{first, last}};
  while (!spans.empty()) {
    const auto [from, to] = spans.back();
    spans.pop_back();
    int farthest = from;
    // Starting at tol makes the test strict: a point exactly tol away is dropped. For (0,0),
    // (1,0.5), (2,0) the middle point is kept at tol 0.1 and dropped at 0.5.
    double greatest = tol;
    for (int i = from + 1; i < to; ++i) {
      const double distance = PointLineDistance(points.at(i), points.at(from), points.at(to));
      if (distance > greatest) {
        greatest = distance;
        farthest = i;
      }
    }
    if (farthest == from) continue;
    keptIndices.push_back(farthest);
    spans.insert(spans.end(), {{from, farthest}, {farthest, to}});
  }

  // The stack takes the later span first, so indices are found out of order.
  std::sort(keptIndices.begin(), keptIndices.end());
  std::vector<TPoint2D> kept;
  kept.reserve(keptIndices.size());
  for (const int index : keptIndices) kept.push_back(points[index]);
  return kept;
}

}  // namespace dravik::commonline
