#pragma once

#include "host/kernel/Sorter.h"

namespace dravik::sequence {

/// What the package installs in the host's sorter hook.
struct TSorterFactory {
  /// `sortStyle` is one of TSortStyle, `fillStyle` one of TFillStyle. Throws EAssertionFailed for a sort style that
  /// has no sorter.
  static std::unique_ptr<IVySorter> CreateSorter(int sortStyle, int fillStyle, bool modifyStartPt);
};

}  // namespace dravik::sequence
