#pragma once

#include <vector>

#include "host/geometry/VPolyline2D.h"

namespace dravik {

/// The points that the Douglas-Peucker rule keeps: both ends, and enough between them for every dropped point to lie
/// within `tol` of the segment that replaces it.
std::vector<TPoint2D> DPSimplify(const std::vector<TPoint2D>& points, double tol);

namespace TVPolylineOptimizer {

/// DPSimplify in place, except that a closed polyline which would lose its area stays as it is.
void Simplify(TVPolyline2D& polyline, double tol);

}  // namespace TVPolylineOptimizer

}  // namespace dravik
