#pragma once

#include <cstdint>
#include <vector>

#include "host/runtime/Numbers.h"

namespace dravik::sequencing {

/// A cyclic order of the numbers below n in which a stretch of any length is reversed in about √n steps.
///
/// The numbers lie still in an array that is cut into blocks. A reversal cuts at its two ends, and reverses the list of
/// the blocks between them and their reading directions. When the blocks have become too many, the array is laid anew.
class TCyclicOrder {
 public:
  explicit TCyclicOrder(const std::vector<int>& nodes);

  /// Counted from a point of the cycle, and in a direction, that hold until the next reversal.
  int Position(int node) const {
    const TPlace place = FPlaces[node];
    const TBlock& block = FBlocks[place.Block];
    return block.Position + (place.Slot - block.First) * block.Step;
  }
  int Next(int node) const {
    const TPlace place = FPlaces[node];
    const TBlock& block = FBlocks[place.Block];
    if (place.Slot != block.Last) return FSlots[place.Slot + block.Step];
    return FSlots[FBlocks[FSequence[block.Rank + 1 < CountOf(FSequence) ? block.Rank + 1 : 0]].First];
  }
  int Previous(int node) const {
    const TPlace place = FPlaces[node];
    const TBlock& block = FBlocks[place.Block];
    if (place.Slot != block.First) return FSlots[place.Slot - block.Step];
    return FSlots[FBlocks[block.Rank > 0 ? FSequence[block.Rank - 1] : FSequence.back()].Last];
  }
  /// Whether `node` lies on the way forward from `first` to `last`, both included.
  bool IsBetween(int first, int node, int last) const {
    const int from = Position(first);
    const int at = Position(node);
    const int to = Position(last);
    return from <= to ? from <= at && at <= to : from <= at || at <= to;
  }

  /// Reverses the stretch from `first` to `last` that leads away from `outside`, a neighbour of `first`.
  /// This may swap the meanings of Next and Previous.
  void Reverse(int outside, int first, int last);

  std::vector<int> Nodes() const;
  /// The blocks that reversals have moved so far.
  std::int64_t Work() const { return FWork; }

 private:
  struct TPlace {
    int Slot = 0;
    int Block = 0;
  };
  struct TBlock {
    /// Its slots are read from First to Last, in steps of 1 or -1.
    int First = 0;
    int Last = 0;
    int Step = 1;
    /// Of its first node, and of itself in FSequence.
    int Position = 0;
    int Rank = 0;

    int Size() const { return (Last - First) * Step + 1; }
  };

  void Lay(std::vector<int> nodes);
  void CutBefore(int node);

  std::vector<int> FSlots;
  std::vector<TPlace> FPlaces;
  std::vector<TBlock> FBlocks;
  std::vector<int> FSequence;
  int FMostBlocks = 0;
  std::int64_t FWork = 0;
};

}  // namespace dravik::sequencing
