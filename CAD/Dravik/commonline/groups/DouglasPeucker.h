#pragma once

#include <vector>

#include "host/types/Point2D.h"

namespace dravik::commonline {

/// The distance of `point` from the infinite line through `a` and `b`; from `a` when the two are equal.
double PointLineDistance(TPoint2D point, TPoint2D a, TPoint2D b);

/// The points strictly between the indices `first` and `last` that the Douglas-Peucker rule keeps, in order. The caller
/// adds the two ends.
std::vector<TPoint2D> DouglasPeuckerReduce(const std::vector<TPoint2D>& points, int first, int last, double tol);

}  // namespace dravik::commonline
