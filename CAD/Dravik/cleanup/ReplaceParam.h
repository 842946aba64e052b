#pragma once

#include "host/runtime/Fields.h"

namespace dravik::cleanup {

/// The parameter of "PointReplace", "CircleReplace" and "CrossLineReplace".
struct TReplaceParam {
  /// 0 keeps the port of the replaced shape; any other value puts the new shapes on the marking port.
  int ProcessingMethod = 0;
  /// The command's extra condition: only circles, only closed curves, or crosses of the size ExtValue.
  bool UseExtParam = false;
  double ExtValue = 0;
  DRAVIK_FIELDS(ProcessingMethod, UseExtParam, AsLength(ExtValue))
};

struct TShortenBendingParam {
  /// The distance kept free at each end of a bending line (mm).
  double EdgeDis = 10;
  /// The length of each piece that remains (mm).
  double BendingLen = 100;
  DRAVIK_FIELDS(AsLength(EdgeDis), AsLength(BendingLen))
};

}  // namespace dravik::cleanup
