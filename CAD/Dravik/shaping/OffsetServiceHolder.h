#pragma once

#include "host/kernel/OffsetServiceIntf.h"

namespace dravik::shaping {

/// The offset service that the host sees. Its first call chooses an implementation by the switch UseArcOffset, and it
/// keeps that one.
class TCADOffsetServiceHolder final : public ICADOffsetService {
 public:
  TOffsetResult CalcOffset(const TZorCurve& curve, double distance, double sampleTol, bool roundCorners) override {
    return InitService().CalcOffset(curve, distance, sampleTol, roundCorners);
  }
  int CalcAllOffsets(const TZorCurve& curve, double distance, double sampleTol, bool roundCorners,
                     TCurveList& offsets) override {
    return InitService().CalcAllOffsets(curve, distance, sampleTol, roundCorners, offsets);
  }

 private:
  ICADOffsetService& InitService();

  std::unique_ptr<ICADOffsetService> FService;
};

}  // namespace dravik::shaping
