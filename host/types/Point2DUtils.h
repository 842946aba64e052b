#pragma once

#include "host/types/Point2D.h"

namespace dravik::TPoint2DUtils {

/// Orders by x, then by y. It is exact, and so fit for std::sort.
constexpr bool CompareByXY(TPoint2D a, TPoint2D b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; }

}  // namespace dravik::TPoint2DUtils
