#pragma once

#include "host/types/Point2D.h"

namespace dravik {

/// Maps drawing coordinates (millimetres, y up) to the screen (pixels, y down) and back.
struct TCADViewport {
  /// Pixels per millimetre.
  double Scale = 10;
  /// The drawing point at the top left of the screen.
  TPoint2D TopLeft;
  /// The drawing point that the user's coordinates are measured from.
  TPoint2D UcsOrigin;

  TPoint2D WcsToScreen(TPoint2D point) const { return TPoint2D{point.X - TopLeft.X, TopLeft.Y - point.Y} * Scale; }
  TPoint2D ScreenToWcs(TPoint2D pixel) const { return TopLeft + TPoint2D{pixel.X, -pixel.Y} / Scale; }
  TPoint2D UcsToWcs(TPoint2D point) const { return UcsOrigin + point; }
};

}  // namespace dravik
