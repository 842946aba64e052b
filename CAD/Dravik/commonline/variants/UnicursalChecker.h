#pragma once

#include "CAD/Dravik/commonline/variants/RouteChecker.h"
#include "CAD/Dravik/commonline/variants/UnicursalPathGenerator.h"

namespace dravik::commonline {

/// The one-stroke generator with a verdict on its route. With over-cuts on the iso parts, the route is longer by them
/// and by their light segments, as a part-by-part route is.
class TUnicursalChecker : public TGapChecker<TUnicursalPathGenerator> {
 public:
  using TGapChecker::TGapChecker;

 protected:
  /// The over-cut placement reports each over-cut here as well, just after it has recorded it; the other calls are
  /// gaps.
  void Hook() override {
    if (FOverCurEndPosList.Count() > FOverCutNums) {
      FOverCutNums = FOverCurEndPosList.Count();
      FOverCutDis += FParam.Cuts.FOverCutLength;
      return;
    }
    FGapNums += FParam.Cuts.FIsTwoTermGap ? 2 : 1;
  }
  void Hook2() override { FLightCutDis += FParam.Cuts.FLightDis; }
  double IntendedExcess() const override {
    return FLightCutDis - FTakenLightDis + (FParam.Cuts.FCloseLight ? 0 : FOverCutDis);
  }

 private:
  int FOverCutNums = 0;
  double FOverCutDis = 0;
  double FLightCutDis = 0;
};

}  // namespace dravik::commonline
