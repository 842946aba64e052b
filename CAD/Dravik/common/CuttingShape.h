#pragma once

#include "host/kernel/ZorShape.h"

namespace dravik {

/// The shape is cut through as a part of the job: it lies on a cutting port and is neither a remnant nor a cut-up line.
inline bool IsCuttingShape(const TZorShape& shape) {
  return IsCuttingPort(shape.GetChannelPort()) && !shape.GetIsRemnantOrCutup();
}

}  // namespace dravik
