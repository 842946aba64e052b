#pragma once

#include "CAD/Dravik/commonline/variants/RouteChecker.h"
#include "CAD/Dravik/commonline/variants/SinglePartPathGenerator.h"

namespace dravik::commonline {

/// Checks the single-part walk. Its route is always the package's own, never that of the host's cut-path engine.
class TSinglePartChecker : public TOverCutChecker<TSinglePartPathGenerator> {
 public:
  using TOverCutChecker::TOverCutChecker;
};

}  // namespace dravik::commonline
