#pragma once

#include "host/kernel/Handles.h"

namespace dravik::leads {

struct TLeadOptimizer {
  /// Shortens the straight, perpendicular leads of a round hole so that they reach no further than its centre.
  /// Any other curve stays as it is.
  static void OptimizeCircle(TZorCurve& curve);
};

}  // namespace dravik::leads
