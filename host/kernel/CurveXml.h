#pragma once

#include <type_traits>

#include <pugixml.hpp>

#include "host/kernel/Technology.h"
#include "host/runtime/Text.h"
#include "host/types/XmlGeometry.h"

/// What the curve classes share for their XML. A record lists its fields once, as calls of a writer or a reader.

namespace dravik {

/// Writes each field that differs from its default.
struct TXmlFieldWriter {
  pugi::xml_node Node;

  template <class T>
  void operator()(const char* name, const T& value, const T& fallback = {}) const {
    if (value == fallback) return;
    if constexpr (std::is_same_v<T, bool>) {
      WriteAttributeBool(Node, name, value);
    } else if constexpr (std::is_same_v<T, double>) {
      WriteAttributeFloat(Node, name, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      WriteAttributeString(Node, name, value);
    } else if constexpr (std::is_same_v<T, TPoint2D>) {
      WritePoint(Node, name, value);
    } else if constexpr (std::is_same_v<T, TZorLeadParam>) {
      value.SaveToXmlNode(pugi::xml_node(Node).append_child(name));
    } else {
      WriteAttributeInteger(Node, name, static_cast<int>(value));
    }
  }
  template <class TEnum>
  void Code(const char* name, TEnum value, TEnum /*last*/) const {
    (*this)(name, value);
  }
  void Length(const char* name, double value) const { (*this)(name, value); }
};

/// Gives each field that is absent its default.
struct TXmlFieldReader {
  pugi::xml_node Node;

  void operator()(const char* name, bool& value, bool fallback = false) const {
    value = ReadAttributeBool(Node, name, fallback);
  }
  void operator()(const char* name, int& value) const { value = ReadAttributeInteger(Node, name); }
  void operator()(const char* name, double& value) const { value = ReadAttributeFloat(Node, name); }
  void operator()(const char* name, std::string& value) const { value = ReadAttributeString(Node, name); }
  void operator()(const char* name, TPoint2D& value) const { value = ReadPoint2D(Node, name); }
  void operator()(const char* name, TZorLeadParam& value) const { value.LoadFromXmlNode(Node.child(name)); }
  /// A length, a size or a coordinate, which must lie within kMaxCoordinate.
  void Length(const char* name, double& value) const { value = ReadAttributeLength(Node, name); }
  /// An enumeration whose values run from 0 to `last`.
  template <class TEnum>
  void Code(const char* name, TEnum& value, TEnum last) const {
    const int code = ReadAttributeInteger(Node, name);
    if (code < 0 || code > static_cast<int>(last)) FailXml(Node, Format("attribute {}: unknown value {}", name, code));
    value = static_cast<TEnum>(code);
  }
};

class TZorCurve;

/// Throws EFileError, naming the element, for a cut start or a joint in `element`, the curve's own, that lies beyond
/// the parameters of `curve`, and takes one that rounding has put a hair outside them to the end it meant. The curve
/// must be read whole first: its parameters come with its geometry.
void TakePlacesWithinRange(TZorCurve& curve, pugi::xml_node element);

/// Geometry has no defaults: these throw EFileError for what is absent.
inline double ReadRequiredFloat(pugi::xml_node node, const char* name) {
  if (!node.attribute(name)) FailXml(node, Format("attribute {} is missing", name));
  return ReadAttributeFloat(node, name);
}

inline double ReadRequiredLength(pugi::xml_node node, const char* name) {
  if (!node.attribute(name)) FailXml(node, Format("attribute {} is missing", name));
  return ReadAttributeLength(node, name);
}

inline TPoint2D ReadRequiredPoint(pugi::xml_node node, const char* name) {
  const pugi::xml_node child = node.child(name);
  if (!child) FailXml(node, Format("element {} is missing", name));
  return {ReadRequiredLength(child, "X"), ReadRequiredLength(child, "Y")};
}

inline double ReadRadius(pugi::xml_node node) {
  const double radius = ReadRequiredLength(node, "Radius");
  if (radius < 0) FailXml(node, "the radius is negative");
  return radius;
}

}  // namespace dravik
