#pragma once

#include <algorithm>

namespace dravik::cleanup {

/// A walk over `count` shapes reports its progress about twenty times.
constexpr bool IsProgressStep(int index, int count) { return index % std::max(count / 20, 1) == 0; }

}  // namespace dravik::cleanup
