#include "host/kernel/ZorCircle.h"

#include <typeinfo>

#include "host/kernel/CurveXml.h"
#include "host/kernel/ZorArc.h"

namespace dravik {

void TZorCircle::SetByCircle(const TCircle2D& circle) {
  FCircle = circle;
  ShapeChanged();
}

void TZorCircle::SetCenterPoint(TPoint2D center) { SetByCircle({center, FCircle.Radius}); }

void TZorCircle::SetRadius(double radius) { SetByCircle({FCircle.Center, radius}); }

void TZorCircle::SetStartAngle(double angle) {
  FStartAngle = angle;
  ShapeChanged();
}

void TZorCircle::SetClockWise(bool clockwise) {
  if (clockwise != FClockwise) ReverseDir();
}

bool TZorCircle::CheckEqual(const TZorShape& other, double tol) const {
  if (typeid(other) != typeid(*this)) return false;
  const TCircle2D& circle = static_cast<const TZorCircle&>(other).FCircle;
  return FCircle.Center.Equals(circle.Center, tol) && fEqual(FCircle.Radius, circle.Radius, tol);
}

void TZorCircle::SaveToXmlNode(pugi::xml_node node) const {
  TZorCurve::SaveToXmlNode(node);
  WritePoint(node, "Center", FCircle.Center);
  WriteAttributeFloat(node, "Radius", FCircle.Radius);
  const TXmlFieldWriter writer{node};
  writer("StartAngle", FStartAngle);
  writer("Clockwise", FClockwise);
}

void TZorCircle::LoadFromXmlNode(pugi::xml_node node) {
  TZorCurve::LoadFromXmlNode(node);
  FStartAngle = ReadAttributeFloat(node, "StartAngle");
  FClockwise = ReadAttributeBool(node, "Clockwise");
  SetByCircle({ReadRequiredPoint(node, "Center"), ReadRadius(node)});
}

std::shared_ptr<TZorObject> TZorCircle::NewInstance() const { return std::make_shared<TZorCircle>(); }

void TZorCircle::AssignTo(TZorObject& dest) const {
  TZorCurve::AssignTo(dest);
  if (auto* circle = dynamic_cast<TZorCircle*>(&dest)) {
    circle->FStartAngle = FStartAngle;
    circle->FClockwise = FClockwise;
    circle->SetByCircle(FCircle);
  }
}

TLABPolyline TZorCircle::BuildGeometry() const { return TLABPolyline({TLABSegline(FullTurn())}); }

TCurvePtr TZorCircle::SubGeometry(double from, double to) const {
  if (!std::isfinite(from)) return nullptr;
  TArc2D arc = FullTurn();
  arc.StartAngle = FitRadian(arc.StartAngle + arc.SweepAngle * from);
  arc.SweepAngle *= std::min(to - from, 1.0);
  return std::make_shared<TZorArc>(arc);
}

void TZorCircle::ReverseGeometry() { FClockwise = !FClockwise; }

bool TZorCircle::TransformGeometry(const TMatrix2D& matrix) {
  if (!matrix.IsUniform()) return false;
  const TArc2D image = TLABSegline(FullTurn()).Transformed(matrix).ToArc();
  FCircle = image.Circle();
  FStartAngle = image.StartAngle;
  FClockwise = image.IsClockwise();
  return true;
}

TZorCurve::TBareOffset TZorCircle::OffsetGeometry(double distance, bool /*roundCorners*/) const {
  const double radius = FCircle.Radius + (FClockwise ? distance : -distance);
  if (!fGreat(radius, 0)) return {};
  const auto circle = std::make_shared<TZorCircle>(FCircle.Center, radius);
  circle->FStartAngle = FStartAngle;
  circle->FClockwise = FClockwise;
  return {{circle}, true};
}

}  // namespace dravik
