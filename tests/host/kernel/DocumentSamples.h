#pragma once

#include "host/kernel/CADDocument.h"
#include "host/kernel/VyCoedgeNode.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::document_samples {

inline TCurvePtr LineAt(double x) { return std::make_shared<TZorLine>(TPoint2D{x, 0}, TPoint2D{x, 10}); }

inline TCurvePtr Outline(TPoint2D min, TPoint2D max) {
  auto outline = std::make_shared<TZorLwPolyline>(
      std::vector<TZorPolyPoint>{{min}, {{max.X, min.Y}}, {max}, {{min.X, max.Y}}}, true);
  outline->SetKind(kOutlineKind);
  outline->SetIsFill(true);
  return outline;
}

inline TBlockPtr BlockOf(const TZorShapeList& members, std::string name = {}) {
  auto block = std::make_shared<TZorBlock>();
  block->SetName(std::move(name));
  for (const TShapePtr& member : members) block->GetShapes().Add(member);
  return block;
}

/// A plate of 100 by 60 and, after it, a hole of radius 5 at (20, 30).
inline TBlockPtr Plate() {
  return BlockOf({Outline({0, 0}, {100, 60}), std::make_shared<TZorCircle>(TPoint2D{20, 30}, 5)}, "Plate");
}

template <class T>
std::shared_ptr<T> AddTo(TZorDocPortion& portion, std::shared_ptr<T> shape) {
  portion.GetShapes().Add(shape);
  return shape;
}

/// Adds upright lines at x = 0, 1, 2 and so on.
inline TZorShapeList AddLines(TZorDocPortion& portion, int count) {
  TZorShapeList lines;
  for (int i = 0; i < count; ++i) lines.push_back(AddTo(portion, LineAt(i)));
  return lines;
}

/// Where the shapes start along x, in their order, the deleted ones included.
inline std::vector<int> Order(const TZorShapes& shapes) {
  std::vector<int> order;
  for (const TShapePtr& shape : shapes) order.push_back(Round(shape->GetStartPoint().X));
  return order;
}

inline bool SameBox(const TRect2D& a, const TRect2D& b) { return a.Min.Equals(b.Min) && a.Max.Equals(b.Max); }

}  // namespace dravik::document_samples
