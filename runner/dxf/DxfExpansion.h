#pragma once

#include "runner/dxf/DxfContent.h"
#include "runner/dxf/DxfReader.h"

namespace dravik::runner {

/// Works out, without placing anything, what the inserts would expand to. Throws EFileError for a block that holds
/// itself, for an expansion beyond the limits, and for geometry that would lie beyond kMaxCoordinate.
void CheckExpansion(const TDxfContent& content, const TDxfLimits& limits);

}  // namespace dravik::runner
