#pragma once

#include <optional>

#include "host/cutpath/IndexedList.h"
#include "host/kernel/ZorCurve.h"

// Where a point or a piece lies on a curve.

namespace dravik::commonline {

/// The tolerance of the generators' own point tests (mm).
inline constexpr double kPointTol = 0.003;

/// The parameter of `point` on the curve; nothing when it is not on it. A poly-Bezier is judged as below.
std::optional<double> CheckAPtIsOn(const TZorCurve& curve, TPoint2D point, TGeTolerance tol);

/// `tol` applies to the curve's box only: inside that, any point less than 1 mm from the curve is on it.
std::optional<double> CheckZorPolyBezierIsOn(const TZorPolyBezier& curve, TPoint2D point, TGeTolerance tol);

/// The parameter at which `piece` ends on `whole`, a polyline or poly-Bezier that runs along it in its direction.
/// On a poly-Bezier the piece must start at a vertex.
std::optional<double> CheckCurveLocation(const TZorCurve& piece, const TZorCurve& whole, double tol = kPointTol);

/// Whether a cut that follows `piece` goes clockwise round `whole`; nothing when the piece does not lie on it.
std::optional<bool> CheckConnectCurveClockWise(const TZorCurve& piece, const TZorCurve& whole, double tol = kPointTol);

/// Gives that direction to an open polyline or poly-Bezier, which puts its leads on the scrap side. Other curves, and
/// a piece that does not lie on `whole`, stay as they are.
void CalcClockwiseWhenNotClosed(TZorCurve& piece, const TZorCurve& whole, double tol = kPointTol);

/// One of the curves passes within `tol` of the point.
bool IsOnAny(const TCurveList& curves, TPoint2D point, double tol = kPointTol);
bool IsOnAny(const TIndexedCurves& curves, TPoint2D point, double tol = kPointTol);

/// The first end of one of the curves that lies at `point`, else the point itself.
TPoint2D SnapToEnd(TPoint2D point, const TCurveList& curves);

/// The point in the middle of the parameter range.
inline TPoint2D ParamMidPoint(const TZorCurve& curve) { return curve.PointAtParam(curve.EndParam() / 2); }

/// The curve starts or ends at `point`.
inline bool EndsAt(const TZorCurve& curve, TPoint2D point, TGeTolerance tol = DefTol) {
  return curve.GetStartPoint().Equals(point, tol) || curve.GetEndPoint().Equals(point, tol);
}

/// The curve's end lies strictly nearer to `point` than its start.
inline bool EndIsNearer(const TZorCurve& curve, TPoint2D point) {
  return curve.GetEndPoint().DistanceTo(point) < curve.GetStartPoint().DistanceTo(point);
}

/// The line from the curve's start to its end.
inline TLine2D ChordOf(const TZorCurve& curve) { return {curve.GetStartPoint(), curve.GetEndPoint()}; }

}  // namespace dravik::commonline
