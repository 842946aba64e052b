// The fillet between two cubics, which has no closed form.

#include "CAD/Dravik/corners/CornerSolvers.h"
#include "host/geometry/Clipper.h"

namespace dravik::corners {
namespace {

constexpr double kSampleTolerance = 0.01;
constexpr double kPathScale = 1e8;
constexpr double kMiterLimit = 5000;
constexpr double kArcTolerance = 0.25;
constexpr double kCentreAccuracy = 1e-9;
constexpr int kMaxRefinements = 16;

/// The ends of a cubic, with what tells on the square end of its band which way the inner side of the corner lies.
struct TBandEnds {
  TPoint2D Start;
  TPoint2D End;
  TPoint2D StartDir;
  TPoint2D EndDir;
  int Side;
};

/// The outlines of the band that reaches `radius` to either side of the cubic and is cut square at its ends.
TVPolyline2DList Offset(const TBezierSegment2D& cubic, double radius) {
  TClipperOffset offset(kMiterLimit, kArcTolerance);
  offset.AddPath(TPathUtils::CreatePath({cubic.GetSamplePoints(kSampleTolerance)}, kPathScale), TJoinType::Miter,
                 TEndType::Butt);
  TVPolyline2DList rings;
  for (const TPath64& outline : offset.ExecuteTopLevel(radius * kPathScale)) {
    if (!outline.empty()) rings.push_back(TPathUtils::CreatePolyline(outline, kPathScale));
  }
  return rings;
}

/// The points of `ring` from the vertex `start`, by `step`, up to the edge that holds `stop`.
TVPolyline2D Walk(const TVPolyline2D& ring, int start, int step, TPoint2D stop) {
  const auto next = [&](int index) { return Wrap(index + step, ring.Count()); };
  TVPolyline2D chain{{ring.Points[start]}};
  for (int k = next(start);; k = next(k)) {
    chain.Add(ring.Points[k]);
    if (k == start || TLine2D{ring.Points[k], ring.Points[next(k)]}.IsOn(stop)) return chain;
  }
}

/// The stretch of `ring` that runs along the inner side, from one square end to the other.
std::optional<TVPolyline2D> Trim(const TVPolyline2D& ring, const TBandEnds& ends) {
  if (ring.RelationWithPoint(ends.Start) == TPointRelation::Outside ||
      ring.RelationWithPoint(ends.End) == TPointRelation::Outside)
    return std::nullopt;
  for (int i = 0; i < ring.SegmentCount(); ++i) {
    const TLine2D edge = ring.Line(i);
    if (edge.Length() < kDefaultEpsilon) continue;
    const bool atStart = edge.IsOn(ends.Start);
    if (!atStart && !edge.IsOn(ends.End)) continue;
    const TPoint2D stop = atStart ? ends.End : ends.Start;
    const bool headsInward = Sign(edge.GetDirection().CrossMul(atStart ? ends.StartDir : ends.EndDir)) == ends.Side;
    return headsInward ? Walk(ring, i + 1, 1, stop) : Walk(ring, i, -1, stop);
  }
  return std::nullopt;
}

std::optional<TVPolyline2D> InnerOffset(const TBezierSegment2D& cubic, double radius, const TBandEnds& ends) {
  std::optional<TVPolyline2D> found;
  for (const TVPolyline2D& ring : Offset(cubic, radius)) {
    auto chain = Trim(ring, ends);
    if (!chain) continue;
    Assert(!found, "Assertion failure", "CAD\\Dravik\\rounding");
    found = std::move(chain);
  }
  return found;
}

/// The crossing of sampled offsets is only as good as the sampling, which would leave a step at each end of the arc.
/// Newton's method moves it to `radius` from the cubics themselves; where that does not settle, the estimate stands.
TPoint2D RefineCentre(TPoint2D estimate, double radius, const TBezierSegment2D& b1, const TBezierSegment2D& b2) {
  TPoint2D centre = estimate;
  for (int round = 0; round < kMaxRefinements && centre.DistanceTo(estimate) <= radius; ++round) {
    const TPoint2D from1 = centre - b1.GetClosedPointTo(centre).Point;
    const TPoint2D from2 = centre - b2.GetClosedPointTo(centre).Point;
    const double lack1 = radius - from1.Length();
    const double lack2 = radius - from2.Length();
    if (fEqual(lack1, 0, kCentreAccuracy) && fEqual(lack2, 0, kCentreAccuracy)) return centre;
    const double determinant = from1.Normal().CrossMul(from2.Normal());
    if (fEqual(determinant, 0)) break;
    centre += (from2.Normal().RotateCw90() * lack1 + from1.Normal().RotateCcw90() * lack2) / determinant;
  }
  return estimate;
}

std::optional<TPoint2D> FindCentre(double radius, const TBezierSegment2D& b1, const TBezierSegment2D& b2) {
  const TPoint2D back = (b1.Control2 - b1.EndPt).Normal();
  const TPoint2D ahead = (b2.Control1 - b2.StartPt).Normal();
  const double turn = back.CrossMul(ahead);
  if (fEqual(turn, 0)) return std::nullopt;

  const auto offset1 =
      InnerOffset(b1, radius, {b1.StartPt, b1.EndPt, (b1.StartPt - b1.Control1).Normal(), back, -Sign(turn)});
  if (!offset1) return std::nullopt;
  const auto offset2 =
      InnerOffset(b2, radius, {b2.StartPt, b2.EndPt, ahead, (b2.EndPt - b2.Control2).Normal(), Sign(turn)});
  if (!offset2) return std::nullopt;
  const auto crossing = offset1->NearestCrossPoint(*offset2, b1.EndPt);
  if (!crossing) return std::nullopt;
  return RefineCentre(*crossing, radius, b1, b2);
}

}  // namespace

std::optional<TRoundCorner::TBezierFillet> TRoundCorner::ConnectTwoBeziersByArc(double radius,
                                                                                const TBezierSegment2D& b1,
                                                                                const TBezierSegment2D& b2) {
  if (!(radius > 0) || !b1.EndPt.Equals(b2.StartPt)) return std::nullopt;
  const auto centre = FindCentre(radius, b1, b2);
  if (!centre) return std::nullopt;

  const TNearestPoint foot1 = b1.GetClosedPointTo(*centre);
  const TNearestPoint foot2 = b2.GetClosedPointTo(*centre);
  double sweep = (foot2.Point - *centre).AngleFrom(foot1.Point - *centre);
  if (sweep > kPi) sweep -= kTwoPi;
  if (std::abs(sweep) < kDefaultEpsilon) return std::nullopt;
  const TArc2D arc{*centre, radius, (foot1.Point - *centre).Angle(), sweep};
  return TBezierFillet{b1.Split(foot1.Param).first, arc, b2.Split(foot2.Param).second};
}

std::optional<TBezierCorner> TRoundCorner::TryCornerBezier(const TBezierSegment2D& seg1, const TBezierSegment2D& seg2,
                                                           double radius) {
  const auto fillet = ConnectTwoBeziersByArc(radius, seg1, seg2);
  if (!fillet) return std::nullopt;
  // Spanned between the legs' own ends, so that the contour stays in one piece.
  const auto arc = TLABSegline::FromBulge(fillet->B1Part.EndPt, fillet->B2Part.StartPt, fillet->Arc.Bulge());
  return TBezierCorner{fillet->B1Part, arc.ToBeziers(), fillet->B2Part};
}

}  // namespace dravik::corners
