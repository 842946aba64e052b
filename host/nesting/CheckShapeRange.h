#pragma once

#include "host/types/Rect2D.h"

namespace dravik {

/// Sorts parts into size classes by their boxes.
struct TCheckShapeRange {
  /// A maximum of this or more is no limit at all.
  static constexpr double kUnlimited = 99999;

  /// The width of `box` lies between the X of the two sizes and its height between their Y, bounds included.
  /// `swapAxes` exchanges width and height, for a sheet that lies turned on the machine.
  static bool InRange2(const TRect2D& box, TPoint2D minSize, TPoint2D maxSize, bool swapAxes);
};

}  // namespace dravik
