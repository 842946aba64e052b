#pragma once

#include <optional>

#include "host/view/CmdParam.h"

namespace dravik::cleanup {

/// The length (mm) that a command's parameter gives in thousandths; nothing unless it lies between 0 and `limit` (mm).
inline std::optional<double> LengthBelow(double limit, const TCmdParam& param) {
  const double length = static_cast<double>(param.AsInteger()) / 1000;
  return length > 0 && length < limit ? std::optional(length) : std::nullopt;
}

}  // namespace dravik::cleanup
