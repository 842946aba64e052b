/*
 * Implements a shape that consists of one location, which loading and transforming set through
 * SetLocation so that the change is reported by ShapeChanged.
 */
#include "host/kernel/ZorPoint.h"

#include <pugixml.hpp>

#include "host/kernel/GeoGeometry.h"
#include "host/types/XmlGeometry.h"

namespace dravik {

void TZorPoint::SetLocation(TPoint2D location) {
  FLocation = location;
  ShapeChanged();
}

TShapePtr TZorPoint::TransformBy(const TMatrix2D& matrix) {
  // The point moves in place. Having neither length nor direction, it can follow uneven scaling
  // and mirrors as it is.
  SetLocation(matrix.Transform(FLocation));
  return nullptr;
}

void TZorPoint::SaveToXmlNode(pugi::xml_node node) const {
  TZorShape::SaveToXmlNode(node);
  WritePoint(node, "Location", FLocation);
}

void TZorPoint::LoadFromXmlNode(pugi::xml_node node) {
  TZorShape::LoadFromXmlNode(node);
  // The base attributes are loaded first, then the location.
  SetLocation(ReadPoint2D(node, "Location"));
}

std::shared_ptr<TZorObject> TZorPoint::NewInstance() const { return std::make_shared<TZorPoint>(); }

void TZorPoint::AssignTo(TZorObject& dest) const {
  TZorShape::AssignTo(dest);
  if (auto* point = dynamic_cast<TZorPoint*>(&dest)) point->FLocation = FLocation;
}

void TZorPoint::InternalDrawPath(TGeoGeometry& geometry) const {
  geometry.SetPathKind(TPathKind::Point);
  geometry.Point(FLocation);
}

}  // namespace dravik
