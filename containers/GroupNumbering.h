#pragma once

#include <bit>
#include <vector>

#include "host/runtime/Numbers.h"

namespace dravik {

/// Keeps the numbers of groups dense without touching their elements. Each group is given a slot for life, and its
/// number is the count of live slots before that one. Every operation takes amortised logarithmic time.
class TGroupNumbering {
 public:
  int LiveCount() const { return LiveBefore(SlotCount()); }
  int SlotCount() const { return CountOf(FHeir); }

  /// Opens the next slot, for a group with the highest number.
  void Append() {
    const int slot = SlotCount();
    FLiveSums.push_back(1 + LiveBefore(slot) - LiveBefore(slot & (slot + 1)));
    FHeir.push_back(slot);
  }
  /// Ends a live slot; the groups after it move down by one.
  void Retire(int slot) {
    for (int i = slot; i < SlotCount(); i |= i + 1) --FLiveSums[i];
  }
  /// Ends a live slot whose elements have passed to `heir`.
  void MergeInto(int slot, int heir) {
    Retire(slot);
    FHeir[slot] = heir;
  }

  /// The number of the group that now holds the elements once put into `slot`.
  int NumberOf(int slot) const {
    while (FHeir[slot] != slot) {
      FHeir[slot] = FHeir[FHeir[slot]];
      slot = FHeir[slot];
    }
    return LiveBefore(slot);
  }
  /// The live slot of a group number in [0, LiveCount).
  int SlotOf(int number) const {
    int slot = 0;
    for (auto step = static_cast<int>(std::bit_floor(FHeir.size())); step > 0; step /= 2) {
      if (slot + step > SlotCount() || FLiveSums[slot + step - 1] > number) continue;
      slot += step;
      number -= FLiveSums[slot - 1];
    }
    return slot;
  }

 private:
  int LiveBefore(int slot) const {
    int count = 0;
    for (int end = slot; end > 0; end &= end - 1) count += FLiveSums[end - 1];
    return count;
  }

  std::vector<int> FLiveSums;      ///< A Fenwick tree: entry i counts the live slots from i & (i + 1) to i.
  mutable std::vector<int> FHeir;  ///< A union-find forest, whose paths each look-up halves.
};

}  // namespace dravik
