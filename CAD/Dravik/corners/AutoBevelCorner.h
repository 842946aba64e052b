#pragma once

#include "CAD/Dravik/corners/CornerType.h"
#include "host/kernel/Handles.h"

namespace dravik::corners {

/// Treats every corner of a curve in one pass, with a fillet, a concave fillet, a chamfer or a notch. Each corner sees
/// its first leg as the corner before has left it; one that cannot take the treatment stays sharp.
class TAutoBevelCorner {
 public:
  struct TResult {
    /// The tidied copy, with the source's style and technology. Null when the source is too short to have corners.
    TCurvePtr Curve;
    /// At least one corner was treated.
    bool Changed = false;
  };

  /// First drops the source's own vertices that lie within 0.001 mm of their neighbour.
  static TResult RoundPolyByDifType(TZorLwPolyline& polyline, double param1, double param2, TCornerType type);
  static TResult RoundBezierByDifType(const TZorPolyBezier& bezier, double param1, double param2, TCornerType type);
};

}  // namespace dravik::corners
