#pragma once

#include "CAD/Dravik/commonline/CommonlineParam.h"
#include "host/kernel/ZorCurve.h"

// The leads and gaps of the curves of a common-line path. A gap is a lead-out with a negative position.

namespace dravik::commonline {

/// Gives the curve the lead-in of the settings. With `zeroAngle` it is straight, and in line with the cut.
/// A lead always sits at the cut start, so nothing else moves.
void SetCurveLeadIn(TZorCurve& curve, const TCodgeLeadlnParams& settings, bool zeroAngle = false);

/// Takes both leads off, and a gap that is not marked to be kept.
void ResetLead(TZorCurve& curve);

/// Marks the curve as one that starts on an earlier cut, where it needs no lead-in.
void SetFastPierceWithoutLead(TZorCurve& curve);

/// The cut stops `gap` before its end. An open curve fails an assertion, which names `source`.
void SetClosedCutGap(TZorCurve& curve, double gap, std::string_view source);
/// The same for an open curve. Null and a closed curve are left alone.
void SetUnClosedCutGap(const TCurvePtr& curve, double gap);

/// What is cut of a circle that two parts share: a copy of the second tool path without a lead-in, that has the joints
/// of both.
TCurvePtr CommonCircleCut(const TZorCurve& first, const TZorCurve& second);

}  // namespace dravik::commonline
