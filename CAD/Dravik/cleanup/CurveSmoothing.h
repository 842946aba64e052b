#pragma once

#include "host/kernel/Handles.h"

namespace dravik::cleanup {

/// The circle, without a style, that a closed polyline follows within `tolerance`; null for any other shape.
TCirclePtr FitCircleToPolyline(const TZorShape& shape, double tolerance);

/// That circle or else the smooth curve, in the style of `curve`; null when the curve is best left as it is.
TCurvePtr SmoothReplacement(const TZorCurve& curve, double tolerance);

}  // namespace dravik::cleanup
