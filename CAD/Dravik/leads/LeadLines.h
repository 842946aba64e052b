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

/// The lead as the check follows it, from the geometry of its curve.
TLeadLine LeadLineOf(const TLABPolyline& geometry, bool isLeadIn, TLeadKind kind);

/// Makes the lead run from its free end out to an octagon, once round it and back, so that whatever comes within the
/// larger of `tolerance` and `holeRadius` of the free end crosses it.
void AddToleranceAndHole(TLeadLine& lead, double tolerance, double holeRadius);

/// The curves on which a free end lies wherever the segment comes onto the ring that `AddToleranceAndHole` draws round
/// it: a corner of the ring on the segment, an end of the segment on a side of the ring or on its spoke, or a side
/// touching a bend of the segment. Between them the ring meets the segment everywhere or nowhere. A Bezier stands for
/// its chords, within a ten-thousandth of a millimetre.
std::vector<TLABSegline> RingBorders(const TLABSegline& segment, double tolerance, double holeRadius);

}  // namespace dravik::leads
