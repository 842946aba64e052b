#pragma once

#include "host/runtime/Fields.h"

namespace dravik::flycut {

/// The parameter of "PicMultiCut". Lengths are in millimetres.
struct TCADPicMultiCutParam {
  /// The gap that stays uncut before the start of each contour.
  double MicroConParm = 1;
  /// A pick farther than this from where the last contour's cut ends is ignored.
  double MaxConDistance = 1;
  /// Only stored in the block.
  bool UseScanLineCon = false;
  /// No contour is ever reversed.
  bool FobChangeDirection = false;
  DRAVIK_FIELDS(AsLength(MicroConParm), AsLength(MaxConDistance), UseScanLineCon, FobChangeDirection)
};

}  // namespace dravik::flycut
