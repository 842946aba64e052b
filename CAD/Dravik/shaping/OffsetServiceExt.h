#pragma once

#include "host/kernel/OffsetServiceIntf.h"

namespace dravik::shaping {

/// The offset that keeps the lines and arcs of a closed contour, and a circle a circle. An open curve is sampled.
/// Its main piece is the one that encloses most.
class TCADOffsetServiceExt final : public ICADOffsetService {
 public:
  /// With the switch OffsetDebugDump, the request for a polyline is first written to a file; that may throw EFileError.
  TOffsetResult CalcOffset(const TZorCurve& curve, double distance, double sampleTol, bool roundCorners) override;
  int CalcAllOffsets(const TZorCurve& curve, double distance, double sampleTol, bool roundCorners,
                     TCurveList& offsets) override;
};

}  // namespace dravik::shaping
