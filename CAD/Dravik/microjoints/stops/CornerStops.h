#pragma once

#include "host/kernel/Handles.h"
#include "host/kernel/Technology.h"

namespace dravik::microjoints {

/// A stop point for each vertex whose interior angle is at most `maxAngle`. The cut start needs none: the head stands
/// still there anyway.
TZorMiconList CornerStops(const TZorCurve& curve, double maxAngle);

}  // namespace dravik::microjoints
