#pragma once

#include "host/kernel/Handles.h"

// A curve may be pierced fast only where the sheet is cut through already. Both checks take shapes in cutting order.

namespace dravik::commonline {

/// The full pierces that CheckFastPierce has counted since the package was loaded.
inline int TotalPierceNum = 0;

/// Every fast-pierced curve starts on an earlier one.
bool CheckFastPierce(const TZorShapeList& shapes);

/// Clears the mark of each curve that is not pierced on an earlier one, or is pierced within a joint of it.
/// Cut-up lines take no part.
void CheckFastPierceNew(const TZorShapeList& shapes);

}  // namespace dravik::commonline
