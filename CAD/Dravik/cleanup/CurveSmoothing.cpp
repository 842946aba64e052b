/*
 * Finds a replacement for a curve. SmoothReplacement tries the circle first and turns to
 * TBezierSmooth when none fits; whichever comes back takes over the style of the source.
 */
#include "CAD/Dravik/cleanup/CurveSmoothing.h"

#include "host/kernel/BezierSmooth.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::cleanup {

TCirclePtr FitCircleToPolyline(const TZorShape& shape, double tolerance) {
  const auto* polyline = dynamic_cast<const TZorLwPolyline*>(&shape);
  if (!polyline || !polyline->GetIsClosed() || polyline->GetPointCount() < 3) return nullptr;
  // With 10 points these are vertices 0, 3 and 6; having at least 3 points keeps the indices
  // distinct.
  const auto vertexAtThird = [&](int third) { return polyline->GetPoint(third * polyline->GetPointCount() / 3).Point; };
  const auto circle = TCircle2D::Through(vertexAtThird(0), vertexAtThird(1), vertexAtThird(2));
  if (!circle) return nullptr;

  const auto isRadius = [&](double length) { return fEqual(length, circle->Radius, tolerance); };
  const TRect2D box = polyline->GetBoundBox();
  // Rejects, for one, a half circle drawn out and back, whose points all lie on the circle.
  if (!isRadius(box.Width() / 2) || !isRadius(box.Height() / 2)) return nullptr;
  // Middles count as well as ends: a square on its corner, 20 by 20, passes the box test, but the
  // middles of its sides are 7.07 from the centre, not 10.
  for (const TLABSegline& segment : polyline->Geometry().Segments()) {
    for (const double param : {0.5, 1.0}) {
      if (!isRadius(segment.PointByParam(param).DistanceTo(circle->Center))) return nullptr;
    }
  }
  return std::make_shared<TZorCircle>(*circle);
}

TCurvePtr SmoothReplacement(const TZorCurve& curve, double tolerance) {
  TCurvePtr replacement = FitCircleToPolyline(curve, tolerance);
  if (!replacement) replacement = TBezierSmooth::Smooth(curve, tolerance);
  if (replacement) replacement->AssignStyle(curve);
  return replacement;
}

}  // namespace dravik::cleanup
