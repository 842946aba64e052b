#pragma once

#include "host/geometry/LABPolyline.h"
#include "host/kernel/Handles.h"

namespace dravik::leads {

/// The contour without the stretches that it runs forward and straight back over, on a line or on a circle.
TLABPolyline RemoveOvercut(const TLABPolyline& contour);

/// The contour without the lines and Beziers that stay within `tol` of their end. It keeps its two ends and its arcs.
TLABPolyline RemoveTinySeg(const TLABPolyline& contour, double tol);

/// The curve's tool path, an outline counter-clockwise and a hole clockwise, cleaned of both, so that its tangents
/// tell on which side of it a lead lies.
TLABPolyline ReferenceContour(const TZorCurve& curve);

}  // namespace dravik::leads
