#pragma once

#include <optional>

#include "host/geometry/LABPolyline.h"

namespace dravik {

/// The circle that a closed chain runs round once, never further from it than `tol` or than a tenth of its radius.
/// The whole of each segment counts, so a square is no circle although its corners lie on one.
std::optional<TCircle2D> FitCircle(const TLABPolyline& chain, double tol);

}  // namespace dravik
