#pragma once

#include "host/runtime/Errors.h"

namespace dravik {

inline constexpr const char* kDuplicateKey = "Duplicates not allowed.";

/// `index`, which must lie in [0, count); throws ERangeError otherwise.
inline int CheckedIndex(int index, int count) {
  if (index < 0 || index >= count) throw ERangeError("Argument out of range.");
  return index;
}

}  // namespace dravik
