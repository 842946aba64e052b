#pragma once

#include <vector>

#include "host/geometry/Offset.h"

namespace dravik {

/// The offset that keeps lines, arcs and circles, set up once for any number of curves. A positive distance goes
/// outward, whatever the winding. Join type 0 is the mitre, type 3 the round join.
class TCADOffsetTool {
 public:
  struct TResult {
    /// Longest first. A circle gives a single arc of a full turn.
    std::vector<TLABPolyline> Curves;
    /// The number of curves after the first.
    int FurtherCount = 0;
    /// Clear when the curve was open, and so was offset on one side only.
    bool IsClosedOutline = false;
  };

  /// Beziers are followed within `sampleTol`.
  TCADOffsetTool(double distance, double sampleTol, TOffsetJoin join)
      : FDistance(distance), FOptions{.Join = join, .Tolerance = sampleTol} {}

  TResult CalcOffset(const TLABPolyline& curve) const;

 private:
  double FDistance;
  TOffsetOptions FOptions;
};

}  // namespace dravik
