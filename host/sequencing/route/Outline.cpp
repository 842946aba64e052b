#include "host/sequencing/route/Outline.h"

#include <algorithm>
#include <array>

#include "host/sequencing/route/SearchTree.h"

namespace dravik::sequencing {
namespace {

constexpr int kShortestRun = 4;
/// A move crosses a loop if it has the inside this near on both its sides, over at least this length (mm).
constexpr double kCrossingHalfWidth = 0.01;
constexpr double kCrossingLength = 0.1;

/// The shortest way by an edge is that of a ray reflected in it.
TPoint2D BestStopoverOn(const TLine2D& edge, TPoint2D from, TPoint2D to) {
  const TPoint2D along = edge.Vector();
  const double squaredLength = along.SquaredLength();
  if (squaredLength == 0) return edge.StartPt;
  const double fromHeight = std::abs(along.CrossMul(from - edge.StartPt));
  const double heights = fromHeight + std::abs(along.CrossMul(to - edge.StartPt));
  const TPoint2D turn = heights > 0 ? Lerp(from, to, fromHeight / heights) : to;
  return edge.EvalPoint(std::clamp(along.DotMul(turn - edge.StartPt) / squaredLength, 0.0, 1.0));
}

}  // namespace

TOutline::TOutline(const TVPolyline2D& loop)
    : FPoints(loop.Points), FRunLength(std::max(kShortestRun, Trunc(std::sqrt(loop.Count())))) {
  FRunBoxes.resize((loop.SegmentCount() + FRunLength - 1) / FRunLength);
  for (int run = 0; run < CountOf(FRunBoxes); ++run)
    ForEdgesOfRun(run, [&](const TLine2D& edge) { FRunBoxes[run].Extend(edge.GetBoundBox()); });
}

TPoint2D TOutline::BestStopover(TPoint2D from, TPoint2D to) const {
  TPoint2D best = FPoints.front();
  double shortest = kInfinity;
  const auto tryPoint = [&](TPoint2D point) {
    const double way = from.DistanceTo(point) + point.DistanceTo(to);
    if (way >= shortest) return;
    shortest = way;
    best = point;
  };
  // A first guess from the heads of the runs lets most runs be passed over.
  for (int head = 0; head < CountOf(FPoints); head += FRunLength) tryPoint(FPoints[head]);
  ForEdges([&](const TRect2D& box) { return box.DistanceTo(from) + box.DistanceTo(to) < shortest; },
           [&](const TLine2D& edge) { tryPoint(BestStopoverOn(edge, from, to)); });
  return best;
}

std::vector<TPoint2D> TOutline::Spread(int count) const {
  const auto everywhere = [](const TRect2D&) { return true; };
  double length = 0;
  ForEdges(everywhere, [&](const TLine2D& edge) { length += edge.Length(); });
  std::vector<TPoint2D> points;
  points.reserve(count);
  double ahead = 0;
  ForEdges(everywhere, [&](const TLine2D& edge) {
    const double edgeLength = edge.Length();
    for (; ahead < edgeLength && CountOf(points) < count; ahead += length / count)
      points.push_back(edge.EvalPoint(ahead / edgeLength));
    ahead -= edgeLength;
  });
  return points;
}

bool TOutline::IsCrossedBy(const TLine2D& move) const {
  const double length = move.Length();
  if (length <= kCrossingLength) return false;
  const TPoint2D along = move.Vector() / length;
  const auto height = [&](TPoint2D point) { return along.CrossMul(point - move.StartPt); };
  const auto straddlesLine = [&](const TRect2D& box) {
    const TPoint2D half = (box.Max - box.Min) * 0.5;
    return std::abs(height(box.Min + half)) <=
           std::abs(along.X) * half.Y + std::abs(along.Y) * half.X + kCrossingHalfWidth;
  };

  // The loop enters and leaves a line in turn, so the signed sum of those places is the length that lies inside.
  constexpr std::array kSides = {-kCrossingHalfWidth, kCrossingHalfWidth};
  std::array<double, 2> inside = {};
  ForEdges(straddlesLine, [&](const TLine2D& edge) {
    const double from = height(edge.StartPt);
    const double to = height(edge.EndPt);
    for (int side = 0; side < 2; ++side) {
      if ((from > kSides[side]) == (to > kSides[side])) continue;
      const TPoint2D crossing = edge.EvalPoint((kSides[side] - from) / (to - from));
      inside[side] += Sign(to - from) * std::clamp(along.DotMul(crossing - move.StartPt), 0.0, length);
    }
  });
  return std::min(std::abs(inside[0]), std::abs(inside[1])) > kCrossingLength;
}

}  // namespace dravik::sequencing
