/*
 * Builds the curve between two cuts from the end point and direction of each. ConnectCurve picks
 * among three forms: a single smooth cubic, a poly-Bezier of run-out, bend and run-in, or a
 * polyline through four points. Sizes are read from the shared FlyScanParams() during the call, so
 * the result depends on the set in force at that moment.
 */
#include "CAD/Dravik/flycut/Connectors.h"

#include "CAD/Dravik/flycut/FlyScanParams.h"
#include "CAD/Dravik/flycut/FlyTechnology.h"
#include "host/app/AppSystem.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik::flycut {
namespace {

// This is 60.12°, so a direction exactly 60° off the chord still passes.
constexpr double kMaxSmoothAngle = 0.334 * kPi;
constexpr double kDoublingBackAngle = DegToRad(30);
constexpr double kCollinearDistance = 0.1;
// An angle of about 2.6°. The absolute cosine is compared, so opposite directions count as well.
constexpr double kCollinearCosine = 0.999;
constexpr double kSwerve = 0.5;

/// The control point that belongs to the start of `runOut`: where the perpendicular at a quarter of the chord meets
/// the run-out, and no farther than its end.
std::optional<TPoint2D> CalcSmoothBezierCross(const TLine2D& runOut, TPoint2D otherEnd) {
  const TLine2D chord{runOut.StartPt, otherEnd};
  if (chord.Length() < kMinSmoothGap) return std::nullopt;
  // A turn of 350° is 10° the other way, hence the smaller of the two is tested.
  const double turn = NormalAngle(runOut.Angle() - chord.Angle());
  if (fGreat(std::min(turn, kTwoPi - turn), kMaxSmoothAngle)) return std::nullopt;

  const TPoint2D quarter = chord.EvalPoint(0.25);
  const auto crossing = TLine2D{quarter, quarter + chord.Vector().RotateCcw90()}.Cross(runOut);
  if (!crossing) {
    AppSys().ShowMsg("SmoothBezier Cross Not Fount");
    return std::nullopt;
  }
  // With a chord of 1 mm straight ahead, a run-out of 0.5 mm is met at 0.25 mm. With one of 4 mm
  // the crossing would be at 1 mm, beyond the run-out, so its end is taken.
  return fSmall(runOut.ParamOfPoint(*crossing), 1) ? *crossing : runOut.EndPt;
}

}  // namespace

std::optional<TBezierSegment2D> CreateSmoothBezier(TPoint2D p0, TPoint2D v0, TPoint2D p3, TPoint2D v3) {
  const double length = FlyScanParams().ScanConnectSegLength;
  const auto control1 = CalcSmoothBezierCross({p0, p0 + v0.Stretch(length)}, p3);
  if (!control1) return std::nullopt;
  // The far end is solved as if flown backwards: its line starts at p3 and runs against v3, and
  // the chord leads to p0.
  const auto control2 = CalcSmoothBezierCross({p3, p3 - v3.Stretch(length)}, p0);
  if (!control2) return std::nullopt;
  return TBezierSegment2D{p0, *control1, *control2, p3};
}

double LineTurnDeviation(const TLine2D& first, const TLine2D& second) {
  // Differences of 170° and 190° both give 10°, so it does not matter where the angles wrap.
  return std::abs(std::abs(first.Angle() - second.Angle()) - kPi);
}

bool CanConnectStraight(TPoint2D p0, TPoint2D v0, TPoint2D p3, TPoint2D v3, double length) {
  const double reach = FlyScanParams().BezierControlLength;
  const TPoint2D bendStart = p0 + v0 * length;
  const TPoint2D bendEnd = p3 - v3 * length;
  const TLine2D link{bendStart + v0 * reach, bendEnd - v3 * reach};
  return std::min(LineTurnDeviation({bendStart, link.StartPt}, link), LineTurnDeviation(link, {link.EndPt, bendEnd})) <
         kDoublingBackAngle;
}

TPolyBezierPtr CreateBezierConnector(TPoint2D p0, TPoint2D v0, TPoint2D p3, TPoint2D v3, double length) {
  return CreateBezierConnector({p0, p0 + v0.Stretch(length)}, v0.Normal(), {p3 - v3.Stretch(length), p3}, v3.Normal());
}

TPolyBezierPtr CreateBezierConnector(const TLine2D& runOut, TPoint2D u0, const TLine2D& runIn, TPoint2D u3) {
  const double reach = FlyScanParams().BezierControlLength;
  std::vector segments{TBezierSegment2D::Straight(runOut.StartPt, runOut.EndPt)};
  // The bend joins the straight pieces without a corner only if u0 and u3 point along the run-out
  // and run-in.
  TBezierSegment2D bend{runOut.EndPt, runOut.EndPt + u0 * reach, runIn.StartPt - u3 * reach, runIn.StartPt};

  // With all four points on one line the head would have to stop and reverse.
  if (TLine2D{bend.StartPt, bend.Control1}.DistanceDirect(bend.Control2) < kCollinearDistance &&
      std::abs(u0.DotMul(u3)) > kCollinearCosine) {
    // For points at x = 0, 1, 2 and 3 on the x axis, the middle becomes (1.5, 0.5). The first
    // cubic arrives there from (1, 0.5) and the second leaves towards (1.75, 0.5), so the
    // direction is the same on both sides of the joint.
    const TPoint2D aside = (u0 * kSwerve).RotateCcw90();
    const TPoint2D middle = MidPoint(bend.Control1, bend.Control2) + aside;
    segments.push_back({bend.StartPt, bend.Control1, bend.Control1 + aside, middle});
    bend.StartPt = middle;
    bend.Control1 = MidPoint(bend.Control2 + aside, middle);
  }
  segments.push_back(bend);
  segments.push_back(TBezierSegment2D::Straight(runIn.StartPt, runIn.EndPt));
  return std::make_shared<TZorPolyBezier>(std::move(segments));
}

TPolylinePtr CreatePolylineConnector(TPoint2D p0, TPoint2D v0, TPoint2D p3, TPoint2D v3, double length) {
  return std::make_shared<TZorLwPolyline>(
      std::vector<TZorPolyPoint>{{p0}, {p0 + v0.Stretch(length)}, {p3 - v3.Stretch(length)}, {p3}});
}

TPolyBezierPtr CurveOf(const TBezierSegment2D& segment) {
  return std::make_shared<TZorPolyBezier>(std::vector{segment});
}

TCurvePtr ConnectCurve(const TConnectCurveParams& params) {
  // The names follow the field order, both points before both vectors, whereas the builders take
  // each point with its vector. All four have one type, so a mix-up would still compile.
  const auto& [style, p0, p3, v0, v3] = params;
  const double length = FlyScanParams().ScanConnectSegLength;
  TCurvePtr connector;
  bool keepsLeads = false;
  if (const auto smooth = CreateSmoothBezier(p0, v0, p3, v3)) {
    connector = CurveOf(*smooth);
  } else if (FlyScanParams().ConnectStyle != TFlyScanParams::kPolylineConnectStyle &&
             !CanConnectStraight(p0, v0, p3, v3, length)) {
    connector = CreateBezierConnector(p0, v0, p3, v3, length);
    keepsLeads = true;
  } else {
    connector = CreatePolylineConnector(p0, v0, p3, v3, length);
  }
  connector->AssignStyle(*style);
  if (!keepsLeads) ClearLeadIn(*connector);
  return connector;
}

}  // namespace dravik::flycut
