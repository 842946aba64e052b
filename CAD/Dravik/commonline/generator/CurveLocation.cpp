/*
 * Finds where points and pieces lie on a curve, and from that the direction in which a cut runs.
 * CheckAPtIsOn supplies the parameters, with a much looser test for poly-Beziers.
 * CheckConnectCurveClockWise compares those of a piece's start, inside and end, and
 * CalcClockwiseWhenNotClosed stores its answer on the piece. CheckCurveLocation does not use them:
 * it measures the piece's length along the whole curve.
 */
#include "CAD/Dravik/commonline/generator/CurveLocation.h"

#include <algorithm>

#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik::commonline {
namespace {

constexpr double kPolyBezierReach = 1.0;
constexpr double kVertexSnap = 1e-8;

/// The parameter on `whole` of a point inside the piece: its middle, or failing that a tenth of its range.
std::optional<double> InnerParamOn(const TZorCurve& whole, const TZorCurve& piece, double tol) {
  // The other fractions are a fallback for a middle that misses the whole by more than the
  // tolerance. With a range of 0 to 4 the tries are 2, 0.4, 0.8 and so on.
  for (const double fraction : {0.5, 0.1, 0.2, 0.3, 0.4, 0.6, 0.7, 0.8, 0.9}) {
    if (const auto param = CheckAPtIsOn(whole, piece.PointAtParam(piece.EndParam() * fraction), tol)) return param;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> CheckAPtIsOn(const TZorCurve& curve, TPoint2D point, TGeTolerance tol) {
  if (const auto* bezier = dynamic_cast<const TZorPolyBezier*>(&curve)) {
    return CheckZorPolyBezierIsOn(*bezier, point, tol);
  }
  const TNearestPoint nearest = curve.GetClosedPointTo(point);
  return nearest.Distance <= tol.EqualPoint ? std::optional(nearest.Param) : std::nullopt;
}

std::optional<double> CheckZorPolyBezierIsOn(const TZorPolyBezier& curve, TPoint2D point, TGeTolerance tol) {
  // With a tolerance of 0.003, a point inside the box and 0.5 mm from the curve is accepted, while
  // one 0.5 mm outside the box is not.
  if (!curve.GetBoundBox().Contains(point, tol.EqualPoint)) return std::nullopt;
  const TNearestPoint nearest = curve.GetClosedPointTo(point);
  return nearest.Distance < kPolyBezierReach ? std::optional(nearest.Param) : std::nullopt;
}

std::optional<double> CheckCurveLocation(const TZorCurve& piece, const TZorCurve& whole, double tol) {
  if (!dynamic_cast<const TZorPolyCurve*>(&whole)) return std::nullopt;
  const bool isPolyline = dynamic_cast<const TZorLwPolyline*>(&whole) != nullptr;
  const double length = piece.Length();
  const TPoint2D start = piece.GetStartPoint();
  // Halfway by length, not by parameter, so that it can be compared with the point at the same
  // length along the whole.
  const TPoint2D middle = piece.PointAtParam(piece.ParamAtLength(length / 2));

  // The whole may pass the start more than once, so every segment there is tried.
  for (const int index : whole.Geometry().SegmentsNear(TRect2D::Around(start, tol))) {
    const TLABSegline& segment = whole.Geometry()[index];
    const TNearestPoint foot = isPolyline ? segment.GetClosedPointTo(start) : TNearestPoint{segment.StartPoint()};
    if (!foot.Point.Equals(start, tol)) continue;
    // Segment index and position within the segment make up the parameter: a foot at 0.25 on
    // segment 3 gives 3.25.
    const double from = index + foot.Param;
    double to = whole.ParamAtLength(length, from);
    // Rounding noise is taken off at a vertex, so that 4.999999999 becomes 5 and not a place just
    // before it.
    if (isPolyline && fEqual(to, std::round(to), kVertexSnap)) to = std::round(to);
    // The end alone is not proof, since another route of the same length could lead to it. The
    // middle has to match too.
    if (whole.PointAtParam(to).Equals(piece.GetEndPoint(), tol) &&
        whole.PointAtParam(whole.ParamAtLength(length / 2, from)).Equals(middle, tol)) {
      return to;
    }
  }
  return std::nullopt;
}

std::optional<bool> CheckConnectCurveClockWise(const TZorCurve& piece, const TZorCurve& whole, double tol) {
  const auto inner = InnerParamOn(whole, piece, tol);
  const auto start = CheckAPtIsOn(whole, piece.GetStartPoint(), tol);
  const auto end = CheckAPtIsOn(whole, piece.GetEndPoint(), tol);
  if (!inner || !start || !end) return std::nullopt;

  // An end on the seam has no parameter to compare, and a piece across the seam has them in the wrong order.
  const TPoint2D seam = whole.GetStartPoint();
  bool runsAlong = false;
  if (seam.Equals(piece.GetStartPoint(), tol)) {
    runsAlong = *inner <= *end;
  } else if (seam.Equals(piece.GetEndPoint(), tol)) {
    runsAlong = *start <= *inner;
  } else {
    // Crossing the seam turns the comparison round. On a range of 0 to 10, a piece from 8 through
    // the seam to 2 has its start above its end but lies on the seam, so it runs along; from 2
    // through the seam to 8 it runs against.
    runsAlong = (*start <= *end) != piece.IsOn(seam);
  }
  // Along a clockwise curve or against a counter-clockwise one, the cut goes clockwise.
  return runsAlong == whole.IsClockwise();
}

void CalcClockwiseWhenNotClosed(TZorCurve& piece, const TZorCurve& whole, double tol) {
  auto* poly = dynamic_cast<TZorPolyCurve*>(&piece);
  if (!poly || poly->GetIsClosed()) return;
  if (const auto clockwise = CheckConnectCurveClockWise(piece, whole, tol)) poly->SetGivenDirection(*clockwise);
}

bool IsOnAny(const TCurveList& curves, TPoint2D point, double tol) {
  return std::ranges::any_of(curves, [&](const TCurvePtr& curve) { return curve->IsOn(point, tol); });
}

bool IsOnAny(const TIndexedCurves& curves, TPoint2D point, double tol) {
  return IsOnAny(curves.Near(point, tol), point, tol);
}

// Returns the curve's own coordinates, so that what is built from them meets that end exactly. The
// end is tried before the start of the same curve.
TPoint2D SnapToEnd(TPoint2D point, const TCurveList& curves) {
  for (const TCurvePtr& curve : curves) {
    if (curve->GetEndPoint().Equals(point, kPointTol)) return curve->GetEndPoint();
    if (curve->GetStartPoint().Equals(point, kPointTol)) return curve->GetStartPoint();
  }
  return point;
}

}  // namespace dravik::commonline
