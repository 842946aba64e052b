/*
 * Wraps OffsetOutward with the stored distance and options; a contour that collapses gives a
 * FurtherCount of 0, not -1.
 */
#include "host/geometry/OffsetTool.h"

#include <algorithm>

namespace dravik {

TCADOffsetTool::TResult TCADOffsetTool::CalcOffset(const TLABPolyline& curve) const {
  TResult result{.Curves = OffsetOutward(curve, FDistance, FOptions), .IsClosedOutline = curve.IsClosed()};
  result.FurtherCount = std::max(0, CountOf(result.Curves) - 1);
  return result;
}

}  // namespace dravik
