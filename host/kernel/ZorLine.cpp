/*
 * Holds one straight segment as two end points and supplies the steps that the curve base class
 * asks of it: building, cutting, reversing, transforming and offsetting. The setters, loading and
 * copying announce their change through ShapeChanged, while ReverseGeometry and TransformGeometry
 * just rewrite the points.
 */
#include "host/kernel/ZorLine.h"

#include "host/kernel/CurveXml.h"

namespace dravik {

void TZorLine::SetStartPoint(TPoint2D point) {
  FLine.StartPt = point;
  ShapeChanged();
}

void TZorLine::SetEndPoint(TPoint2D point) {
  FLine.EndPt = point;
  ShapeChanged();
}

void TZorLine::SaveToXmlNode(pugi::xml_node node) const {
  TZorCurve::SaveToXmlNode(node);
  WritePoint(node, "Start", FLine.StartPt);
  WritePoint(node, "End", FLine.EndPt);
}

void TZorLine::LoadFromXmlNode(pugi::xml_node node) {
  TZorCurve::LoadFromXmlNode(node);
  // Both points are read before FLine is assigned, so a read that throws leaves the old line in
  // place.
  FLine = TLine2D{ReadRequiredPoint(node, "Start"), ReadRequiredPoint(node, "End")};
  ShapeChanged();
}

std::shared_ptr<TZorObject> TZorLine::NewInstance() const { return std::make_shared<TZorLine>(); }

void TZorLine::AssignTo(TZorObject& dest) const {
  TZorCurve::AssignTo(dest);
  if (auto* line = dynamic_cast<TZorLine*>(&dest)) {
    line->FLine = FLine;
    line->ShapeChanged();
  }
}

TLABPolyline TZorLine::BuildGeometry() const { return TLABPolyline({TLABSegline(FLine)}); }

TCurvePtr TZorLine::SubGeometry(double from, double to) const {
  const TLABPolyline piece = Geometry().Sub(from, to);
  return piece.IsEmpty() ? nullptr : std::make_shared<TZorLine>(piece[0].ToLine());
}

void TZorLine::ReverseGeometry() { FLine = FLine.Reversed(); }

bool TZorLine::TransformGeometry(const TMatrix2D& matrix) {
  FLine = {matrix.Transform(FLine.StartPt), matrix.Transform(FLine.EndPt)};
  return true;
}

TZorCurve::TBareOffset TZorLine::OffsetGeometry(double distance, bool /*roundCorners*/) const {
  // Coinciding ends give no direction to offset along, so the result holds no curve.
  if (FLine.StartPt == FLine.EndPt) return {};
  const TPoint2D shift = FLine.GetDirection().RotateCcw90() * distance;
  // A positive distance lies to the left: (0,0) to (10,0) at distance 2 has the shift (0,2) and
  // gives (0,2) to (10,2).
  return {{std::make_shared<TZorLine>(FLine.StartPt + shift, FLine.EndPt + shift)}, true};
}

}  // namespace dravik
