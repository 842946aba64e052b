/*
 * Keeps the obstacles and tests flights against them. A box search picks the near ones;
 * IsCrossedBy then compares segment by segment for polylines and circles, and by chords for other
 * curves. Contact at the start of the flight is forgiven, since a flight leaves from a circle that
 * may itself be an obstacle.
 */
#include "CAD/Dravik/flycut/circles/FlyObstacles.h"

#include <algorithm>

#include "CAD/Dravik/flycut/circles/CrossTool.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::flycut {
namespace {

constexpr double kSearchMargin = 0.01;
constexpr double kChordTol = 0.1;

TPolylinePtr PolylineThrough(const TVPolyline2D& points) {
  auto polyline = std::make_shared<TZorLwPolyline>();
  for (const TPoint2D point : points.Points) polyline->AddPoint(point);
  return polyline;
}

TPolylinePtr CurveToLwPoly(const TCurvePtr& curve) {
  const auto polyline = As<TZorLwPolyline>(curve);
  return polyline ? polyline : PolylineThrough(curve->GetPolyline2D(kChordTol));
}

}  // namespace

void TFlyObstacles::Add(const TShapePtr& shape) {
  const TRect2D box = shape->GetBoundBox();
  const TCurvePtr curve = As<TZorCurve>(shape);
  FObstacles.push_back({curve ? curve : PolylineThrough(TVPolyline2D::FromRect(box))});
  // List and index grow together, so an id from the index is also the position in the list, and a
  // lower id means an earlier obstacle. The limit in CheckCrossWithHoles relies on this.
  FIndex.Add(box);
}

bool TFlyObstacles::CheckCrossWithHoles(const TCurvePtr& flight, int count) const {
  const TPolylinePtr polyline = CurveToLwPoly(flight);
  return std::ranges::any_of(FIndex.Search(polyline->GetBoundBox().InflatedRect(kSearchMargin), kDefaultEpsilon),
                             [&](int id) { return id < count && FObstacles[id].IsCrossedBy(*polyline); });
}

bool TFlyObstacles::TObstacle::IsCrossedBy(const TZorLwPolyline& flight) const {
  const TPoint2D start = flight.GetStartPoint();
  if (const auto polyline = As<TZorLwPolyline>(Curve)) return TCrossTool::Cross(flight, *polyline).CheckCross(start);
  if (const auto circle = As<TZorCircle>(Curve))
    return TCrossTool::Cross(flight, circle->ToCircle2D()).CheckCross(start);

  // The chords are made once from the curve as it is now, so a curve must not be reshaped after it
  // was added.
  if (!Chords) Chords.emplace(Curve->GetPolyline2D(kChordTol));
  const TCrossings crossings = TLABPolyline(flight.GetPolyline2D(kChordTol)).CrossWith(*Chords);
  TCrossTool::TContacts contacts;
  for (const TCrossing& crossing : crossings.Points) contacts.AddPoint(crossing.Point);
  return !crossings.Overlaps.empty() || contacts.CheckCross(start);
}

}  // namespace dravik::flycut
