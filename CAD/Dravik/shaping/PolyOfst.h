#pragma once

#include "host/kernel/OffsetServiceIntf.h"

namespace dravik::shaping {

/// The offset that samples the curve first, and gives polylines of straight segments. Its main piece is the longest
/// that is plausible.
class TCADOffsetService final : public ICADOffsetService {
 public:
  TOffsetResult CalcOffset(const TZorCurve& curve, double distance, double sampleTol, bool roundCorners) override;
  int CalcAllOffsets(const TZorCurve& curve, double distance, double sampleTol, bool roundCorners,
                     TCurveList& offsets) override;
};

}  // namespace dravik::shaping
