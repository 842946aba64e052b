/*
 * Reads and writes lengths and points as XML, holding each number read to the coordinate range.
 */
#include "host/types/XmlGeometry.h"

#include <pugixml.hpp>

#include "host/runtime/Fields.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"

namespace dravik {

double ReadAttributeLength(pugi::xml_node node, const char* name, double fallback) {
  const double length = ReadAttributeFloat(node, name, fallback);
  if (!IsBounded(length)) FailXml(node, Format("attribute {}: expected {}", name, LengthRange()));
  return length;
}

TPoint2D ReadPoint2D(pugi::xml_node node, const char* name, TPoint2D fallback) {
  const pugi::xml_node child = node.child(name);
  if (!child) return fallback;
  // Each attribute falls back to 0 here, not to the matching coordinate of `fallback`, which
  // stands in only for a whole missing element.
  return {ReadAttributeLength(child, "X"), ReadAttributeLength(child, "Y")};
}

void WritePoint(pugi::xml_node node, const char* name, TPoint2D point) {
  // Does not look for an older child of that name, whereas ReadPoint2D takes the first one.
  const pugi::xml_node child = node.append_child(name);
  WriteAttributeFloat(child, "X", point.X);
  WriteAttributeFloat(child, "Y", point.Y);
}

}  // namespace dravik
