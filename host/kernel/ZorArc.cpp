/*
 * Implements the circular arc as a curve whose whole geometry is one TArc2D. The setters go
 * through SetByArc or report the change themselves, while the geometry hooks for reversing and
 * transforming only alter the arc.
 */
#include "host/kernel/ZorArc.h"

#include "host/kernel/CurveXml.h"

namespace dravik {

void TZorArc::SetByArc(const TArc2D& arc) {
  FArc = arc;
  ShapeChanged();
}

void TZorArc::SetCenterPoint(TPoint2D center) { SetByArc({center, FArc.Radius, FArc.StartAngle, FArc.SweepAngle}); }

void TZorArc::SetRadius(double radius) { SetByArc({FArc.Center, radius, FArc.StartAngle, FArc.SweepAngle}); }

void TZorArc::SetStartAngle(double angle) { SetByArc({FArc.Center, FArc.Radius, angle, FArc.SweepAngle}); }

void TZorArc::SetClockWise(bool clockwise) {
  // The size of the sweep stays. A zero sweep becomes -0.0 when clockwise, which IsClockwise still
  // reads from the sign bit.
  FArc.SweepAngle = std::copysign(FArc.SweepAngle, clockwise ? -1.0 : 1.0);
  ShapeChanged();
}

// A shallow arc may lie within bounds while its centre is far outside, so both are tested.
bool TZorArc::IsWithinBound() const {
  return TZorCurve::IsWithinBound() && BoundSquare().Contains(FArc.Center) && IsBounded(FArc.Radius);
}

void TZorArc::SaveToXmlNode(pugi::xml_node node) const {
  TZorCurve::SaveToXmlNode(node);
  WritePoint(node, "Center", FArc.Center);
  WriteAttributeFloat(node, "Radius", FArc.Radius);
  WriteAttributeFloat(node, "StartAngle", FArc.StartAngle);
  WriteAttributeFloat(node, "SweepAngle", FArc.SweepAngle);
}

void TZorArc::LoadFromXmlNode(pugi::xml_node node) {
  TZorCurve::LoadFromXmlNode(node);
  const double sweep = ReadRequiredFloat(node, "SweepAngle");
  // Checked before the arc is set; a full turn in either direction passes, within the tolerance.
  if (fGreat(std::abs(sweep), kTwoPi)) FailXml(node, "the sweep is more than a full turn");
  SetByArc({ReadRequiredPoint(node, "Center"), ReadRadius(node), ReadRequiredFloat(node, "StartAngle"), sweep});
}

std::shared_ptr<TZorObject> TZorArc::NewInstance() const { return std::make_shared<TZorArc>(); }

void TZorArc::AssignTo(TZorObject& dest) const {
  TZorCurve::AssignTo(dest);
  if (auto* arc = dynamic_cast<TZorArc*>(&dest)) {
    arc->FUnreversed = FUnreversed;
    arc->SetByArc(FArc);
  }
}

TLABPolyline TZorArc::BuildGeometry() const { return TLABPolyline({TLABSegline(FArc)}); }

TCurvePtr TZorArc::SubGeometry(double from, double to) const {
  const TLABPolyline piece = Geometry().Sub(from, to);
  return piece.IsEmpty() ? nullptr : std::make_shared<TZorArc>(piece[0].ToArc());
}

void TZorArc::ReverseGeometry() {
  // The saved arc is used only if its reversal is exactly the present arc; after any other change
  // the comparison fails and the reversal is computed afresh.
  const bool undoesLast = FUnreversed && FUnreversed->Reversed() == FArc;
  FUnreversed = std::exchange(FArc, undoesLast ? *FUnreversed : FArc.Reversed());
}

bool TZorArc::TransformGeometry(const TMatrix2D& matrix) {
  // A non-uniform matrix would turn the arc into an ellipse, so it is refused with the arc
  // untouched.
  if (!matrix.IsUniform()) return false;
  FArc = TLABSegline(FArc).Transformed(matrix).ToArc();
  return true;
}

TZorCurve::TBareOffset TZorArc::OffsetGeometry(double distance, bool /*roundCorners*/) const {
  TArc2D arc = FArc;
  // A positive distance lies to the left of travel: with radius 10 and distance 2, a
  // counter-clockwise arc shrinks to 8 and a clockwise one grows to 12.
  arc.Radius += IsClockwise() ? distance : -distance;
  // At radius zero or below nothing is left, and the result is empty.
  if (!fGreat(arc.Radius, 0)) return {};
  return {{std::make_shared<TZorArc>(arc)}, true};
}

}  // namespace dravik
