#pragma once

#include "host/runtime/Fields.h"

namespace dravik::cleanup {

struct TRemoveTrivialCmdParam {
  /// Curves that are shorter, and other shapes that are smaller, are removed (mm).
  double Size = 0.01;
  DRAVIK_FIELDS(AsLength(Size))
};

}  // namespace dravik::cleanup
