#pragma once

#include <optional>

#include "host/kernel/Handles.h"
#include "host/types/BezierSegment2D.h"
#include "host/types/Line2D.h"

/// The curves that the head flies along, beam off, from the end of one cut to the start of the next.
///
/// Each leaves `p0` in the direction `v0` and arrives at `p3` in the direction `v3`; `length` is that of its straight
/// run-out and run-in. The other sizes come from FlyScanParams(). The caller marks the result as a fly gap.
namespace dravik::flycut {

/// Across a gap of up to this length (mm) no curve is worth bending.
inline constexpr double kMinSmoothGap = 0.3;

/// One cubic. Nothing when the ends are closer than kMinSmoothGap, or a direction is more than 60° off the chord.
std::optional<TBezierSegment2D> CreateSmoothBezier(TPoint2D p0, TPoint2D v0, TPoint2D p3, TPoint2D v3);

/// How far the turn from one line to the other is from a half turn.
double LineTurnDeviation(const TLine2D& first, const TLine2D& second);

/// A Bezier connector would nearly double back on itself, so the polyline suits better. The directions are used as
/// given, not as unit vectors.
bool CanConnectStraight(TPoint2D p0, TPoint2D v0, TPoint2D p3, TPoint2D v3, double length);

/// Run-out, one cubic, run-in. Ends that face along one line get two cubics, which swerve to the left.
TPolyBezierPtr CreateBezierConnector(TPoint2D p0, TPoint2D v0, TPoint2D p3, TPoint2D v3, double length);

/// The same for a given run-out and run-in, whose unit directions are `u0` and `u3`.
TPolyBezierPtr CreateBezierConnector(const TLine2D& runOut, TPoint2D u0, const TLine2D& runIn, TPoint2D u3);

/// Run-out, one straight line, run-in.
TPolylinePtr CreatePolylineConnector(TPoint2D p0, TPoint2D v0, TPoint2D p3, TPoint2D v3, double length);

/// A poly-Bezier of that one segment.
TPolyBezierPtr CurveOf(const TBezierSegment2D& segment);

struct TConnectCurveParams {
  /// The connector takes its style.
  TShapePtr OriShape;
  TPoint2D PtPrev;
  TPoint2D PtEnd;
  TPoint2D VecPrev;
  TPoint2D VecEnd;
};

/// The first that suits of the smooth Bezier, the Bezier connector and the polyline.
TCurvePtr ConnectCurve(const TConnectCurveParams& params);

}  // namespace dravik::flycut
