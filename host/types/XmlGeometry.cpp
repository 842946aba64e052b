#include "host/types/XmlGeometry.h"

#include <pugixml.hpp>

namespace dravik {

TPoint2D ReadPoint2D(pugi::xml_node node, const char* name, TPoint2D fallback) {
  const pugi::xml_node child = node.child(name);
  if (!child) return fallback;
  return {ReadAttributeFloat(child, "X"), ReadAttributeFloat(child, "Y")};
}

void WritePoint(pugi::xml_node node, const char* name, TPoint2D point) {
  const pugi::xml_node child = node.append_child(name);
  WriteAttributeFloat(child, "X", point.X);
  WriteAttributeFloat(child, "Y", point.Y);
}

}  // namespace dravik
