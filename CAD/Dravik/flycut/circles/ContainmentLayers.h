#pragma once

#include <unordered_map>

#include "host/kernel/Handles.h"

namespace dravik::flycut {

/// Numbers the layers of a drawing. A layer is the shapes that lie directly inside one contour, or inside none.
class TContainmentLayers {
 public:
  explicit TContainmentLayers(const TZorShapeList& shapes);

  /// Parts `circles`, which are among those shapes, by layer and keeps their order within each. A layer comes after
  /// the layers nested in it; of contours side by side, the larger comes first.
  std::vector<std::vector<TCirclePtr>> SplitByLayer(const std::vector<TCirclePtr>& circles) const;

 private:
  std::unordered_map<const TZorShape*, int> FLayerOf;
};

}  // namespace dravik::flycut
