#pragma once

#include "host/kernel/Handles.h"
#include "host/types/Line2D.h"

namespace dravik {

/// Finds what is drawn twice. The direction of a curve and the way it is divided into segments do not matter.
struct TZorShapeOverlap {
  /// A curve lies on another when it stays within `tol` of it and runs along it, so one that only carries another on
  /// or crosses it has None, however short it is. Shapes that are no curves can only coincide.
  static TOverlapRelation CheckOverlap(const TZorShape& first, const TZorShape& second, double tol);
  /// For two points, or a point and a curve; None for any other pair.
  static TOverlapRelation CheckPointOverlap(const TZorShape& first, const TZorShape& second, double tol);

  /// A copy of a polyline or poly-Bezier without the stretches on which it retraces itself; null when there are none.
  /// The copy still passes everywhere the source does, in one piece, so the way back out of a spur stays. A curve that
  /// never leaves its start gives a copy without segments.
  static TCurvePtr RemoveSelfOverlap(const TZorCurve& curve, double tol);
};

}  // namespace dravik
