/*
 * Builds circles and arcs from points, angles, bulges or radii, and works out their bounds,
 * nearest points and contacts. An arc is kept as a centre, a radius, a start angle and a signed
 * sweep, negative for clockwise, and a param of 0 to 1 runs along that sweep. Contacts all come
 * from CrossSegments and are then reduced to points or to a relation.
 */
#include "host/types/Arc2D.h"

#include <array>

#include "host/types/Crossings.h"

namespace dravik {
namespace {

constexpr double kCollinearSine = 1e-12;

std::vector<TPoint2D> PointsOf(const TCrossings& shared) {
  std::vector<TPoint2D> points;
  for (const TCrossing& crossing : shared.Points) points.push_back(crossing.Point);
  return points;
}

TCircleContact CircleContactOf(const TCrossings& shared) {
  // Overlaps go first, since circles that coincide have no separate points to count.
  if (!shared.Overlaps.empty()) return {TCircleRelation::Coincident, {}};
  if (shared.Points.empty()) return {};
  return {shared.Points.size() == 1 ? TCircleRelation::Tangent : TCircleRelation::Secant, PointsOf(shared)};
}

}  // namespace

std::optional<TCircle2D> TCircle2D::Through(TPoint2D a, TPoint2D b, TPoint2D c) {
  const TPoint2D toB = b - a;
  const TPoint2D toC = c - a;
  const double area = toB.CrossMul(toC);
  // Relative to both lengths, the test does not depend on scale. Written as a negation, it also
  // turns away NaN and coinciding points, where 0 > 0 fails.
  if (!(std::abs(area) > kCollinearSine * toB.Length() * toC.Length())) return std::nullopt;
  // For (0,0), (2,0) and (0,2) the area is 4 and the centre (8,8) / 8 = (1,1). The sign of the
  // area makes up for the order of the points.
  const TPoint2D toCenter = (toB * toC.SquaredLength() - toC * toB.SquaredLength()).RotateCcw90() / (2 * area);
  return TCircle2D{a + toCenter, toCenter.Length()};
}

TCircleContact TCircle2D::Intersect(const TCircle2D& other, double tol) const {
  return CircleContactOf(CrossSegments(*this, other, tol));
}

TCircleContact TCircle2D::Intersect(const TLine2D& line, double tol) const {
  const TPoint2D foot = line.Project(Center);
  // A line meets the circle within one radius of the foot, so two radii each way cover every
  // crossing.
  return CircleContactOf(CrossSegments(
      TLine2D{foot - line.Vector().Stretch(2 * Radius), foot + line.Vector().Stretch(2 * Radius)}, *this, tol));
}

TArc2D TArc2D::CreateAngle(TPoint2D center, double radius, double startAngle, double endAngle, bool counterClockwise) {
  const double turn = counterClockwise ? endAngle - startAngle : startAngle - endAngle;
  // A full turn is picked out before the fitting, so that it stays a full circle and does not
  // shrink to nothing.
  const double sweep = fEqual(turn, kTwoPi, 1e-12) ? kTwoPi : FitRadian(turn);
  return {center, radius, startAngle, counterClockwise ? sweep : -sweep};
}

// The radius comes from `start` alone; `end` gives only a direction, so the arc may stop short of
// it or beyond it.
TArc2D TArc2D::CreateCenter(TPoint2D center, TPoint2D start, TPoint2D end, bool counterClockwise) {
  const TPoint2D from = start - center;
  const TPoint2D to = end - center;
  return {center, from.Length(), from.Angle(), counterClockwise ? to.AngleFrom(from) : -from.AngleFrom(to)};
}

// The bulge is the tangent of a quarter of the sweep and must not be 0. From (0,0) to (2,0), a
// bulge of 0.5 puts the centre at (1, 0.75) with radius 1.25.
TArc2D TArc2D::CreateBulge(TPoint2D start, TPoint2D end, double bulge) {
  const TPoint2D chord = end - start;
  const TPoint2D toCenter = chord / 2 + chord.RotateCcw90() * ((1 / bulge - bulge) / 4);
  return {start + toCenter, toCenter.Length(), (-toCenter).Angle(), 4 * std::atan(bulge)};
}

TArc2D TArc2D::CreateRadius(TPoint2D start, TPoint2D end, double radius, bool counterClockwise) {
  const double halfChord = start.DistanceTo(end) / 2;
  if (halfChord == 0) return {start, 0, 0, 0};
  // A radius too small to span the chord gives the half circle.
  const double minor = 2 * std::asin(std::min(1.0, halfChord / std::abs(radius)));
  // A negative radius asks for the larger arc. For ends 2 apart, 1.25 leads to a bulge of 0.5 and
  // -1.25 to one of 2, with the centre across the chord.
  const double sweep = radius < 0 ? kTwoPi - minor : minor;
  return CreateBulge(start, end, std::tan((counterClockwise ? sweep : -sweep) / 4));
}

TRect2D TArc2D::GetBoundBox() const {
  constexpr std::array<TPoint2D, 4> kAxes{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
  TRect2D box = TRect2D::CreateNormalize(StartPoint(), EndPoint());
  const double lowest = FitRadian(std::min(StartAngle, EndAngle()));
  // Two turns of axes are tried because the arc may run past a full turn: from 270 degrees over
  // 180, it meets quarters 3, 4 and 5.
  for (int quarter = 0; quarter < 8; ++quarter) {
    const double turn = quarter * kHalfPi - lowest;
    if (turn >= 0 && turn <= std::abs(SweepAngle)) box.Extend(Center + kAxes[quarter % 4] * Radius);
  }
  return box;
}

TPoint2D TArc2D::TangentVector(double param) const {
  return TPoint2D::Polar(IsClockwise() ? -1 : 1, StartAngle + SweepAngle * param).RotateCcw90();
}

double TArc2D::ParamOfPoint(TPoint2D point) const {
  const double sweep = std::abs(SweepAngle);
  if (sweep == 0) return 0;
  const double angle = (point - Center).Angle();
  const double turn = FitRadian(IsClockwise() ? StartAngle - angle : angle - StartAngle);
  // A point off the arc is counted from the nearer end. On a quarter arc from 0 degrees, 100
  // degrees gives 1.11 and 350 gives -0.11.
  return (turn - sweep > kTwoPi - turn ? turn - kTwoPi : turn) / sweep;
}

TNearestPoint TArc2D::GetClosedPointTo(TPoint2D point) const {
  const double param = std::clamp(ParamOfPoint(point), 0.0, 1.0);
  // The centre has no direction to stretch, and beyond the ends the nearest point is the end
  // itself.
  const TPoint2D foot =
      param > 0 && param < 1 && point != Center ? Center + (point - Center).Stretch(Radius) : EvalPoint(param);
  return {foot, param, foot.DistanceTo(point)};
}

std::vector<TPoint2D> TArc2D::Intersect(const TArc2D& other, double tol) const {
  return PointsOf(CrossSegments(*this, other, tol));
}

std::vector<TPoint2D> TArc2D::CrossWithSegline(const TLine2D& segment, double tol) const {
  return PointsOf(CrossSegments(*this, segment, tol));
}

TOverlapRelation CheckArcRelation(TArc2D& arcA, const TArc2D& arcB, double tol, bool startOnly) {
  const std::vector<TOverlap> overlaps = CrossSegments(arcA, arcB, tol).Overlaps;
  if (overlaps.empty()) return TOverlapRelation::None;

  // What the overlaps leave of the first arc, and how much they take of the second.
  double from = 0;
  double to = 1;
  double shareOfB = 0;
  for (const TOverlap& overlap : overlaps) {
    // An overlap that touches the uncovered front moves `from` up, one that reaches the end pulls
    // `to` back, and one in the middle changes neither.
    if ((overlap.From.ParamA - from) * arcA.Length() <= tol) {
      from = overlap.To.ParamA;
    } else if ((1 - overlap.To.ParamA) * arcA.Length() <= tol) {
      to = overlap.From.ParamA;
    }
    // The second arc may run the other way, which makes the difference negative.
    shareOfB += std::abs(overlap.To.ParamB - overlap.From.ParamB);
  }
  const bool isAOnB = (to - from) * arcA.Length() <= tol;
  const bool isBOnA = (1 - shareOfB) * arcB.Length() <= tol;
  if (isAOnB) return isBOnA ? TOverlapRelation::Coincide : TOverlapRelation::FirstOnSecond;
  if (isBOnA) return TOverlapRelation::SecondOnFirst;

  // This follows the tests for full cover, which count both ends.
  if (startOnly) to = 1;
  // The exact comparison works because both keep their initial values unless trimmed. The first
  // arc is changed only past this point.
  if (from == 0 && to == 1) return TOverlapRelation::None;
  arcA = arcA.Sub(from, to);
  return TOverlapRelation::Partial;
}

}  // namespace dravik
