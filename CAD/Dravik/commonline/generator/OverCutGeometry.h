#pragma once

#include <optional>
#include <vector>

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "host/cutpath/OverCutLimits.h"
#include "host/kernel/SegIntervalList.h"

// Where a cut ends on a contour that goes on, a small rest may stay uncut. An over-cut prevents that: the cut runs on
// along the neighbouring curve and comes back the same way. The neighbour is then shortened, so that its own cut
// overlaps the over-cut by the light distance only.

namespace dravik::commonline {

/// One over-cut that has been placed.
struct TOverCutCurve {
  /// From the junction out to the tip and back.
  TCurvePtr OverCutCurve;
  /// From the junction to the tip.
  double OverCutLength = 0;
};

/// An over-cut is looked for by its junction.
inline TRect2D IndexBoxOf(const TOverCutCurve& overCut) { return TRect2D::Around(overCut.OverCutCurve->GetEndPoint()); }

/// A cut that has been extended past a junction.
struct TOverCut {
  /// A new curve: the cut with the over-cut at one end. It may run the other way than before.
  TCurvePtr Extended;
  /// From the junction to the tip.
  TLine2D Line;
  TOverCutCurve Record;
};

/// A new curve of both, with their joints, that starts at the end nearer to the start of `a`. Null when they do not
/// meet within `tol`.
TCurvePtr NewConnectCurve(const TZorCurve& a, const TZorCurve& b, double tol);

/// Extends `curve` along `stretch`, a parameter range at one end of `next` that was measured off as `length`. Neither
/// curve changes. Nothing when the stretch is too short, or does not meet the curve within `joinTol`.
std::optional<TOverCut> MakeOverCut(const TZorCurve& curve, const TZorCurve& next, TSegInterval stretch, double length,
                                    double joinTol, double pointTol = kPointTol);

/// The parameter range that is left of `next` after an over-cut along `stretch`; it may be empty.
TSegInterval RangeAfterOverCut(const TZorCurve& next, TSegInterval stretch, double length, double lightDis);

/// The ends of `rest`, the piece `range` of `next`, that are no ends of `next`.
std::vector<TPoint2D> LightPointsOf(const TZorCurve& rest, const TZorCurve& next, TSegInterval range);

/// The parameters at which `curve` turns back from the over-cut and is at the junction again; nothing when the
/// over-cut is not part of it.
std::optional<TSegInterval> WayBackOf(const TOverCutCurve& overCut, const TZorCurve& curve, double tol = kPointTol);

/// The pieces of a polyline or poly-Bezier between the ways back from its over-cuts, in cutting order, for a machine
/// that travels those with the beam off. The first has the curve's lead-in; the others are fast-pierced.
/// Empty when none of the over-cuts is part of the curve.
TCurveList DivideAtOverCuts(const TZorCurve& curve, const std::vector<TOverCutCurve>& overCuts, double tol = kPointTol);

}  // namespace dravik::commonline
