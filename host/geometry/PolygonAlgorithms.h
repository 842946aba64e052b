#pragma once

#include <vector>

#include "host/geometry/VPolyline2D.h"

namespace dravik {

/// The area of the polygon with these vertices, positive when they run counter-clockwise.
inline double PolyArea(std::vector<TPoint2D> points) { return TVPolyline2D{std::move(points)}.Area(); }

/// An open polyline is taken as closed with a chord.
namespace TPolygonBasicAlgo {

/// The outline encloses an area and nowhere passes through itself. It may touch itself, and run back along itself as
/// the two sides of a slit without width do. Directions within `angleTol` (radians) count as one.
bool IsSimple(const TVPolyline2D& polygon, double tol = kDefaultEpsilon, double angleTol = 0.001);

/// `inner` lies within `outer`. It may touch the boundary from inside; an equal polygon is not contained.
bool PolyContains(const TVPolyline2D& outer, const TVPolyline2D& inner, double tol = kDefaultEpsilon);

}  // namespace TPolygonBasicAlgo

}  // namespace dravik
