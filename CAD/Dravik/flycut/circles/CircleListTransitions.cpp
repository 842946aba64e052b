/*
 * Finds the flight between the cut starts of two circles and decides whether it may be used.
 * CalcConnect tries several shapes in turn, while CalcConnect1 builds one from the tangent and an
 * arc along the target circle. Both put their candidates through IfValid, which looks for
 * crossings first and then at the turns at both ends. Without FCheckValid neither check refuses
 * anything, so the first candidate is taken.
 */
#include "CAD/Dravik/flycut/Connectors.h"
#include "CAD/Dravik/flycut/FlyScanParams.h"
#include "CAD/Dravik/flycut/circles/CircleList.h"
#include "CAD/Dravik/flycut/circles/TransitionLine.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik::flycut {
namespace {

constexpr double kMinTurnRadius = 0.1;
/// A turn is measured between chords of this length (mm).
constexpr double kTurnChord = 0.3;
/// The sharpest turns (radians): while the same axis of the machine leads, and when the other takes over.
constexpr double kMaxTurnOnOneAxis = 1.0;
constexpr double kMaxTurnBetweenAxes = 0.5;

bool IsAlongX(TPoint2D vector) { return fGreat(std::abs(vector.X), std::abs(vector.Y)); }
bool IsAlongY(TPoint2D vector) { return fSmall(std::abs(vector.X), std::abs(vector.Y)); }

bool IsTurnAllowed(TPoint2D before, TPoint2D joint, TPoint2D after) {
  const TPoint2D in = joint - before;
  const TPoint2D out = after - joint;
  // A vector at exactly 45 degrees leads along neither axis and gets the lower limit. A turn of 40
  // degrees (0.70) passes from 0 to 40 degrees, where X leads throughout, but not from 30 to 70,
  // where Y takes over.
  const bool keepsAxis = (IsAlongX(in) && IsAlongX(out)) || (IsAlongY(in) && IsAlongY(out));
  return fSmall(in.AngleBetween(out), keepsAxis ? kMaxTurnOnOneAxis : kMaxTurnBetweenAxes);
}

TPoint2D PointAlong(const TZorCurve& curve, double param, double length) {
  return curve.PointAtParam(curve.ParamAtLength(length, param));
}

TCurvePtr Connector(TPoint2D p0, TPoint2D v0, TPoint2D p3, TPoint2D v3) {
  const double length = FlyScanParams().ScanConnectSegLength;
  if (FlyScanParams().ConnectStyle == TFlyScanParams::kPolylineConnectStyle ||
      CanConnectStraight(p0, v0, p3, v3, length))
    return CreatePolylineConnector(p0, v0, p3, v3, length);
  return CreateBezierConnector(p0, v0, p3, v3, length);
}

}  // namespace

TCurvePtr TCircleList::CalcConnect(const TZorCircle& a, const TZorCircle& b) const {
  const TPoint2D start = a.GetPathStart();
  const TPoint2D end = b.GetPathStart();
  const TPoint2D startDirection = a.TangentAfter(a.PathStartParam());
  const TPoint2D endDirection = b.TangentAfter(b.PathStartParam());
  if (startDirection.Equals(endDirection) && startDirection.Equals((end - start).Normal()))
    return IfValid(a, b, std::make_shared<TZorLine>(start, end));

  if (const auto smooth = CreateSmoothBezier(start, startDirection, end, endDirection)) {
    if (TCurvePtr flight = IfValid(a, b, CurveOf(*smooth))) return flight;
  }

  TTransitionLineFunc arcs;
  arcs.FMinRadius = kMinTurnRadius;
  // The radius halves with each attempt: a circle of radius 8 gives 4, 2, 1 and so on. Only a
  // valid flight or a null candidate ends the loop.
  double radius = a.GetRadius() / 2;
  while (const TCurvePtr candidate = arcs.CalcTransitionLine(start, startDirection, end, endDirection, radius)) {
    if (TCurvePtr flight = IfValid(a, b, candidate)) return flight;
    radius /= 2;
  }
  return IfValid(a, b, Connector(start, startDirection, end, endDirection));
}

TCurvePtr TCircleList::CalcConnect1(const TZorCircle& a, const TZorCircle& b, const TLine2D& line,
                                    const TArc2D& arc) const {
  auto flight = std::make_shared<TZorLwPolyline>();
  flight->AddLine(line.StartPt, line.EndPt);
  flight->AddArc(arc);
  // IfValid receives its own handle, so `flight` still holds the polyline and can be changed
  // below.
  if (!IfValid(a, b, flight)) return nullptr;
  // A turn too slight to count leaves the cut of `a` ending a hair beside the tangent. That step is closed only after
  // the checks, to which a line from there would be a chord through `a`.
  flight->SetPoint(0, a.GetPathStart());
  return flight;
}

TCurvePtr TCircleList::IfValid(const TZorCircle& a, const TZorCircle& b, TCurvePtr flight) const {
  return !CrossWithHoles(flight) && TransLineCamValid(a, b, *flight) ? std::move(flight) : nullptr;
}

bool TCircleList::CrossWithHoles(const TCurvePtr& flight) const {
  return FCheckValid && FHoleRTree.CheckCrossWithHoles(flight, FHoleLimit.value_or(FHoleRTree.Count()));
}

bool TCircleList::TransLineCamValid(const TZorCircle& a, const TZorCircle& b, const TZorCurve& flight) const {
  if (!FCheckValid) return true;
  // A chord of 0.3 has to fit into each of the three curves, so a flight of 0.2 mm is refused.
  // RemoveOverlap leaves only radii above 0.25, with a circumference above 1.57, so among those
  // circles only the flight can fail here.
  if (!fGreat(std::min({a.Length(), b.Length(), flight.Length()}), kTurnChord)) return false;
  // The cut of `a` ends where it began, so a step back from its start gives the last stretch cut
  // before the flight. The second test pairs the end of the flight with the first stretch of `b`.
  return IsTurnAllowed(PointAlong(a, a.PathStartParam(), -kTurnChord), a.GetPathStart(),
                       PointAlong(flight, flight.StartParam(), kTurnChord)) &&
         IsTurnAllowed(PointAlong(flight, flight.EndParam(), -kTurnChord), b.GetPathStart(),
                       PointAlong(b, b.PathStartParam(), kTurnChord));
}

}  // namespace dravik::flycut
