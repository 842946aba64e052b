#include "host/geometry/PolygonAlgorithms.h"

#include "host/geometry/LABPolyline.h"
#include "host/types/Point2DUtils.h"

namespace dravik {
namespace {

/// The closed chain of a polygon; empty when a point is not finite. It starts at the leftmost vertex, where the seam
/// cannot divide a stretch along which the outline changes sides.
TLABPolyline RingOf(TVPolyline2D polygon, double tol) {
  std::vector<TPoint2D>& points = polygon.Points;
  if (!std::all_of(points.begin(), points.end(), [](TPoint2D point) { return point.IsFinite(); })) return {};
  if (polygon.IsClosed(tol)) points.pop_back();
  std::rotate(points.begin(), std::min_element(points.begin(), points.end(), TPoint2DUtils::CompareByXY), points.end());
  if (!points.empty()) polygon.Add(points.front());
  return TLABPolyline(polygon);
}

/// The side of the ring at `param` into which `direction` points: 1 left, -1 right, and 0 along the ring or where the
/// ring turns straight back.
int SideOf(const TLABPolyline& ring, double param, TPoint2D direction, double angleTol) {
  const TPoint2D ahead = ring.RightTangentVector(param);
  const TPoint2D behind = -ring.LeftTangentVector(param);
  if (std::min({direction.AngleBetween(ahead), direction.AngleBetween(behind), ahead.AngleBetween(behind)}) <= angleTol)
    return 0;
  return direction.AngleFrom(ahead) < behind.AngleFrom(ahead) ? 1 : -1;
}

/// On its second pass, the ring comes up to the first pass on one side and leaves it on the other.
bool ChangesSides(const TLABPolyline& ring, const TCrossing& arrival, const TCrossing& departure, double angleTol) {
  return SideOf(ring, arrival.ParamA, -ring.LeftTangentVector(arrival.ParamB), angleTol) *
             SideOf(ring, departure.ParamA, ring.RightTangentVector(departure.ParamB), angleTol) <
         0;
}

/// The parameters, ascending and with both ends, between which `chain` stays on one side of `boundary` or on it.
std::vector<double> ContactParams(const TLABPolyline& chain, const TLABPolyline& boundary, double tol) {
  const TCrossings crossings = chain.CrossWith(boundary, tol);
  std::vector<double> params{0, static_cast<double>(chain.Count())};
  for (const TCrossing& crossing : crossings.Points) params.push_back(crossing.ParamA);
  for (const auto& [from, to] : crossings.Overlaps) params.insert(params.end(), {from.ParamA, to.ParamA});
  std::sort(params.begin(), params.end());
  return params;
}

}  // namespace

bool TPolygonBasicAlgo::IsSimple(const TVPolyline2D& polygon, double tol, double angleTol) {
  const TLABPolyline ring = RingOf(polygon, tol);
  if (std::abs(ring.Area()) <= tol * ring.Length()) return false;
  const TCrossings contacts = ring.SelfCrossings(tol);
  const auto crossesAt = [&](const TCrossing& point) { return ChangesSides(ring, point, point, angleTol); };
  const auto crossesAlong = [&](const TOverlap& overlap) {
    const bool sameWay = overlap.From.ParamB < overlap.To.ParamB;
    return sameWay || ChangesSides(ring, overlap.To, overlap.From, angleTol);
  };
  return std::none_of(contacts.Points.begin(), contacts.Points.end(), crossesAt) &&
         std::none_of(contacts.Overlaps.begin(), contacts.Overlaps.end(), crossesAlong);
}

bool TPolygonBasicAlgo::PolyContains(const TVPolyline2D& outer, const TVPolyline2D& inner, double tol) {
  if (!outer.BoundBox().Contains(inner.BoundBox(), tol)) return false;
  const TLABPolyline boundary = RingOf(outer, tol);
  const TLABPolyline ring = RingOf(inner, tol);
  if (ring.IsEmpty()) return false;
  const std::vector<double> params = ContactParams(ring, boundary, tol);
  bool anyInside = false;
  for (int i = 1; i < CountOf(params); ++i) {
    const TPointRelation relation = boundary.RelationWithPoint(ring.PointByParam((params[i - 1] + params[i]) / 2), tol);
    if (relation == TPointRelation::Outside) return false;
    anyInside = anyInside || relation == TPointRelation::Inside;
  }
  return anyInside;
}

}  // namespace dravik
