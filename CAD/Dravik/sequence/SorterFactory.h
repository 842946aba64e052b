#pragma once

#include <array>

#include "CAD/Dravik/sequence/SortStyle.h"
#include "host/kernel/Sorter.h"

namespace dravik::sequence {

/// What the package installs in the host's sorter hook.
struct TSorterFactory {
  /// The styles that have a sorter, in increasing order.
  static constexpr std::array<int, 17> kStyles{TSortStyle::AutoGrid,
                                               TSortStyle::Nearest,
                                               TSortStyle::Area,
                                               TSortStyle::Solar,
                                               TSortStyle::Rightward,
                                               TSortStyle::Leftward,
                                               TSortStyle::Upward,
                                               TSortStyle::Downward,
                                               TSortStyle::Clockwise,
                                               TSortStyle::CounterClockwise,
                                               TSortStyle::Strip,
                                               TSortStyle::AutoParam2DGrid,
                                               TSortStyle::Tour,
                                               TSortStyle::Cutup,
                                               TSortStyle::HeatDistributed,
                                               TSortStyle::MultiLayer,
                                               TSortStyle::None};

  /// `sortStyle` is one of TSortStyle, `fillStyle` one of TFillStyle. Throws EAssertionFailed for a sort style that
  /// has no sorter.
  static std::unique_ptr<IVySorter> CreateSorter(int sortStyle, int fillStyle, bool modifyStartPt);
};

}  // namespace dravik::sequence
