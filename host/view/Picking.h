#pragma once

#include "host/kernel/Handles.h"
#include "host/types/Point2D.h"

namespace dravik {

class TCADView;

/// The shape is live, and its channel in the view's portion is shown and not locked.
bool CanSelect(const TCADView& view, const TZorShape& shape);

/// In pixels, from a screen position to what the shape draws.
double ScreenDistance(const TCADView& view, const TZorShape& shape, TPoint2D screenPoint);

/// The shape is drawn through the very pixel.
bool HitInPart(const TCADView& view, const TZorShape& shape, TPoint2D screenPoint);

}  // namespace dravik
