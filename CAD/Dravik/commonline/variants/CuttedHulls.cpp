/*
 * Answers how far a point lies from the outlines cut so far and from the loops of a given
 * boundary. The boundary loops are set once by the constructor and stay apart, while
 * CalcCuttedCurveConvexHull appends one simplified loop for each curve. When these grow too many,
 * UniteCurveHulls replaces them with their union. DistanceTo searches both lists and uses the
 * stored boxes to avoid exact measurements.
 */
#include "CAD/Dravik/commonline/variants/CuttedHulls.h"

#include "CAD/Dravik/commonline/groups/DouglasPeucker.h"
#include "host/geometry/Clipper.h"
#include "host/geometry/PolyOffsetter.h"
#include "host/kernel/ZorCurve.h"

namespace dravik::commonline {
namespace {

constexpr int kMaxCurveHulls = 100;
constexpr double kChordTol = 0.001;
constexpr double kClipperScale = 100000;
constexpr double kOnHullTol = 0.001;
constexpr double kBoxMargin = 0.01;
/// The distance when there is no hull.
constexpr double kFarAway = 2147483647;

double PtDisToBoundBox(TPoint2D point, const TRect2D& box) { return box.DistanceTo(point); }

bool IsIntersectWithBound(TPoint2D point, const TRect2D& box, double distance) {
  return box.Contains(point, distance + kBoxMargin);
}

}  // namespace

TCuttedHulls::TCuttedHulls(const TVHPolygon& bound, double epsilon) : FEpsilon(epsilon) {
  for (const TVPolyline2D& loop : bound.Loops) {
    FCuttedConvexHulls.push_back({DouglasPeuckerSimplify(loop), loop.BoundBox()});
  }
}

void TCuttedHulls::CalcCuttedCurveConvexHull(const TZorCurve& curve) {
  FCuttedCurveHulls.push_back({DouglasPeuckerSimplify(curve.GetPolyline2D(kChordTol)), curve.GetBoundBox()});
  if (CountOf(FCuttedCurveHulls) > kMaxCurveHulls) UniteCurveHulls();
}

// Empties the list before refilling it with the merged loops. The boundary loops take no part.
void TCuttedHulls::UniteCurveHulls() {
  TClipper clipper;
  for (const THull& hull : std::exchange(FCuttedCurveHulls, {})) {
    // Widening lets near neighbours merge too: with an epsilon of 0.5, outlines 0.8 apart overlap
    // once each has grown by 0.5.
    const TVPolyline2D widened = TPolyOffsetter::OffsetOutline(hull.Loop, FEpsilon);
    clipper.AddPath(TPathUtils::CreatePath(widened, kClipperScale), TPathType::Subject);
  }
  for (const TPath64& path : NormalizePaths(clipper.Execute(TClipType::Union))) {
    // Clipper works on integers, so the way back needs the same scale as the way in: 1.23456
    // becomes 123456 and returns as 1.23456.
    const TVPolyline2D loop = DouglasPeuckerSimplify(TPathUtils::CreatePolyline(path, kClipperScale));
    FCuttedCurveHulls.push_back({loop, loop.BoundBox()});
  }
}

/// A loop smaller than the epsilon shrinks to its first point.
TVPolyline2D TCuttedHulls::DouglasPeuckerSimplify(const TVPolyline2D& polyline) const {
  if (polyline.Count() < 4) return polyline;
  TVPolyline2D simple{DouglasPeuckerReduce(polyline.Points, 0, polyline.Count() - 1, FEpsilon)};
  simple.Add(polyline.Points.front());
  simple.Close();
  return simple;
}

double TCuttedHulls::DistanceTo(TPoint2D point) const {
  double best = kFarAway;
  for (const THull& hull : FCuttedConvexHulls) {
    // A loop is no nearer than the box around it, so a box farther off than the best distance
    // rules its loop out unmeasured.
    if (PtDisToBoundBox(point, hull.Box) <= best) best = std::min(best, hull.Loop.DistTo(point));
  }
  // The latest outlines tend to be the nearest, and then rule out most of the others by their boxes.
  for (auto hull = FCuttedCurveHulls.rbegin(); hull != FCuttedCurveHulls.rend() && best >= kOnHullTol; ++hull) {
    // With a best distance of 5, an outline whose box is 7 away is skipped. The small margin keeps
    // borderline boxes in the search.
    if (IsIntersectWithBound(point, hull->Box, best)) best = std::min(best, hull->Loop.DistTo(point));
  }
  // Distances below the tolerance count as touching, which is also why the loop above may stop
  // early.
  return best < kOnHullTol ? 0 : best;
}

}  // namespace dravik::commonline
