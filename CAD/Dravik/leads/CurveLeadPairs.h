#pragma once

#include "CAD/Dravik/leads/LeadLineCheckParam.h"
#include "host/view/ChangeRecords.h"

namespace dravik::leads {

/// The leads of the curve and of its joints, each with its place and its valid flag, and none marked as changed. Where
/// there is no lead at all, nothing is invalid, whatever the curve's flags still say, but on a path that cuts a
/// common-line group: a lead there that is marked and missing was left out for want of room, and a check cannot add
/// it. A fast pierce needs no lead-in.
TLeadPairs LeadPairsOf(const TZorCurve& curve, bool isGroupPath = false);

/// Writes the valid flags of `pairs`, and the leads that are marked as changed, to the curve that they came from.
/// A curve that is altered is tracked in `changes` first.
void ApplyLeadPairs(const TLeadPairs& pairs, const TCurvePtr& curve, TChangeRecords<>& changes);

}  // namespace dravik::leads
