#pragma once

#include "CAD/Dravik/commonline/variants/CTypePathGenerator.h"
#include "CAD/Dravik/commonline/variants/RouteChecker.h"

namespace dravik::commonline {

/// Judges a C-type route. It counts two gaps for each piece that has any, trials included.
class TCTypeChecker : public TGapChecker<TCTypePathGenerator> {
 public:
  using TGapChecker::TGapChecker;

 protected:
  void Hook() override { FGapNums += 2; }
};

}  // namespace dravik::commonline
