#pragma once

#include <string>

#include "host/runtime/Fields.h"

namespace dravik::shaping {

/// The parameter of "SplitArea". Lengths are in millimetres.
struct TCADSnipParam {
  /// Writes a label on both sides of each cut.
  bool AddTxtPoly = false;
  /// Packs each piece, with the curves inside it, into a block.
  bool AddBlock = false;
  /// A label is this prefix and the running number.
  std::string Mark;
  int Num = 0;
  double TxtPolySize = 0;
  /// From the middle of the cut to each label.
  double DisToSplitLine = 0;
  DRAVIK_FIELDS(AddTxtPoly, AddBlock, Mark, Num, AsLength(TxtPolySize), AsLength(DisToSplitLine))
};

}  // namespace dravik::shaping
