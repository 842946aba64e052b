#pragma once

#include "host/kernel/Handles.h"

namespace dravik::flycut {

/// The circle that a closed polyline or poly-Bezier is within `tol` (mm), or null. It lies on the source's tool
/// path, and takes only its port.
TCirclePtr CreateFuzzyCircle(const TShapePtr& shape, double tol);

}  // namespace dravik::flycut
