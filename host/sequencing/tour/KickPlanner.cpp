#include "host/sequencing/tour/KickPlanner.h"

#include <algorithm>

namespace dravik::sequencing {
namespace {

/// The most steps over the candidate lists between the cuts of one kick.
constexpr int kLongestWalk = 50;
/// An edge of more than this many mean lengths is a jump.
constexpr double kJumpLength = 3;
/// Jumps get this many times their share of the length as their share of the work, up to a limit.
constexpr double kJumpWeight = 2;
constexpr double kGreatestJumpShare = 0.6;
/// A kick at jumps picks among the 8, 16 or 32 ends of jumps that are nearest to its first.
constexpr int kSmallestJumpPool = 8;
constexpr int kJumpPoolSizes = 3;
/// The work for each node after which the jumps are listed again.
constexpr int kListLifetime = 16;
/// Looking at this many nodes takes about as long as trying one edge.
constexpr int kNodesPerEdge = 4;

}  // namespace

TKickPlanner::TCuts TKickPlanner::NextCuts(std::int64_t work) {
  if (const auto began = std::exchange(FJumpKickBeganAt, std::nullopt)) FSpentOnJumps += work - *began;
  if (work >= FListIsDueAt) {
    ListJumps();
    FListIsDueAt = work + std::int64_t{kListLifetime} * FGraph.Count();
  }
  ++FWork;
  if (CountOf(FJumpEnds) < kSmallestJumpPool || FSpentOnJumps >= FJumpShare * work) return CutsInRegion();
  FJumpKickBeganAt = work;
  return CutsAtJumps();
}

/// Only the engine's own output is used: the standard leaves its distributions to each library.
int TKickPlanner::Random(int count) { return static_cast<int>(FRandom() % count); }

int TKickPlanner::WalkFrom(int origin) {
  int node = origin;
  for (int steps = 1 + Random(kLongestWalk); steps > 0 && !FGraph.Candidates(node).empty(); --steps) {
    const auto candidates = FGraph.Candidates(node);
    const int next = candidates[Random(CountOf(candidates))].Node;
    if (next != TTourGraph::kEnd) node = next;
  }
  return BreakableAt(node);
}

int TKickPlanner::BreakableAt(int node) const {
  return FGraph.IsLocked(node, FOrder.Next(node)) ? FOrder.Previous(node) : node;
}

/// The cut at the longer edge of `node`. The edge to the end counts as the longest, so that the end can move.
int TKickPlanner::JumpAt(int node) const {
  const auto length = [&](int other) {
    if (FGraph.IsLocked(node, other)) return -1.0;
    return other == TTourGraph::kEnd ? std::numeric_limits<double>::max() : FGraph.Cost(node, other);
  };
  const int previous = FOrder.Previous(node);
  return length(previous) > length(FOrder.Next(node)) ? previous : node;
}

void TKickPlanner::ListJumps() {
  const TTour cycle = FOrder.Nodes();
  const double total = FGraph.LengthOf(cycle);
  double inJumps = 0;
  FJumpEnds.clear();
  for (int previous = cycle.back(); const int node : cycle) {
    const int from = std::exchange(previous, node);
    if (FGraph.IsLocked(from, node)) continue;
    const double length = FGraph.Cost(from, node);
    if (length <= kJumpLength * total / FGraph.Count() && from != TTourGraph::kEnd && node != TTourGraph::kEnd)
      continue;
    inJumps += length;
    for (const int end : {from, node})
      if (end != TTourGraph::kEnd) FJumpEnds.emplace_back(0, end);
  }
  FJumpShare = total > 0 ? std::min(kJumpWeight * inJumps / total, kGreatestJumpShare) : 0;
  FWork += FGraph.Count() / kNodesPerEdge;
}

TKickPlanner::TCuts TKickPlanner::CutsInRegion() {
  const int origin = Random(FGraph.Count());
  return {BreakableAt(origin), WalkFrom(origin), WalkFrom(origin), WalkFrom(origin)};
}

/// Two to four of the cuts are jumps; the others lie near one of those.
TKickPlanner::TCuts TKickPlanner::CutsAtJumps() {
  const int origin = FJumpEnds[Random(CountOf(FJumpEnds))].second;
  for (auto& [distance, node] : FJumpEnds) distance = (FGraph.Point(node) - FGraph.Point(origin)).SquaredLength();
  const int pool = std::min(kSmallestJumpPool << Random(kJumpPoolSizes), CountOf(FJumpEnds));
  std::partial_sort(FJumpEnds.begin(), FJumpEnds.begin() + pool, FJumpEnds.end());
  FWork += CountOf(FJumpEnds) / kNodesPerEdge;

  TCuts cuts = {JumpAt(origin)};
  const int jumps = 2 + Random(3);
  for (int cut = 1; cut < CountOf(cuts); ++cut)
    cuts[cut] = cut < jumps ? JumpAt(FJumpEnds[Random(pool)].second) : WalkFrom(cuts[Random(cut)]);
  return cuts;
}

}  // namespace dravik::sequencing
