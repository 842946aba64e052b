#pragma once

#include "CAD/Dravik/commonline/variants/RouteChecker.h"
#include "CAD/Dravik/commonline/variants/UnicursalPathGenerator.h"

namespace dravik::commonline {

/// The one-stroke generator with a verdict on its route.
class TUnicursalChecker : public TGapChecker<TUnicursalPathGenerator> {
 public:
  using TGapChecker::TGapChecker;

 protected:
  void Hook() override { FGapNums += FParam.Cuts.FIsTwoTermGap ? 2 : 1; }
};

}  // namespace dravik::commonline
