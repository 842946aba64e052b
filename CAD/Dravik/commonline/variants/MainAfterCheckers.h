#pragma once

#include "CAD/Dravik/commonline/variants/RouteChecker.h"
#include "CAD/Dravik/commonline/variants/SinglePathWithMainAfter.h"

namespace dravik::commonline {

/// Checks the route of TSinglePathWithMainAfter.
class TSingleMainAfterChecker : public TOverCutChecker<TSinglePathWithMainAfter> {
 public:
  using TOverCutChecker::TOverCutChecker;
};

/// The same under a second name: its route is not that of TLadderPath.
class TLadderPathChecher : public TOverCutChecker<TSinglePathWithMainAfter> {
 public:
  using TOverCutChecker::TOverCutChecker;
};

}  // namespace dravik::commonline
