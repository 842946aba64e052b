#pragma once

#include <array>
#include <random>

#include "host/sequencing/tour/CyclicOrder.h"
#include "host/sequencing/tour/TourGraph.h"

namespace dravik::sequencing {

/// Chooses where a tour is disturbed next, from a fixed seed.
///
/// Most kicks cut four edges of one small region. But where the nodes stand in clusters, much of the length lies in the
/// few jumps between them, which such kicks would hardly ever hit; so those get a share of the work of their own.
class TKickPlanner {
 public:
  /// Four nodes whose edges to the next node may be broken. They need not differ.
  using TCuts = std::array<int, 4>;

  TKickPlanner(const TTourGraph& graph, const TCyclicOrder& order) : FGraph(graph), FOrder(order) {}

  /// `work` is all that the search has spent so far, this planner's included.
  TCuts NextCuts(std::int64_t work);
  /// In units of an edge tried.
  std::int64_t Work() const { return FWork; }

 private:
  int Random(int count);
  int WalkFrom(int origin);
  int BreakableAt(int node) const;
  int JumpAt(int node) const;
  void ListJumps();
  TCuts CutsInRegion();
  TCuts CutsAtJumps();

  const TTourGraph& FGraph;
  const TCyclicOrder& FOrder;
  std::minstd_rand FRandom;
  /// The nodes at the ends of jumps, each with room for its squared distance from one of them.
  std::vector<std::pair<double, int>> FJumpEnds;
  double FJumpShare = 0;
  std::int64_t FListIsDueAt = 0;
  /// What the kicks at jumps have cost, and the work at which the last kick began if it was one of them.
  std::int64_t FSpentOnJumps = 0;
  std::optional<std::int64_t> FJumpKickBeganAt;
  std::int64_t FWork = 0;
};

}  // namespace dravik::sequencing
