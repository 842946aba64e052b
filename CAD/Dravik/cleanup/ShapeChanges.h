#pragma once

#include "host/kernel/Handles.h"
#include "host/view/ShapeSwap.h"

namespace dravik::cleanup {

/// What a clean-up would do to a collection that it has only read.
struct TShapeChanges {
  TZorShapeList Deleted;
  TZorShapeList Added;

  /// Appends the new shapes to `shapes` and removes the old ones, through `swap`.
  void ApplyTo(TZorShapes& shapes, TShapeSwap& swap) const {
    for (const TShapePtr& shape : Added) swap.Add(shapes, shape);
    swap.Remove(Deleted);
  }
};

}  // namespace dravik::cleanup
