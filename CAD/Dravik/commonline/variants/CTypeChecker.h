#pragma once

#include "CAD/Dravik/commonline/variants/CTypePathGenerator.h"
#include "CAD/Dravik/commonline/variants/RouteChecker.h"

namespace dravik::commonline {

/// Judges a C-type route.
class TCTypeChecker : public TRouteChecker<TCTypePathGenerator> {
 public:
  using TRouteChecker::TRouteChecker;
};

}  // namespace dravik::commonline
