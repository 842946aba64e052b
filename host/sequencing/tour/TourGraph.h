#pragma once

#include <utility>

#include "host/sequencing/route/Stop.h"

namespace dravik::sequencing {

/// Pairs of stop ids between which a direct move is worth trying.
using TLinks = std::vector<std::pair<int, int>>;

/// The nodes of a tour in their order, the start first and the end last.
using TTour = std::vector<int>;

/// A route as a round trip through points, which is what the tour search works on.
///
/// The start and the end of the route are two nodes whose edge is locked, which closes the trip. A stop is one node,
/// or two with a locked edge when it is left elsewhere than it is entered. In a directed graph every stop has two, and
/// only exits and entries are candidates for each other, so that no move turns a stop round.
class TTourGraph {
 public:
  static constexpr int kStart = 0;
  static constexpr int kEnd = 1;

  struct TCandidate {
    int Node = 0;
    double Cost = 0;
  };

  TTourGraph(TStopSpan stops, const TRouteEnds& ends, bool directed, const TLinks& links);

  int Count() const { return CountOf(FNodes); }
  TPoint2D Point(int node) const { return FNodes[node].Point; }
  double Cost(int a, int b) const {
    return a == FFreeEnd || b == FFreeEnd ? FFreeEndCost : Point(a).DistanceTo(Point(b));
  }
  /// The node to which this one is locked; -1 for none.
  int Partner(int node) const { return FNodes[node].Partner; }
  bool IsLocked(int a, int b) const { return Partner(a) == b; }
  /// Whether a move may lead to the node.
  bool CanEnter(int node) const { return !FDirected || !FNodes[node].IsExit; }
  /// The nodes worth joining to this one, the cheapest first.
  std::span<const TCandidate> Candidates(int node) const {
    return {FCandidates.data() + FFirstCandidate[node], FCandidates.data() + FFirstCandidate[node + 1]};
  }

  /// The tour of the stops as they were given.
  TTour GivenTour() const;
  double LengthOf(const TTour& tour) const;
  /// Brings the stops into the order of `tour`, and turns those that it passes backwards and that may turn.
  void Apply(const TTour& tour, TStopSpan stops) const;

 private:
  struct TNode {
    TPoint2D Point;
    int Stop = -1;
    int Partner = -1;
    bool IsExit = false;
  };
  using TNeighbourLists = std::vector<std::vector<int>>;

  bool CanJoin(int a, int b) const;
  TNeighbourLists NearNeighbours() const;
  void AddLinks(TNeighbourLists& lists, TStopSpan stops, const TLinks& links) const;
  void AddFreeEnd(TNeighbourLists& lists);
  void StoreCandidates(TNeighbourLists& lists);

  std::vector<TNode> FNodes;
  bool FDirected;
  /// kEnd when the route may end anywhere, else -1. Such an end is equally far from every node.
  int FFreeEnd;
  double FFreeEndCost = 0;
  std::vector<TCandidate> FCandidates;
  std::vector<int> FFirstCandidate;
};

}  // namespace dravik::sequencing
