#pragma once

#include <filesystem>

#include "host/geometry/VPolyline2D.h"
#include "host/kernel/Handles.h"

// Pictures for debugging, with a pixel to the millimetre and y downward. Each polyline has a small square at its
// start; whatever lies left of or above pixel 1 is drawn on that.

namespace dravik::commonline {

/// 5000 pixels square; the curves are black, red and blue in turn.
void SaveCurvesToBmp(const TCurveList& curves, const std::filesystem::path& fileName);
/// In red, as large as the polygon needs.
void SavePolygonToBmp(const TVHPolygon& polygon, const std::filesystem::path& fileName);

}  // namespace dravik::commonline
