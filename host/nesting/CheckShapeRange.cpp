/*
 * Tests both sides of a box against a range, using the project's own comparison helpers at the
 * bounds.
 */
#include "host/nesting/CheckShapeRange.h"

namespace dravik {

bool TCheckShapeRange::InRange2(const TRect2D& box, TPoint2D minSize, TPoint2D maxSize, bool swapAxes) {
  const auto fits = [](double size, double min, double max) {
    // From 99999 upward the upper test is skipped, so a side of 120000 passes, while the minimum
    // still holds.
    return !fSmall(size, min) && (max >= kUnlimited || !fGreat(size, max));
  };
  const TPoint2D size = swapAxes ? TPoint2D{box.Height(), box.Width()} : TPoint2D{box.Width(), box.Height()};
  return fits(size.X, minSize.X, maxSize.X) && fits(size.Y, minSize.Y, maxSize.Y);
}

}  // namespace dravik
