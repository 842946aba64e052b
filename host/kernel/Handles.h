#pragma once

#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}

namespace dravik {

class IVyNode;
class TCADDocument;
class TGeoGeometry;
class TVyCoedgeNode;
class TVyNode;
class TVyTopNode;
class TZorArc;
class TZorBlock;
class TZorCircle;
class TZorCurve;
class TZorDocPortion;
class TZorInsert;
class TZorLine;
class TZorLwPolyline;
class TZorPolyBezier;
class TZorShape;
class TZorShapes;

// Documents, blocks and undo records share shapes, so a shape is always made with std::make_shared.
using TShapePtr = std::shared_ptr<TZorShape>;
using TCurvePtr = std::shared_ptr<TZorCurve>;
using TPolylinePtr = std::shared_ptr<TZorLwPolyline>;
using TPolyBezierPtr = std::shared_ptr<TZorPolyBezier>;
using TCirclePtr = std::shared_ptr<TZorCircle>;
using TInsertPtr = std::shared_ptr<TZorInsert>;
using TPortionPtr = std::shared_ptr<TZorDocPortion>;
using TBlockPtr = std::shared_ptr<TZorBlock>;
using TNodePtr = std::shared_ptr<TVyNode>;

using TZorShapeList = std::vector<TShapePtr>;
using TCurveList = std::vector<TCurvePtr>;

/// The handle as one of class T; null when it is null or of another class.
template <class T, class TFrom>
std::shared_ptr<T> As(const std::shared_ptr<TFrom>& object) {
  return std::dynamic_pointer_cast<T>(object);
}

template <class T, class TFrom>
bool Is(const std::shared_ptr<TFrom>& object) {
  return dynamic_cast<const T*>(object.get()) != nullptr;
}

/// Those of `objects` that are of class T, in order.
template <class T, class TFrom>
std::vector<std::shared_ptr<T>> OfClass(const std::vector<std::shared_ptr<TFrom>>& objects) {
  std::vector<std::shared_ptr<T>> found;
  for (const auto& object : objects) {
    if (auto match = As<T>(object)) found.push_back(std::move(match));
  }
  return found;
}

/// A clone that keeps the static type of its source.
template <class T>
std::shared_ptr<T> CloneOf(const T& object) {
  return std::static_pointer_cast<T>(object.Clone());
}
template <class T>
std::shared_ptr<T> CloneOf(const std::shared_ptr<T>& object) {
  return CloneOf(*object);
}

/// A handle to an object of which only a reference is at hand.
template <class T>
std::shared_ptr<T> HandleOf(T& object) {
  return std::static_pointer_cast<T>(object.shared_from_this());
}

}  // namespace dravik
