#include "CAD/Dravik/leads/LeadLines.h"

#include <array>

#include "host/kernel/ZorCurve.h"

namespace dravik::leads {
namespace {

constexpr double kLeadChordTolerance = 0.001;
constexpr double kMinRingRadius = 0.001;
constexpr double kDiagonal = std::numbers::sqrt2 / 2;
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

TCurvePtr StraightLead(const TZorCurve& curve, bool isLeadIn, double param, double length, double angle) {
  const TPoint2D contact = curve.PointAtParam(param);
  return curve.GetLeadCurve(isLeadIn, StraightLeadFreeEnd(contact, length, angle), contact);
}

TCurvePtr LeadInCurve(const TZorCurve& curve, const TLeadLineCheckParam& record, bool micro) {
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

void AddToleranceAndHole(TLeadLine& lead, double tolerance, double holeRadius) {
  const double radius = std::max(tolerance, holeRadius);
  if (!lead.HasExtent() || radius < kMinRingRadius) return;
  const TPoint2D center = lead.FreeEnd();
  std::array<TPoint2D, kUnitRing.size() + 1> detour;
  std::ranges::transform(kUnitRing, detour.begin(), [&](TPoint2D corner) { return center + corner * radius; });
  detour.back() = center;
  std::vector<TPoint2D>& points = lead.Line.Points;
  points.insert(lead.IsLeadIn ? points.begin() + 1 : points.end(), detour.begin(), detour.end());
}

}  // namespace dravik::leads
