#pragma once

#include "host/kernel/VyNode.h"
#include "host/kernel/ZorShape.h"

namespace dravik::leads {

/// A bevelling shape of class 1 gets no lead, cannot be picked for one and is in no lead's way.
inline bool IsPassedOverBevel(const TZorShape& shape) { return shape.GetIsBeveLingShape() == 1; }

/// The node of the common-line group that cuts the shape; null when there is none or no shape.
inline TNodePtr CoedgeGroupOf(const TShapePtr& shape) {
  TNodePtr node = shape ? shape->GetNode() : nullptr;
  return node && node->IsCoedgeGroup() ? node : nullptr;
}

}  // namespace dravik::leads
