#pragma once

#include "host/runtime/Fields.h"

namespace dravik {

/// Which way a curve is offset, and by which of the two sizes.
enum class TOffsetStyle {
  TowardScrap = 1,     ///< Outlines grow by Size, holes shrink by Size2.
  Inward = 2,          ///< By Size2.
  Outward = 3,         ///< By Size.
  TowardMaterial = 4,  ///< Outlines shrink by Size2, holes grow by Size.
};

/// What the host's offset dialog hands to a command. Sizes are in millimetres.
struct TCADOffsetParam {
  TOffsetStyle Style = TOffsetStyle::TowardScrap;
  double Size = 1;
  double Size2 = 1;
  /// 0 mitres the corners that open; above 0 rounds them.
  int Corner = 0;
  /// Open curves are offset too.
  bool OpenCurves = false;
  DRAVIK_FIELDS(Style, AsLength(Size), AsLength(Size2), Corner, OpenCurves)
};

}  // namespace dravik
