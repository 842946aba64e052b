#pragma once

#include "host/runtime/Fields.h"

namespace dravik::editing {

/// A notch is a slit when it is narrower than SlitWidth and deeper than SlitDepth (mm).
struct TReplaceSlitParam {
  double SlitWidth = 0.2;
  double SlitDepth = 5;
  DRAVIK_FIELDS(AsLength(SlitWidth), AsLength(SlitDepth))
};

}  // namespace dravik::editing
