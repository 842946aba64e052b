#pragma once

#include <optional>

#include "CAD/Dravik/editing/ReplaceSlitParam.h"
#include "host/kernel/Handles.h"

namespace dravik::editing {

/// An outline with the mouths of its slits closed, and the lines that are cut in their place.
struct TSlitReplacement {
  TCurvePtr Result;
  TCurveList ReplaceLineList;
};

/// For a closed polyline or poly-Bezier that does not cross itself; nothing when it has no slit. The new outline has
/// the class, port, kind and fill of the old one, and the lines have its port.
std::optional<TSlitReplacement> ReplaceSlitOfCurve(const TCurvePtr& curve, const TReplaceSlitParam& param);

}  // namespace dravik::editing
