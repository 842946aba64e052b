#pragma once

#include "host/kernel/Handles.h"

namespace dravik::shaping {

/// A new curve for the part of `curve` between two parameters; null when that is empty or the class is unknown.
///
/// On a closed curve it runs forward from `t1`, across the seam if need be, and once round when the two are equal; a
/// circle gives a polyline. On a line or an open polyline or poly-Bezier their order does not matter, while an arc
/// needs them ascending. `close` closes the piece with its chord, unless it is a line or an arc.
TCurvePtr GetSplitCurve(const TZorCurve& curve, double t1, double t2, bool close);

}  // namespace dravik::shaping
