#pragma once

#include "host/types/Matrix2D.h"
#include "host/types/Rect2D.h"

namespace dravik::editing {

/// The scaling about `center` that gives `box` the width and height of `size`. A direction in which the box has no
/// extent is left as it is.
inline TMatrix2D ScalingToSize(const TRect2D& box, TPoint2D size, TPoint2D center) {
  constexpr double kLeastExtent = 0.0001;
  const auto factor = [](double target, double extent) { return extent > kLeastExtent ? target / extent : 1.0; };
  return TMatrix2D::Scaling(factor(size.X, box.Width()), factor(size.Y, box.Height()), center);
}

}  // namespace dravik::editing
