// The corners between two straight legs. Each is solved in lines and arcs; its poly-Bezier form converts the result.

#include "CAD/Dravik/corners/CornerSolvers.h"
#include "host/types/MathUtils.h"

namespace dravik::corners {
namespace {

// In radians, about 0.11 degrees to either side of a right angle.
constexpr double kRightAngleTolerance = 0.002;
/// Legs that are nearer to parallel would cross too far away to have been one corner.
constexpr double kLeastRestoredAngle = DegToRad(10);
constexpr double kMostRestoredAngle = DegToRad(170);

/// Two straight legs, seen from the corner between them.
struct TLegs {
  // The points follow the direction of travel: the incoming leg runs from Start to Corner, the
  // outgoing one from Corner to End.
  TPoint2D Start;
  TPoint2D Corner;
  TPoint2D End;

  // Both vectors point away from the corner, so the angle between them is the one enclosed by the
  // legs and not the change of direction.
  TPoint2D Back() const { return Start - Corner; }
  TPoint2D Ahead() const { return End - Corner; }
  /// The interior angle where the contour turns left, 2π less that where it turns right.
  double Angle() const { return Back().AngleFrom(Ahead()); }
  // An angle of π is a straight run. A fold-back can come out near 0 or near 2π, so both ends of
  // the range are tested.
  bool IsStraightOrFolded() const { return fEqual(Angle(), 0) || fEqual(Angle(), kPi) || fEqual(Angle(), kTwoPi); }

  /// The point at `distance` from the corner on the leg that ends at `far`, which may be used up.
  std::optional<TPoint2D> PointToward(TPoint2D far, double distance) const {
    const double length = far.DistanceTo(Corner);
    // The negated comparison also turns down a distance that is not a number.
    if (!(distance >= 0) || fEqual(length, 0) || fGreat(distance, length)) return std::nullopt;
    // A leg that is used up gets its far end back exactly, so no tiny remainder is left by
    // rounding.
    return fEqual(distance, length) ? far : Corner + (far - Corner).Stretch(distance);
  }

  /// The legs shortened by the two distances, with a straight gap between them.
  std::optional<TPolyCorner> CutBack(double distanceIn, double distanceOut) const {
    // Fails when either leg is too short. The angle is not looked at, so callers must rule out the
    // corners they cannot treat. They then bend the single gap segment or replace it.
    const auto first = PointToward(Start, distanceIn);
    const auto second = PointToward(End, distanceOut);
    if (!first || !second) return std::nullopt;
    return TPolyCorner{{Start, *first}, {{*first, *second}}, {*second, End}};
  }
};

// Keeps only the end points, so it fits a cubic only after that has been found straight.
TZorLwPolySegment AsPolySegment(const TBezierSegment2D& segment) { return {segment.StartPt, segment.EndPt}; }

/// Runs a polyline solver on the chords of two straight cubics.
template <class TSolver>
std::optional<TBezierCorner> OnChords(const TBezierSegment2D& seg1, const TBezierSegment2D& seg2, TSolver solve) {
  if (!IsStraight(seg1) || !IsStraight(seg2)) return std::nullopt;
  const std::optional<TPolyCorner> solved = solve(AsPolySegment(seg1), AsPolySegment(seg2));
  if (!solved) return std::nullopt;
  TBezierCorner corner{TBezierSegment2D::Straight(solved->SegIn.StartPt, solved->SegIn.EndPt),
                       {},
                       TBezierSegment2D::Straight(solved->SegOut.StartPt, solved->SegOut.EndPt)};
  // One arc may become several cubics, so the gap can hold more pieces than the polyline solution;
  // their order is kept.
  for (const TZorLwPolySegment& piece : solved->Gap) {
    for (const TBezierSegment2D& cubic : piece.ToSegline().ToBeziers()) corner.Gap.push_back(cubic);
  }
  return corner;
}

bool AreLines(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2) { return seg1.IsLine() && seg2.IsLine(); }

}  // namespace

// Reversing a leg does not change a right angle, so callers may pass vectors along the travel or
// away from the corner.
bool IsRightAngle(TPoint2D firstLeg, TPoint2D secondLeg) {
  return fEqual(firstLeg.AngleBetween(secondLeg), kHalfPi, kRightAngleTolerance);
}

// Fillet

std::optional<TPolyCorner> TRoundCorner::CornerLineLine(const TLine2D& line1, const TLine2D& line2, double radius) {
  // The corner is the end of the first line; the start of the second is not read and is expected
  // to coincide with it.
  const TLegs legs{line1.StartPt, line1.EndPt, line2.EndPt};
  if (legs.IsStraightOrFolded()) return std::nullopt;
  // The arc touches each leg at radius / tan(angle / 2) from the corner: radius 5 gives 5 at 90
  // degrees and about 8.66 at 60. At a right turn the tangent is negative, hence the absolute
  // value.
  const double tangentDistance = radius / std::abs(std::tan(legs.Angle() / 2));
  auto corner = legs.CutBack(tangentDistance, tangentDistance);
  // A bulge is the tangent of a quarter of the arc's sweep, here π less the angle. A square left
  // turn gives tan(22.5°), about 0.414, and a square right turn, with its angle of 270 degrees,
  // gives -0.414.
  if (corner) corner->Gap.front().Bulge = std::tan((kPi - legs.Angle()) / 4);
  return corner;
}

std::optional<TPolyCorner> TRoundCorner::TryCornerLineLine(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                                           double radius, bool convex) {
  if (!AreLines(seg1, seg2)) return std::nullopt;
  auto corner = CornerLineLine(seg1.Line(), seg2.Line(), radius);
  // The opposite sign mirrors the arc across its chord, with the same ends and radius. At a square
  // corner its centre then is the vertex itself.
  if (corner && !convex) corner->Gap.front().Bulge *= -1;
  return corner;
}

std::optional<TBezierCorner> TRoundCorner::TryInCornerBezier(const TBezierSegment2D& seg1, const TBezierSegment2D& seg2,
                                                             double radius) {
  return OnChords(seg1, seg2, [&](auto in, auto out) { return TryCornerLineLine(in, out, radius, false); });
}

// Chamfer

std::optional<TPolyCorner> TFlatCorner::CornerLineLine(TPoint2D start, TPoint2D corner, TPoint2D end, double d1,
                                                       double d2) {
  // The first distance is measured on the incoming leg and the second on the outgoing one,
  // whatever their directions; the notch assigns them differently.
  const TLegs legs{start, corner, end};
  return legs.IsStraightOrFolded() ? std::nullopt : legs.CutBack(d1, d2);
}

std::optional<TPolyCorner> TFlatCorner::TryCornerLineLine(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                                          double d1, double d2) {
  return AreLines(seg1, seg2) ? CornerLineLine(seg1.StartPt, seg1.EndPt, seg2.EndPt, d1, d2) : std::nullopt;
}

std::optional<TBezierCorner> TFlatCorner::TryBezierCornerLineLine(const TBezierSegment2D& seg1,
                                                                  const TBezierSegment2D& seg2, double d1, double d2) {
  return OnChords(seg1, seg2, [&](auto in, auto out) { return TryCornerLineLine(in, out, d1, d2); });
}

// Notch

double TRightCorner::CalcAngleFromX(TPoint2D vector) { return std::atan2(std::abs(vector.Y), std::abs(vector.X)); }

std::optional<TPolyCorner> TRightCorner::CornerLineLine(TPoint2D start, TPoint2D corner, TPoint2D end, double d1,
                                                        double d2) {
  const TLegs legs{start, corner, end};
  if (!IsRightAngle(legs.Back(), legs.Ahead())) return std::nullopt;
  // The first distance belongs to the leg nearer to the X axis, so reversing the travel does not
  // swap the notch's width and height. When both legs are equally steep, it goes to the incoming
  // one.
  const bool secondIsFlatter = fSmall(CalcAngleFromX(legs.Ahead()), CalcAngleFromX(legs.Back()));
  auto notch = secondIsFlatter ? legs.CutBack(d2, d1) : legs.CutBack(d1, d2);
  if (!notch) return std::nullopt;
  // The inner point completes the rectangle of the corner and the two cuts. With legs (-10,0) to
  // (0,0) to (0,10) and distances 3 and 2, the cuts are (-3,0) and (0,2), and the inner point is
  // (-3,2).
  const TPoint2D inner = notch->SegIn.EndPt + (notch->SegOut.StartPt - corner);
  notch->Gap = {{notch->SegIn.EndPt, inner}, {inner, notch->SegOut.StartPt}};
  return notch;
}

std::optional<TPolyCorner> TRightCorner::TryCornerLineLine(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                                           double d1, double d2) {
  if (!AreLines(seg1, seg2)) return std::nullopt;
  return CornerLineLine(seg1.StartPt, seg1.EndPt, seg2.EndPt, d1, d2);
}

std::optional<TBezierCorner> TRightCorner::TryBezierCornerLineLine(const TBezierSegment2D& seg1,
                                                                   const TBezierSegment2D& seg2, double d1, double d2) {
  return OnChords(seg1, seg2, [&](auto in, auto out) { return TryCornerLineLine(in, out, d1, d2); });
}

// Relief

std::optional<TPolyCorner> TReleaseCorner::TryCorner(const TZorLwPolySegment& seg1, const TZorLwPolySegment& seg2,
                                                     double radius) {
  if (!AreLines(seg1, seg2)) return std::nullopt;
  // Both cuts lie one radius from the vertex, whatever the angle. A straight run is not turned
  // down here, unlike in the fillet and the chamfer.
  auto corner = TLegs{seg1.StartPt, seg1.EndPt, seg2.EndPt}.CutBack(radius, radius);
  // No arc runs between two equal points, which is what a fold-back gives.
  if (!corner || !HasLength(corner->Gap.front())) return std::nullopt;
  TZorLwPolySegment& arc = corner->Gap.front();
  // The directions of travel are compared here, not the vectors away from the corner. Going along
  // +X and then +Y gives 270 degrees, a left turn.
  const bool turnsLeft = seg1.Line().Vector().AngleFrom(seg2.Line().Vector()) > kPi;
  arc.Bulge = TArc2D::CreateRadius(arc.StartPt, arc.EndPt, -radius, turnsLeft).Bulge();
  return corner;
}

// Restoring

std::optional<TPoint2D> TRestoreRightCorner::RestoreRightLineLine(const TLine2D& line1, const TLine2D& line2,
                                                                  bool needRightAngle) {
  if (needRightAngle && !IsRightAngle(line1.Vector(), line2.Vector())) return std::nullopt;
  const double angle = line1.Vector().AngleBetween(line2.Vector());
  // This limit also holds when no right angle is asked for. The angle is the change of direction,
  // so 0 means parallel legs and 180 degrees opposite ones.
  if (!TMathUtils::IsInRange(angle, kLeastRestoredAngle, kMostRestoredAngle)) return std::nullopt;
  const auto crossing = line1.Cross(line2);
  if (!crossing) return std::nullopt;
  // The crossing must lie ahead of the first leg and behind the second, so legs are only
  // lengthened. For (0,0) to (7,0) and (10,3) to (10,10) it is (10,0), which fits; a first leg
  // ending at (12,0) would have to shrink and gives nothing.
  const bool extendsBoth = (*crossing - line1.EndPt).Normal().Equals(line1.GetDirection()) &&
                           (line2.StartPt - *crossing).Normal().Equals(line2.GetDirection());
  return extendsBoth ? crossing : std::nullopt;
}

std::optional<TPolyCorner> TRestoreRightCorner::TryRestoreRightLineLine(const TZorLwPolySegment& seg1,
                                                                        const TZorLwPolySegment& seg2,
                                                                        bool needRightAngle) {
  if (!AreLines(seg1, seg2)) return std::nullopt;
  const auto corner = RestoreRightLineLine(seg1.Line(), seg2.Line(), needRightAngle);
  if (!corner) return std::nullopt;
  // The lengthened legs already meet at the corner. Here the gap does not run between them but
  // repeats the two added stretches, so chaining all the pieces would trace those twice. In the
  // example above they are (7,0) to (10,0) and (10,0) to (10,3).
  return TPolyCorner{{seg1.StartPt, *corner}, {{seg1.EndPt, *corner}, {*corner, seg2.StartPt}}, {*corner, seg2.EndPt}};
}

std::optional<TBezierCorner> TRestoreRightCorner::TryBezierRestoreRightLineLine(const TBezierSegment2D& seg1,
                                                                                const TBezierSegment2D& seg2,
                                                                                bool needRightAngle) {
  return OnChords(seg1, seg2, [&](auto in, auto out) { return TryRestoreRightLineLine(in, out, needRightAngle); });
}

}  // namespace dravik::corners
