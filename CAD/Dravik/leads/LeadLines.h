#pragma once

#include "CAD/Dravik/leads/LeadLineCalculator.h"
#include "CAD/Dravik/leads/LeadLineCheckParam.h"

namespace dravik::leads {

/// The free end of a straight lead-in that arrives at `contact` in the absolute direction `angle`.
inline TPoint2D StraightLeadFreeEnd(TPoint2D contact, double length, double angle) {
  return contact - TPoint2D::Polar(length, angle);
}

/// The lead-in that the record would give on the curve; with `micro`, the one that resumes the cut after a joint.
TLeadLine CalcLeadInLine(const TZorCurve& curve, const TLeadLineCheckParam& record, bool micro);

/// The lead-out that the record would give, or without `byRecord` a straight one that takes its angle as absolute.
TLeadLine CalcLeadOutLine(const TZorCurve& curve, const TLeadLineCheckParam& record, bool byRecord);

/// Makes the lead run from its free end out to an octagon, once round it and back, so that whatever comes within the
/// larger of `tolerance` and `holeRadius` of the free end crosses it.
void AddToleranceAndHole(TLeadLine& lead, double tolerance, double holeRadius);

}  // namespace dravik::leads
