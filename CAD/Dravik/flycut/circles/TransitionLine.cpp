/*
 * Finds a drivable way between two points with given directions by building several candidates and
 * keeping the shortest. The public method repeats the search with a shrinking radius when a lower
 * bound is set. Each search stores its input in the fields that both builders read, so the
 * builders may only run after that step. One builder joins two turning circles by an arc, a line
 * and an arc; the other rounds the corner of two lines. Both write their pieces through one
 * helper, which merges points that coincide.
 */
#include "CAD/Dravik/flycut/circles/TransitionLine.h"

#include <algorithm>

#include "CAD/Dravik/flycut/circles/CircleConnection.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::flycut {
namespace {

// With a radius of 10 and a bound of 5, the radii tried are 10, 8, 6.4 and 5.12; the next, 4.096,
// ends the search.
constexpr double kShrinkFactor = 0.8;
/// How far (mm) from either end a corner is looked for.
constexpr double kCornerReach = 50000;

TLine2D LineThrough(TPoint2D point, TPoint2D direction) {
  return {point - direction * kCornerReach, point + direction * kCornerReach};
}

/// Null without a curve, and when one of them has collapsed to a point.
TPolylinePtr ShortestOf(const std::vector<TPolylinePtr>& curves) {
  TPolylinePtr shortest;
  for (const TPolylinePtr& curve : curves) {
    if (!curve) continue;
    // A single vertex means that all pieces of that way merged into one point. This ends the whole
    // choice with null, even if longer curves are in the list.
    if (curve->GetPointCount() == 1) return nullptr;
    // The comparison is strict, so of equally long curves the earlier one stays.
    if (!shortest || curve->Length() < shortest->Length()) shortest = curve;
  }
  return shortest;
}

}  // namespace

struct TTransitionLineFunc::TTurningCircle {
  /// The circle that a head at `point` turns on.
  static TTurningCircle At(TPoint2D point, TPoint2D direction, double radius, bool clockwise) {
    // The centre lies square to the direction of travel, to its left when turning
    // counter-clockwise. From (0, 0) heading along +X with radius 10 it is (0, 10), or (0, -10)
    // for clockwise.
    return {point + direction.RotateCcw90().Stretch(clockwise ? -radius : radius), clockwise};
  }

  double Sense() const { return IsClockwise ? -1 : 1; }
  double AngleOf(TPoint2D point) const { return (point - Center).Angle(); }
  double Sweep(double from, double to) const { return Sense() * CalcTurnAngle(from, to, IsClockwise); }

  TPoint2D Center;
  bool IsClockwise = false;
};

TPolylinePtr TTransitionLineFunc::CalcTransitionLine(TPoint2D p0, TPoint2D v0, TPoint2D p1, TPoint2D v1,
                                                     double& radius) {
  if (FMinRadius <= 0) return InternalCalcTransitionLine(p0, v0, p1, v1, radius);
  // The caller's `radius` is changed in place: on success it holds the radius of the returned
  // curve, on failure a value at or below the bound. The bound itself is not tried.
  while (radius > FMinRadius) {
    if (TPolylinePtr curve = InternalCalcTransitionLine(p0, v0, p1, v1, radius)) return curve;
    radius *= kShrinkFactor;
  }
  return nullptr;
}

TPolylinePtr TTransitionLineFunc::InternalCalcTransitionLine(TPoint2D p0, TPoint2D v0, TPoint2D p1, TPoint2D v1,
                                                             double radius) {
  FStartPt = p0;
  FStartVec = v0;
  FEndPt = p1;
  FEndVec = v1;
  FRadius = radius;
  if (radius < 0 || (p0.Equals(p1, FTol) && v0.AngleBetween(v1) < FSamePtAng)) return nullptr;

  std::vector<std::pair<TTurningCircle, TTurningCircle>> pairs;
  for (const bool startsClockwise : {false, true}) {
    for (const bool endsClockwise : {false, true}) {
      pairs.emplace_back(TTurningCircle::At(p0, v0, radius, startsClockwise),
                         TTurningCircle::At(p1, v1, radius, endsClockwise));
    }
  }
  // Pairs with close centres come first, and pairs at equal distance keep the order in which they
  // were made. That settles which of several equally short ways is returned.
  std::ranges::stable_sort(pairs, {},
                           [](const auto& pair) { return pair.first.Center.DistanceTo(pair.second.Center); });

  std::vector<TPolylinePtr> attempts;
  attempts.reserve(pairs.size() + 1);
  for (const auto& [first, last] : pairs) attempts.push_back(InternalCalc(first, last));
  attempts.push_back(InternalCalc());
  return ShortestOf(attempts);
}

TPolylinePtr TTransitionLineFunc::InternalCalc(const TTurningCircle& first, const TTurningCircle& last) const {
  const double distance = first.Center.DistanceTo(last.Center);
  const bool isSShaped = first.IsClockwise != last.IsClockwise;
  // Circles that turn in opposite senses have a crossing tangent only if their centres are at
  // least two radii apart; nearer than that, the arc cosine below has no value. The test for zero
  // covers a zero radius, which would otherwise divide zero by zero.
  if (isSShaped && (2 * FRadius > distance || distance == 0)) return nullptr;

  auto curve = std::make_shared<TZorLwPolyline>();
  // Both ends lie on one circle, so a single arc joins them. The line of the centres has no usable
  // direction here.
  if (!isSShaped && distance < FTol.EqualVector) {
    const double sweep = first.Sweep(first.AngleOf(FStartPt), first.AngleOf(FEndPt));
    AddToPolyline(*curve, FStartPt, FEndPt, sweep);
    return std::abs(sweep) > FMaxAng ? nullptr : curve;
  }

  // The angle between the line of the centres and the radii to the common tangent.
  const double aside = isSShaped ? std::acos(2 * FRadius / distance) : kHalfPi;
  // Two counter-clockwise circles of radius 10 at (0, 0) and (30, 0) give -90° and 270°, so the
  // line runs from (0, -10) to (30, -10). If the last one is clockwise and at (40, 0), `aside` is
  // acos(20 / 40) = 60° and the angles are -60° and 120°.
  const double leaveAngle = first.AngleOf(last.Center) - first.Sense() * aside;
  const double enterAngle = last.AngleOf(first.Center) + last.Sense() * aside;
  const double firstSweep = first.Sweep(first.AngleOf(FStartPt), leaveAngle);
  const double lastSweep = last.Sweep(enterAngle, last.AngleOf(FEndPt));
  if (std::abs(firstSweep) + std::abs(lastSweep) > FMaxAng) return nullptr;

  const TPoint2D leave = first.Center + TPoint2D::Polar(FRadius, leaveAngle);
  const TPoint2D enter = last.Center + TPoint2D::Polar(FRadius, enterAngle);
  AddToPolyline(*curve, FStartPt, leave, firstSweep);
  AddToPolyline(*curve, leave, enter, 0);
  AddToPolyline(*curve, enter, FEndPt, lastSweep);
  return curve;
}

TPolylinePtr TTransitionLineFunc::InternalCalc() const {
  const TPoint2D before = FStartVec.Normal();
  const TPoint2D after = FEndVec.Normal();
  const double turn = before.AngleBetween(after);
  // Equal directions give parallel lines, which have no single corner to round.
  if (before.Equals(after, FTol.EqualVector) || turn > std::min(kHalfPi, FMaxAng)) return nullptr;
  const auto corner = LineThrough(FStartPt, before).Intersect(LineThrough(FEndPt, after));
  if (!corner) return nullptr;

  // The distance from the corner to where the arc touches each line: radius 10 and a turn of 90°
  // give 10 * tan(45°) = 10.
  const double setback = FRadius * std::tan(turn / 2);
  const TPoint2D arcStart = *corner - before * setback;
  const TPoint2D arcEnd = *corner + after * setback;
  // The head may not back up to reach the arc, nor overshoot the end. A run without length passes,
  // as it has no direction to compare.
  const auto runsForward = [&](TPoint2D from, TPoint2D to, TPoint2D direction) {
    return from.Equals(to, FTol) || (to - from).Normal().Equals(direction, FTol);
  };
  if (!runsForward(FStartPt, arcStart, FStartVec) || !runsForward(arcEnd, FEndPt, FEndVec)) return nullptr;

  auto curve = std::make_shared<TZorLwPolyline>();
  AddToPolyline(*curve, FStartPt, arcStart, 0);
  AddToPolyline(*curve, arcStart, arcEnd, std::copysign(turn, before.CrossMul(after)));
  AddToPolyline(*curve, arcEnd, FEndPt, 0);
  return curve;
}

void TTransitionLineFunc::AddToPolyline(TZorLwPolyline& polyline, TPoint2D from, TPoint2D to, double sweep) const {
  // The bulge of a vertex shapes the piece that leaves it. Each piece ends in a vertex with bulge
  // 0, and the next piece, starting at the same point, overwrites that value instead of adding a
  // second vertex.
  const auto goTo = [&](TPoint2D point, double bulge) {
    if (polyline.GetPointCount() > 0 && polyline.GetEndPoint().Equals(point, FTol)) {
      polyline.SetBulge(polyline.GetPointCount() - 1, bulge);
    } else {
      polyline.AddPoint(point, bulge);
    }
  };
  // A polyline bulge is the tangent of a quarter of the swept angle: a quarter circle gives
  // tan(22.5°), about 0.414, and a straight piece gives 0.
  goTo(from, std::tan(sweep / 4));
  goTo(to, 0);
}

}  // namespace dravik::flycut
