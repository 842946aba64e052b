#include "host/sequencing/tour/TourSearch.h"

#include <algorithm>
#include <array>
#include <deque>

#include "host/sequencing/tour/CyclicOrder.h"
#include "host/sequencing/tour/KickPlanner.h"

namespace dravik::sequencing {
namespace {

/// The most exchanges in one chain.
constexpr int kLongestChain = 10;
/// Moving this many blocks of the order takes about as long as trying one edge.
constexpr int kBlocksPerEdge = 8;
constexpr int kKicksPerReport = 2048;
/// A gain below this share of the tour's length is rounding.
constexpr double kRelativeNoise = 1e-12;

/// How the pieces of the tour are put together again.
enum class TRejoin {
  None,
  OneReversal,
  TwoReversals,
  /// The two stretches between t2 and t3 change places: with a short one, this is an Or-move.
  SwapStretches,
  /// They stay where they are and each is reversed.
  ReverseStretches,
};

/// An exchange of two or three edges, in the customary notation: (t1,t2), (t3,t4) and (t5,t6) go; (t2,t3), (t4,t5) and
/// the closing edge back to t1 come.
struct TExchange {
  TRejoin Rejoin = TRejoin::None;
  int T3 = 0;
  int T4 = 0;
  int T5 = 0;
  /// The end that is joined to t1; t4 again in an exchange of two edges.
  int T6 = 0;
  /// What the chain has saved with this exchange, before the closing edge is paid.
  double Gain = 0;
  /// Closing the chain here shortens the tour.
  bool Improves = false;
};

class TTourSearch {
 public:
  TTourSearch(const TTourGraph& graph, const TTour& tour)
      : FGraph(graph),
        FOrder(tour),
        FNoise(std::max(kRelativeNoise * graph.LengthOf(tour), 1e-9)),
        FIsAwake(graph.Count()) {
    for (const int node : tour) Wake(node);
  }

  std::int64_t Work() const { return FEdgesTried + FKicks.Work() + FOrder.Work() / kBlocksPerEdge; }

  /// Starts chains from the nodes whose edges have changed until none helps. Returns the length saved.
  double Descend() {
    double saved = 0;
    while (!FAwake.empty()) {
      const int t1 = FAwake.front();
      FAwake.pop_front();
      FIsAwake[t1] = false;
      double gain = RunChain(t1, FOrder.Next(t1));
      if (gain == 0) gain = RunChain(t1, FOrder.Previous(t1));
      saved += gain;
    }
    return saved;
  }

  /// An outcome of equal length is kept, which lets the search drift over the ties of a regular pattern.
  void KickAndDescend() {
    FReversals.clear();
    const double added = Kick(FKicks.NextCuts(Work()));
    if (Descend() < added - FNoise) UndoTo(0);
  }

  TTour Tour() const {
    TTour tour = FOrder.Nodes();
    if (FOrder.Next(TTourGraph::kStart) == TTourGraph::kEnd) std::reverse(tour.begin(), tour.end());
    std::rotate(tour.begin(), std::find(tour.begin(), tour.end(), TTourGraph::kStart), tour.end());
    return tour;
  }

 private:
  struct TReversal {
    int Outside = 0;
    int First = 0;
    int Last = 0;
  };

  void Wake(int node) {
    if (FIsAwake[node]) return;
    FIsAwake[node] = true;
    FAwake.push_back(node);
  }

  void Reverse(int outside, int first, int last) {
    FOrder.Reverse(outside, first, last);
    FReversals.push_back({outside, first, last});
  }

  void UndoTo(int count) {
    for (; CountOf(FReversals) > count; FReversals.pop_back())
      FOrder.Reverse(FReversals.back().Outside, FReversals.back().Last, FReversals.back().First);
  }

  /// Breaks the edge (t1,t2) and makes exchange after exchange, each breaking the closing edge of the one before, until
  /// the tour is shorter. Returns by how much; 0 with the tour restored when it never is.
  double RunChain(int t1, int t2) {
    if (FGraph.IsLocked(t1, t2)) return 0;
    const int reversals = CountOf(FReversals);
    FAdded.clear();
    double gain = FGraph.Cost(t1, t2);
    for (int depth = 1; depth <= kLongestChain; ++depth) {
      const TExchange exchange =
          FOrder.Next(t1) == t2 ? BestExchange<true>(t1, t2, gain) : BestExchange<false>(t1, t2, gain);
      if (exchange.Rejoin == TRejoin::None || (depth == kLongestChain && !exchange.Improves)) break;
      Make(t1, t2, exchange);
      t2 = exchange.T6;
      gain = exchange.Gain;
      if (!exchange.Improves) continue;
      FAdded.emplace_back(t1, t2);
      for (const auto& [a, b] : FAdded) {
        Wake(a);
        Wake(b);
      }
      return gain - FGraph.Cost(t2, t1);
    }
    UndoTo(reversals);
    return 0;
  }

  /// The first exchange that shortens the tour, or else the one that leaves the most gain to go on with.
  /// kForward tells whether t2 follows t1 in the order.
  template <bool kForward>
  TExchange BestExchange(int t1, int t2, double gain) {
    const auto after = [&](int node) { return kForward ? FOrder.Next(node) : FOrder.Previous(node); };
    const auto before = [&](int node) { return kForward ? FOrder.Previous(node) : FOrder.Next(node); };
    const auto isOnWayTo = [&](int node, int last) {
      return kForward ? FOrder.IsBetween(t2, node, last) : FOrder.IsBetween(last, node, t2);
    };
    TExchange best;
    const int afterT2 = after(t2);
    for (const auto [t3, cost23] : FGraph.Candidates(t2)) {
      if (cost23 >= gain) break;
      if (t3 == t1 || t3 == afterT2) continue;
      for (const bool closes : {true, false}) {
        // With t4 after t3 the tour falls into two cycles, which only a third exchange between t2 and t3 can mend.
        const int t4 = closes ? before(t3) : after(t3);
        if (FGraph.IsLocked(t3, t4)) continue;
        const double gain4 = gain - cost23 + FGraph.Cost(t3, t4);
        ++FEdgesTried;
        if (closes && gain4 - FGraph.Cost(t4, t1) > FNoise) return {TRejoin::OneReversal, t3, t4, t4, t4, gain4, true};
        const int beyondT4 = closes ? before(t4) : after(t4);
        for (const auto [t5, cost45] : FGraph.Candidates(t4)) {
          if (cost45 >= gain4) break;
          if (t5 == t1 || t5 == t3 || t5 == beyondT4) continue;
          ++FEdgesTried;
          const TExchange open{TRejoin::None, t3, t4, t5, t5, gain4 - cost45};
          const auto offer = [&](TRejoin rejoin, int t6) { return Offer(best, open, rejoin, t6, t1); };
          const bool isInside = isOnWayTo(t5, t3);
          if (closes ? offer(TRejoin::TwoReversals, isInside ? after(t5) : before(t5))
                     : isInside &&
                           (offer(TRejoin::SwapStretches, after(t5)) || offer(TRejoin::ReverseStretches, before(t5))))
            return best;
        }
      }
    }
    return best;
  }

  /// Completes the exchange by breaking (t5,t6), and keeps it in `best` if it is better. Returns whether it shortens
  /// the tour.
  bool Offer(TExchange& best, TExchange exchange, TRejoin rejoin, int t6, int t1) const {
    const int t5 = exchange.T5;
    if (t6 == t1 || FGraph.IsLocked(t5, t6)) return false;
    exchange.Rejoin = rejoin;
    exchange.T6 = t6;
    exchange.Gain += FGraph.Cost(t5, t6);
    exchange.Improves = exchange.Gain - FGraph.Cost(t6, t1) > FNoise;
    if (exchange.Improves || (exchange.Gain > best.Gain && CanGoOn(exchange))) best = exchange;
    return exchange.Improves;
  }

  /// A chain needs the gain for another edge, and must not break what it has added.
  bool CanGoOn(const TExchange& exchange) const {
    const auto candidates = FGraph.Candidates(exchange.T6);
    if (candidates.empty() || candidates.front().Cost >= exchange.Gain) return false;
    const auto wasAdded = [&](int a, int b) {
      return std::any_of(FAdded.begin(), FAdded.end(), [&](const std::pair<int, int>& edge) {
        return edge == std::pair{a, b} || edge == std::pair{b, a};
      });
    };
    return !wasAdded(exchange.T3, exchange.T4) && !wasAdded(exchange.T5, exchange.T6);
  }

  void Make(int t1, int t2, const TExchange& exchange) {
    const auto [rejoin, t3, t4, t5, t6, gain, improves] = exchange;
    FAdded.emplace_back(t2, t3);
    FAdded.emplace_back(t4, t5);
    if (rejoin == TRejoin::SwapStretches) {
      Reverse(t1, t2, t3);
      Reverse(t1, t3, t6);
      Reverse(t3, t5, t2);
    } else if (rejoin == TRejoin::ReverseStretches) {
      Reverse(t1, t2, t6);
      Reverse(t2, t5, t3);
    } else {
      Reverse(t1, t2, t4);
      Reverse(t1, t4, t6);
    }
  }

  /// A double bridge: the stretches A B C D become A D C B, each in its old
  /// direction. No single chain takes that back. Returns the length added.
  double Kick(TKickPlanner::TCuts tails) {
    std::sort(tails.begin(), tails.end(), [&](int a, int b) { return FOrder.Position(a) < FOrder.Position(b); });
    if (std::adjacent_find(tails.begin(), tails.end()) != tails.end()) return 0;

    std::array<int, 4> heads;
    for (int cut = 0; cut < 4; ++cut) heads[cut] = FOrder.Next(tails[cut]);
    double added = 0;
    for (int cut = 0; cut < 4; ++cut) {
      added += FGraph.Cost(tails[cut], heads[(cut + 2) % 4]) - FGraph.Cost(tails[cut], heads[cut]);
      Wake(tails[cut]);
      Wake(heads[cut]);
    }
    Reverse(tails[0], heads[0], tails[3]);
    Reverse(tails[0], tails[3], heads[2]);
    Reverse(tails[3], tails[2], heads[1]);
    Reverse(tails[2], tails[1], heads[0]);
    return added;
  }

  const TTourGraph& FGraph;
  TCyclicOrder FOrder;
  double FNoise;
  std::deque<int> FAwake;
  std::vector<bool> FIsAwake;
  /// Since the last kick.
  std::vector<TReversal> FReversals;
  /// The edges that the running chain has added.
  std::vector<std::pair<int, int>> FAdded;
  TKickPlanner FKicks{FGraph, FOrder};
  std::int64_t FEdgesTried = 0;
};

}  // namespace

TTour ImproveTour(const TTourGraph& graph, const TTour& tour, std::int64_t kicks, std::int64_t work,
                  const std::function<void(double)>& progress) {
  TTourSearch search(graph, tour);
  search.Descend();
  for (std::int64_t kick = 0; kick < kicks && search.Work() < work; ++kick) {
    if (progress && kick % kKicksPerReport == 0) progress(static_cast<double>(search.Work()) / work);
    search.KickAndDescend();
  }
  return search.Tour();
}

}  // namespace dravik::sequencing
