/*
 * Finds corners by how far the path's direction turns at each vertex.
 */
#include "CAD/Dravik/microjoints/stops/CornerStops.h"

#include "host/kernel/ZorCurve.h"

namespace dravik::microjoints {

TZorMiconList CornerStops(const TZorCurve& curve, double maxAngle) {
  TZorMiconList stops;
  for (int vertex = 0; vertex < curve.Geometry().Count(); ++vertex) {
    if (fEqual(vertex, curve.PathStartParam())) continue;
    // Going straight on turns by 0 and gives pi; a square corner gives pi / 2, about 1.571, and
    // passes a maxAngle of 1.6.
    const double interiorAngle = kPi - curve.TangentBefore(vertex).AngleBetween(curve.TangentAfter(vertex));
    if (fGreat(interiorAngle, maxAngle)) continue;
    TZorMicroConnect& stop = stops.emplace_back();
    stop.SetStopPoint(true);
    stop.StartParam = stop.EndParam = vertex;
  }
  return stops;
}

}  // namespace dravik::microjoints
