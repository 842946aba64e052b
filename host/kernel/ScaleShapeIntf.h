#pragma once

#include "host/app/Interface.h"
#include "host/kernel/Handles.h"
#include "host/types/Point2D.h"

namespace dravik {

/// What a size stands for. Any value but Target counts as Increment.
enum class TSizeType { Increment = 0, Target = 1 };

/// Resizes the outlines of parts. Holes and all other shapes keep their size and place.
struct IScaleShape : IInterface {
  static constexpr std::string_view kGuid = "{A209CDFB-76BB-4894-8E30-027D5534AC1A}";

  /// `size` holds the width and the height. `basePointIndex` names the point of each part's box that stays, 0 to 8 down
  /// the columns from the top left. With `outlineOnly`, of a block that has a bound shape only that is scaled.
  virtual void ChangeParts(const std::vector<TPortionPtr>& portions, TSizeType sizeType, int basePointIndex,
                           TPoint2D size, bool outlineOnly) = 0;
};

}  // namespace dravik
