#pragma once

#include "CAD/Dravik/microjoints/CommonLines.h"

namespace dravik::microjoints {

/// Moves the cut start of a closed contour onto its nearest micro-joint, so that the contour is pierced once less, and
/// takes over that joint's lead-in if it has one. Joints on a common line are passed over; when all are, the nearer of
/// the first and the last is taken, but only by a contour without a lead-in, which would lie in the neighbour there.
void OptimizeStartPointWithMicroConnect(TZorCurve& curve, const TCommonLines& commonLines = {});

}  // namespace dravik::microjoints
