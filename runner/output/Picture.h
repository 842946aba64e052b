#pragma once

#include "runner/output/CutPlan.h"

namespace dravik::runner {

/// The portion's display list as SVG, with the plan's pierces, travel moves, order numbers and totals.
std::string PictureText(const TZorDocPortion& portion, const TCutPlan& plan);

}  // namespace dravik::runner
