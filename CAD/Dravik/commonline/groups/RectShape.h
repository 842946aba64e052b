#pragma once

#include <vector>

#include "host/kernel/Handles.h"
#include "host/types/Rect2D.h"

namespace dravik::commonline::groups {

/// One cell of a rectangle grid: an axis-parallel rectangle, or a part whose outline is one.
struct TRectShape {
  TRect2D Rect;
  TShapePtr RefShape;
  /// Copies of the part's holes and marks.
  TZorShapeList InnerShapes;

  /// False for a shape that is neither.
  bool SetByShape(const TShapePtr& shape);
  /// A closed polyline or poly-Bezier of four straight, axis-parallel sides.
  static bool IsRect(const TShapePtr& shape);
};

using TRectShapes = std::vector<TRectShape>;

}  // namespace dravik::commonline::groups
