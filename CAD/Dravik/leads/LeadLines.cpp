/*
 * Samples the leads of a cutting curve into polylines and surrounds their free ends with an
 * octagonal ring. A lead curve is built from the check record, sampled and tagged with its
 * direction and kind; AddToleranceAndHole can then draw the ring into that line. RingBorders works
 * backwards, from a segment to the free ends at which such a ring would just come onto it. Both
 * use the same octagon, spoke and radius rule, so a change to one must be matched in the other.
 */
#include "CAD/Dravik/leads/LeadLines.h"

#include <array>

#include "host/kernel/ZorCurve.h"

namespace dravik::leads {
namespace {

constexpr double kLeadChordTolerance = 0.001;
constexpr double kBorderChordTolerance = 1e-4;
constexpr double kMinRingRadius = 0.001;
constexpr double kDiagonal = std::numbers::sqrt2 / 2;
// The first corner is repeated at the end, so `side + 1` is valid for each of the eight sides and
// the drawn ring closes.
constexpr std::array<TPoint2D, 9> kUnitRing{{{1, 0},
                                             {kDiagonal, kDiagonal},
                                             {0, 1},
                                             {-kDiagonal, kDiagonal},
                                             {-1, 0},
                                             {-kDiagonal, -kDiagonal},
                                             {0, -1},
                                             {kDiagonal, -kDiagonal},
                                             {1, 0}}};

TVPolyline2D CurveToPolyine(const TCurvePtr& lead) {
  return lead ? lead->GetPolyline2D(kLeadChordTolerance) : TVPolyline2D{};
}

/// Where the free end lies when `point` lies on the side of the ring from corner `side` to the next.
TLABSegline SideThrough(TPoint2D point, int side, double radius) {
  // The free end is `point` minus a place on the side. With point (10, 0), radius 2 and side 0 it
  // runs from (8, 0) to about (8.59, -1.41).
  return TLine2D{point - kUnitRing[side] * radius, point - kUnitRing[side + 1] * radius};
}
/// Likewise on the spoke, from the free end out to the first corner.
TLABSegline SpokeThrough(TPoint2D point, double radius) { return TLine2D{point, point - kUnitRing[0] * radius}; }

/// The points of the arc whose tangent runs along `direction`.
std::vector<TPoint2D> BendsAlong(const TArc2D& arc, TPoint2D direction) {
  std::vector<TPoint2D> bends;
  for (const double turn : {kPi / 2, -kPi / 2}) {
    // A circle's tangent is square to its radius, so the candidates lie a quarter turn either side
    // of `direction`. A parameter outside 0 to 1 is on the circle but not on the arc.
    const TPoint2D point = arc.Circle().PointAtAngle(direction.Angle() + turn);
    if (const double param = arc.ParamOfPoint(point); param >= 0 && param <= 1) bends.push_back(point);
  }
  return bends;
}

// A straight segment gives 26 borders: eight shifted copies, one per corner, and for each of its
// two ends eight sides and a spoke.
void AddRingBorders(const TLABSegline& segment, double radius, std::vector<TLABSegline>& borders) {
  const int sides = CountOf(kUnitRing) - 1;
  for (int corner = 0; corner < sides; ++corner) {
    borders.push_back(segment.Transformed(TMatrix2D::Translation(kUnitRing[corner] * -radius)));
  }
  for (const TPoint2D end : {segment.StartPoint(), segment.EndPoint()}) {
    for (int side = 0; side < sides; ++side) borders.push_back(SideThrough(end, side, radius));
    borders.push_back(SpokeThrough(end, radius));
  }
  // A straight segment keeps one direction, so a side first touches it at a corner or an end; an
  // arc can also be touched in between.
  if (!segment.IsArc()) return;
  for (int side = 0; side < sides; ++side) {
    for (const TPoint2D bend : BendsAlong(segment.ToArc(), kUnitRing[side + 1] - kUnitRing[side])) {
      borders.push_back(SideThrough(bend, side, radius));
    }
  }
  for (const TPoint2D bend : BendsAlong(segment.ToArc(), kUnitRing[0])) borders.push_back(SpokeThrough(bend, radius));
}

TCurvePtr StraightLead(const TZorCurve& curve, bool isLeadIn, double param, double length, double angle) {
  const TPoint2D contact = curve.PointAtParam(param);
  return curve.GetLeadCurve(isLeadIn, StraightLeadFreeEnd(contact, length, angle), contact);
}

TCurvePtr LeadInCurve(const TZorCurve& curve, const TLeadLineCheckParam& record, bool micro) {
  // `micro` takes precedence over the record's choice between relative parameters and an absolute
  // angle.
  if (micro) return curve.GetMicroLeadCurve(record.ToZorLeadParam().LeadIn);
  if (record.SetLeadInByParam) return curve.GetLeadCurve(true, record.ToZorLeadParam().LeadIn);
  return StraightLead(curve, true, record.LeadInParam, record.LeadInLength, record.LeadInRadian);
}

/// The lead-out of the cut that starts at the lead-in.
TCurvePtr LeadOutCurve(const TZorCurve& curve, const TLeadLineCheckParam& record) {
  TZorLeadParam leadOut = record.ToZorLeadParam().LeadOut;
  leadOut.Param = record.LeadInParam;
  return curve.GetLeadCurve(false, leadOut);
}

}  // namespace

TLeadLine CalcLeadInLine(const TZorCurve& curve, const TLeadLineCheckParam& record, bool micro) {
  return {CurveToPolyine(LeadInCurve(curve, record, micro)), true, record.LeadInType};
}

TLeadLine CalcLeadOutLine(const TZorCurve& curve, const TLeadLineCheckParam& record, bool byRecord) {
  const TCurvePtr lead =
      byRecord ? LeadOutCurve(curve, record)
               : StraightLead(curve, false, record.LeadOutParam, record.LeadOutLength, record.LeadOutRadian);
  return {CurveToPolyine(lead), false, record.LeadOutType};
}

TLeadLine LeadLineOf(const TLABPolyline& geometry, bool isLeadIn, TLeadKind kind) {
  return {geometry.Sample(kLeadChordTolerance), isLeadIn, kind};
}

void AddToleranceAndHole(TLeadLine& lead, double tolerance, double holeRadius) {
  const double radius = std::max(tolerance, holeRadius);
  if (!lead.HasExtent() || radius < kMinRingRadius) return;
  const TPoint2D center = lead.FreeEnd();
  std::array<TPoint2D, kUnitRing.size() + 1> detour;
  std::ranges::transform(kUnitRing, detour.begin(), [&](TPoint2D corner) { return center + corner * radius; });
  detour.back() = center;
  std::vector<TPoint2D>& points = lead.Line.Points;
  // The detour goes in right after the free end, which is first in a lead-in and last in a
  // lead-out. It ends back at the centre, so the rest of a lead-in starts from its old place.
  points.insert(lead.IsLeadIn ? points.begin() + 1 : points.end(), detour.begin(), detour.end());
}

std::vector<TLABSegline> RingBorders(const TLABSegline& segment, double tolerance, double holeRadius) {
  const double radius = std::max(tolerance, holeRadius);
  std::vector<TLABSegline> borders;
  if (radius < kMinRingRadius) return borders;
  if (!segment.IsBezier()) {
    AddRingBorders(segment, radius, borders);
    return borders;
  }
  // Bends are found on arcs only, so a Bezier is split into straight chords, each with its own 26
  // borders.
  std::vector<TPoint2D> chords{segment.StartPoint()};
  segment.AppendSamples(kBorderChordTolerance, chords);
  for (std::size_t i = 1; i < chords.size(); ++i) AddRingBorders(TLine2D{chords[i - 1], chords[i]}, radius, borders);
  return borders;
}

}  // namespace dravik::leads
