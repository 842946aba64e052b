#include "host/sequencing/tour/CyclicOrder.h"

#include <algorithm>

namespace dravik::sequencing {
namespace {

/// In multiples of √n: the size of a fresh block, and the number of blocks at which the array is laid anew.
constexpr double kBlockSize = 1;
constexpr double kMostBlocks = 4;

}  // namespace

TCyclicOrder::TCyclicOrder(const std::vector<int>& nodes) : FPlaces(nodes.size()) { Lay(nodes); }

void TCyclicOrder::Lay(std::vector<int> nodes) {
  FSlots = std::move(nodes);
  const int count = CountOf(FSlots);
  const int size = Ceil(kBlockSize * std::sqrt(count));
  FMostBlocks = Ceil(kMostBlocks * std::sqrt(count));
  FBlocks.clear();
  FSequence.clear();
  for (int first = 0; first < count; first += size) {
    const int index = CountOf(FBlocks);
    const int last = std::min(first + size, count) - 1;
    FBlocks.push_back({.First = first, .Last = last, .Position = first, .Rank = index});
    FSequence.push_back(index);
    for (int slot = first; slot <= last; ++slot) FPlaces[FSlots[slot]] = {slot, index};
  }
}

void TCyclicOrder::CutBefore(int node) {
  const auto [slot, index] = FPlaces[node];
  TBlock front = FBlocks[index];
  if (slot == front.First) return;
  TBlock back = front;
  front.Last = slot - front.Step;
  back.First = slot;
  back.Position += front.Size();

  // The smaller half gets the new number, since its nodes must be told.
  const int added = CountOf(FBlocks);
  const bool frontIsSmaller = front.Size() < back.Size();
  FBlocks[index] = frontIsSmaller ? back : front;
  const TBlock& smaller = FBlocks.emplace_back(frontIsSmaller ? front : back);
  const auto [low, high] = std::minmax(smaller.First, smaller.Last);
  for (int at = low; at <= high; ++at) FPlaces[FSlots[at]].Block = added;
  FSequence.insert(FSequence.begin() + front.Rank + (frontIsSmaller ? 0 : 1), added);
  for (int rank = front.Rank; rank < CountOf(FSequence); ++rank) FBlocks[FSequence[rank]].Rank = rank;
  FWork += CountOf(FSequence);
}

void TCyclicOrder::Reverse(int outside, int first, int last) {
  if (first == last) return;
  if (Next(outside) != first) std::swap(first, last);
  // Reversing the rest of the cycle comes to the same, and that rest does not wrap round the end of the array.
  if (Position(first) > Position(last)) first = Next(std::exchange(last, Previous(first)));
  if (CountOf(FBlocks) > FMostBlocks) Lay(Nodes());
  CutBefore(first);
  CutBefore(Next(last));

  const int from = FBlocks[FPlaces[first].Block].Rank;
  const int to = FBlocks[FPlaces[last].Block].Rank;
  int position = Position(first);
  std::reverse(FSequence.begin() + from, FSequence.begin() + to + 1);
  for (int rank = from; rank <= to; ++rank) {
    TBlock& block = FBlocks[FSequence[rank]];
    block = {block.Last, block.First, -block.Step, position, rank};
    position += block.Size();
  }
  FWork += to - from + 1;
}

std::vector<int> TCyclicOrder::Nodes() const {
  std::vector<int> nodes(FSlots.size());
  for (const TBlock& block : FBlocks) {
    const auto slots = FSlots.begin();
    if (block.Step > 0)
      std::copy(slots + block.First, slots + block.Last + 1, nodes.begin() + block.Position);
    else
      std::reverse_copy(slots + block.Last, slots + block.First + 1, nodes.begin() + block.Position);
  }
  return nodes;
}

}  // namespace dravik::sequencing
