#pragma once

#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"

/// Short ways to make shapes. Closed ones run counter-clockwise unless their points say otherwise.
namespace dravik::test {

std::shared_ptr<TZorLine> Line(TPoint2D start, TPoint2D end);
std::shared_ptr<TZorArc> Arc(TPoint2D center, double radius, double startDegrees, double sweepDegrees);
TCirclePtr Circle(TPoint2D center, double radius);
TPolylinePtr Polyline(const std::vector<TPoint2D>& points);
TPolylinePtr Polygon(const std::vector<TPoint2D>& points);
/// It starts at its minimum corner.
TPolylinePtr Rectangle(TPoint2D min, TPoint2D max);
/// A hole of two 10 x 20 lobes, x 20 to 30 and 50 to 60, joined by a neck 0.3 wide that a kerf of 0.2 closes.
TPolylinePtr TwoLobes();
inline TPolylinePtr Rectangle(double width, double height) { return Rectangle({0, 0}, {width, height}); }
/// The same geometry and attributes in cubic segments.
TPolyBezierPtr AsPolyBezier(const TZorCurve& curve);

/// Marks the curve as a part's outline.
template <class TCurve>
std::shared_ptr<TCurve> Outline(std::shared_ptr<TCurve> curve) {
  curve->SetIsFill(true);
  curve->SetKind(kOutlineKind);
  return curve;
}

/// A block of the shapes, based at the origin.
TBlockPtr Block(const TZorShapeList& shapes);
/// A placement, where they lie, of a new block of the inner shapes followed by the outline.
TInsertPtr Part(TCurvePtr outline, TZorShapeList inner = {});

double TotalLength(const TCurveList& curves);

}  // namespace dravik::test
