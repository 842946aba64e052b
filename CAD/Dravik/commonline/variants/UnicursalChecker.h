#pragma once

#include "CAD/Dravik/commonline/variants/RouteChecker.h"
#include "CAD/Dravik/commonline/variants/UnicursalPathGenerator.h"

namespace dravik::commonline {

/// The one-stroke generator with a verdict on its route.
class TUnicursalChecker : public TRouteChecker<TUnicursalPathGenerator> {
 public:
  using TRouteChecker::TRouteChecker;
};

}  // namespace dravik::commonline
