#pragma once

#include "host/kernel/ZorPolyCurve.h"

/// Removing redundant vertices. All of these keep the technology, with the cut start and the joints at their points,
/// and keep a spike that runs out and back, which is how an over-cut is drawn.

namespace dravik {

/// A copy of a polyline or poly-Bezier without its segments of up to `tol`; it has no segments at all when none is
/// longer. Null when there is nothing to remove, and for other curves.
TCurvePtr RemoveCompressPoint(const TZorCurve& curve, double tol);

/// Drops the segments of up to `tol`, and answers whether there were any.
bool RemoveZeroLengthSeg(TZorPolyCurve& curve, double tol = kDefaultEpsilon);

/// Merges the straight segments that carry each other on within `tol`, also across the seam of a closed curve (which
/// then moves to a corner), and answers whether there were any.
bool RemoveColinear(TZorPolyCurve& curve, double tol);

/// Tidies a polyline that was joined from pieces: drops repeated vertices, and closes it when its ends meet.
void CheckNosetoTail(TZorLwPolyline& polyline);

}  // namespace dravik
