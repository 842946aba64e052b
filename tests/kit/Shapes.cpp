/*
 * Builds the kernel shapes that tests draw with. Closed polylines go through Polygon, which closes
 * the Polyline of its points, and Part puts an outline and its inner shapes into a new block and
 * returns an insert of it.
 */
#include "tests/kit/Shapes.h"

namespace dravik::test {

std::shared_ptr<TZorLine> Line(TPoint2D start, TPoint2D end) { return std::make_shared<TZorLine>(start, end); }

std::shared_ptr<TZorArc> Arc(TPoint2D center, double radius, double startDegrees, double sweepDegrees) {
  return std::make_shared<TZorArc>(TArc2D{center, radius, DegToRad(startDegrees), DegToRad(sweepDegrees)});
}

TCirclePtr Circle(TPoint2D center, double radius) { return std::make_shared<TZorCircle>(center, radius); }

TPolylinePtr Polyline(const std::vector<TPoint2D>& points) {
  auto polyline = std::make_shared<TZorLwPolyline>();
  for (const TPoint2D& point : points) polyline->AddPoint(point);
  return polyline;
}

// The closing segment comes from the closed flag, so callers do not repeat the first point at the
// end.
TPolylinePtr Polygon(const std::vector<TPoint2D>& points) {
  TPolylinePtr polygon = Polyline(points);
  polygon->SetClosed(true);
  return polygon;
}

TPolylinePtr Rectangle(TPoint2D min, TPoint2D max) { return Polygon({min, {max.X, min.Y}, max, {min.X, max.Y}}); }

TPolylinePtr TwoLobes() {
  return Polygon({{20, 20},
                  {30, 20},
                  {30, 29.85},
                  {50, 29.85},
                  {50, 20},
                  {60, 20},
                  {60, 40},
                  {50, 40},
                  {50, 30.15},
                  {30, 30.15},
                  {30, 40},
                  {20, 40}});
}

TPolyBezierPtr AsPolyBezier(const TZorCurve& curve) {
  auto bezier = std::make_shared<TZorPolyBezier>();
  bezier->ConnectWith(curve);
  bezier->SetClosed(curve.GetIsClosed());
  bezier->AssignAttributes(curve);
  return bezier;
}

TBlockPtr Block(const TZorShapeList& shapes) {
  auto block = std::make_shared<TZorBlock>();
  for (const TShapePtr& shape : shapes) block->GetShapes().Add(shape);
  return block;
}

TInsertPtr Part(TCurvePtr outline, TZorShapeList inner) {
  // Marks the curve itself and not a copy, so the caller's curve is an outline afterwards; one
  // that is marked already gets the same values again. The list is the function's own copy, so the
  // caller's does not grow.
  inner.push_back(Outline(std::move(outline)));
  return Block(inner)->NewInsert({0, 0});
}

double TotalLength(const TCurveList& curves) {
  double total = 0;
  for (const TCurvePtr& curve : curves) total += curve->Length();
  return total;
}

}  // namespace dravik::test
