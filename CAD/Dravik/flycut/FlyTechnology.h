#pragma once

#include "host/kernel/Handles.h"

/// The cutting technology of the curves that make up a fly-cut.
namespace dravik::flycut {

/// How far (mm) a micro-joint stays from a place where the beam goes on or off.
inline constexpr double kJointClearance = 3;

/// Marks `curve` as flown with the beam off, on `port`, and answers it.
TCurvePtr AsFlyGap(TCurvePtr curve, int port);

/// Takes away the lead-in and the lead-out.
void ClearLeadIn(TZorCurve& curve);

/// For the clone of a source curve: drops its stop points, and its joints too unless `keep`. Kept joints on either side
/// of the cut start are moved kJointClearance away from it.
void CopyMicroConnects(TZorCurve& curve, bool keep);

}  // namespace dravik::flycut
