#pragma once

#include "host/runtime/Fields.h"

namespace dravik::flycut {

/// The parameter of "CircleFly". Lengths are in millimetres.
struct TCircleFlyParam {
  /// The longest tangent between two circles of a chain; a value below 10 counts as 10.
  double MaxCircleScanLineLength = 50;
  /// Closed curves that are circles within FuzzyCircleOffset take part too.
  bool FuzzyCircleRecognition = false;
  double FuzzyCircleOffset = 0.01;
  /// No flight crosses another shape or a circle that is already cut, and none turns sharply.
  bool SafeFly = false;
  /// Only carried along: the configuration decides whether micro-joints are kept.
  bool ReserveMicon = true;
  /// 0 keeps the drawing order; any other value is a sorter's style.
  int FSortStyle = 0;
  /// Only circles that lie directly inside the same contour are chained.
  bool FSplitByLayer = false;
  DRAVIK_FIELDS(AsLength(MaxCircleScanLineLength), FuzzyCircleRecognition, AsLength(FuzzyCircleOffset), SafeFly,
                ReserveMicon, FSortStyle, FSplitByLayer)

  static TCircleFlyParam Default() { return {}; }
};

}  // namespace dravik::flycut
