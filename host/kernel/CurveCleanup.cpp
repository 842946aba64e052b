#include "host/kernel/CurveCleanup.h"

#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik {
namespace {

using TSeglines = std::vector<TLABSegline>;

/// A short segment is dropped only while the gap that it leaves stays within `tol`, so a finely divided curve is
/// thinned and not lost.
TLABPolyline WithoutShortSegments(const TZorPolyBezier& curve, double tol) {
  std::vector<TBezierSegment2D> kept;
  TPoint2D reached = curve.GetStartPoint();
  for (const TLABSegline& segment : curve.Geometry().Segments()) {
    if (segment.IsPoint(tol) && segment.EndPoint().Equals(reached, tol)) continue;
    kept.push_back(WithEnds(segment.ToBezier(), reached, segment.EndPoint()));
    reached = segment.EndPoint();
  }
  if (!kept.empty()) kept.back() = WithEnds(kept.back(), kept.back().StartPt, curve.GetEndPoint());
  return TLABPolyline(TSeglines(kept.begin(), kept.end()));
}

/// How many segments from `first` on make one straight run: each leads further from its start, and its chord passes
/// every vertex within `tol`. The directions that such a chord may take form a wedge, which each vertex narrows.
int StraightRunLength(const TSeglines& segments, int first, double tol) {
  if (!segments[first].IsStraight()) return 1;
  const TPoint2D start = segments[first].StartPoint();
  TPoint2D axis;
  const auto angleOf = [&](TPoint2D vector) { return std::atan2(axis.CrossMul(vector), axis.DotMul(vector)); };
  double lowest = -kPi;
  double highest = kPi;
  int next = first + 1;
  for (; next < CountOf(segments) && segments[next].IsStraight(); ++next) {
    const TPoint2D vertex = segments[next].StartPoint() - start;
    const TPoint2D end = segments[next].EndPoint() - start;
    if (vertex.Length() > tol) {
      if (axis == TPoint2D{}) axis = vertex;
      const double spread = std::asin(tol / vertex.Length());
      lowest = std::max(lowest, angleOf(vertex) - spread);
      highest = std::min(highest, angleOf(vertex) + spread);
    }
    if ((end - vertex).DotMul(vertex) < 0 || angleOf(end) < lowest || angleOf(end) > highest) break;
  }
  return next - first;
}

/// `segments` from the start of their last run, if that run goes on across the seam.
TSeglines StartingAtCorner(const TSeglines& segments, double tol) {
  int lastRun = 0;
  for (int i = 0; i < CountOf(segments); i += StraightRunLength(segments, i, tol)) lastRun = i;
  TSeglines rotated = segments;
  std::rotate(rotated.begin(), rotated.begin() + lastRun, rotated.end());
  const bool crossesSeam = lastRun > 0 && StraightRunLength(rotated, 0, tol) > CountOf(segments) - lastRun;
  return crossesSeam ? rotated : segments;
}

}  // namespace

TCurvePtr RemoveCompressPoint(const TZorCurve& curve, double tol) {
  const auto* poly = dynamic_cast<const TZorPolyCurve*>(&curve);
  if (!poly) return nullptr;
  const auto copy = CloneOf(*poly);
  return RemoveZeroLengthSeg(*copy, tol) ? copy : nullptr;
}

bool RemoveZeroLengthSeg(TZorPolyCurve& curve, double tol) {
  const int count = curve.Geometry().Count();
  if (auto* polyline = dynamic_cast<TZorLwPolyline*>(&curve)) {
    polyline->CompressPoints(tol);
    if (polyline->GetPointCount() == 1) polyline->Reshape({});
  } else if (const auto* bezier = dynamic_cast<TZorPolyBezier*>(&curve)) {
    if (const TLABPolyline kept = WithoutShortSegments(*bezier, tol); kept.Count() < count) curve.Reshape(kept);
  }
  return curve.Geometry().Count() < count;
}

bool RemoveColinear(TZorPolyCurve& curve, double tol) {
  // Rounding errors must not part the segments of one line.
  tol = std::max(tol, 1e-9);
  TSeglines segments = curve.Geometry().Segments();
  if (curve.GetIsClosed()) segments = StartingAtCorner(segments, tol);
  TLABPolyline merged;
  for (int first = 0; first < CountOf(segments);) {
    const int last = first + StraightRunLength(segments, first, tol) - 1;
    merged.Add(last == first ? segments[first] : TLine2D{segments[first].StartPoint(), segments[last].EndPoint()});
    first = last + 1;
  }
  if (merged.Count() == CountOf(segments)) return false;
  curve.Reshape(merged);
  return true;
}

void CheckNosetoTail(TZorLwPolyline& polyline) {
  polyline.CompressPoints(kDefaultEpsilon);
  polyline.CheckClosed(TZorPolyCurve::kWeldDistance);
}

}  // namespace dravik
