#pragma once

#include "host/runtime/Fields.h"

namespace dravik::shaping {

/// The parameter of "Bridge2".
struct TBridgeJointParam {
  /// In thousandths of a millimetre.
  int BridgeWidth = 0;
  /// Inserts take part.
  bool SupportInsert = true;
  DRAVIK_FIELDS(BridgeWidth, SupportInsert)
};

}  // namespace dravik::shaping
