#pragma once

#include "CAD/Dravik/microjoints/AutoMicroConnectParam.h"
#include "CAD/Dravik/microjoints/CurveRange.h"

namespace dravik::microjoints {

/// Moves each joint start of `positions` that lies on a vertex or too near a corner of a polyline or poly-Bezier to
/// just before or just after that vertex, whichever is further from the other joints. A joint is dropped when neither
/// place is usable and more than half a `step` from them. The moved ones come last.
void DoAvoidCorner(const TZorCurve& curve, const TAutoMicroConnectParam& param, double step,
                   const TCurveRangeList& ranges, std::vector<double>& positions);

}  // namespace dravik::microjoints
