/*
 * Turns stops into the nodes of a closed trip and a finished tour back into an order of stops. The
 * constructor lays down the start, the end and the stops' nodes, then fills one list of neighbours
 * per node in a fixed order. The free end's cost is averaged over the lists that the near
 * neighbours and links have filled, and the lists are sorted by cost last. A node's number is its
 * index throughout, so a tour fits the graph that it was made from.
 */
#include "host/sequencing/tour/TourGraph.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

#include "host/sequencing/route/SearchTree.h"

namespace dravik::sequencing {
namespace {

constexpr int kNearestCount = 5;
constexpr int kPerQuadrant = 2;
/// The cost of a free end, in mean distances to the farthest candidate. Any constant gives the same best tour; this
/// one is the gain that a search has in hand when it sets out to move the end.
constexpr double kFreeEndReach = 1;

/// Adds the `count` items of `tree` that lie nearest to `point` within `region` and pass `accept`.
template <class TAccept>
void AddNearest(std::vector<int>& list, const TTourGraph& graph, const TSearchTree& tree, TPoint2D point,
                const TRect2D& region, int count, const TAccept& accept) {
  std::array<std::pair<double, int>, std::max(kNearestCount, kPerQuadrant)> nearest;
  int found = 0;
  // A box counts from its closest point, so the distance is 0 when `point` lies inside it.
  const auto squaredDistance = [&](const TRect2D& box) {
    if (!region.IntersectWith(box)) return kInfinity;
    return Sqr(std::clamp(point.X, box.Min.X, box.Max.X) - point.X) +
           Sqr(std::clamp(point.Y, box.Min.Y, box.Max.Y) - point.Y);
  };
  // `nearest` stays sorted by insertion. Once it is full, a new node overwrites the last one
  // without a comparison, which relies on the search offering only nodes within the bound returned
  // here.
  tree.Search(squaredDistance, [&](int node) {
    if (accept(node)) {
      found = std::min(found + 1, count);
      nearest[found - 1] = {(graph.Point(node) - point).SquaredLength(), node};
      for (int at = found - 1; at > 0 && nearest[at] < nearest[at - 1]; --at) std::swap(nearest[at], nearest[at - 1]);
    }
    return found < count ? kInfinity : nearest[count - 1].first;
  });
  for (int at = 0; at < found; ++at) list.push_back(nearest[at].second);
}

/// Each quadrant has one of the four half axes; none has the point itself.
std::array<TRect2D, 4> QuadrantsAround(TPoint2D point) {
  // The shift gives a node straight to the right, such as (5, 0) seen from (0, 0), to the first
  // quadrant and not also to the fourth. Nodes closer than this in both x and y fall into no
  // quadrant and are left to the search of the whole plane.
  constexpr double kOff = 1e-3;
  const auto [x, y] = point;
  return {{{{x + kOff, y - kOff}, {kInfinity, kInfinity}},
           {{-kInfinity, y + kOff}, {x + kOff, kInfinity}},
           {{-kInfinity, -kInfinity}, {x - kOff, y + kOff}},
           {{x - kOff, -kInfinity}, {kInfinity, y - kOff}}}};
}

}  // namespace

TTourGraph::TTourGraph(TStopSpan stops, const TRouteEnds& ends, bool directed, const TLinks& links)
    : FNodes{{.Point = ends.From, .Partner = kEnd, .IsExit = true},
             {.Point = ends.To.value_or(ends.From), .Partner = kStart}},
      FDirected(directed),
      FFreeEnd(ends.To ? -1 : kEnd) {
  for (int index = 0; index < CountOf(stops); ++index) {
    const TStop& stop = stops[index];
    const int entry = Count();
    // The partners are given by index before both nodes exist: the first stop, if it needs two,
    // gets nodes 2 and 3, locked to each other.
    if (directed || !stop.Entry.Equals(stop.Exit)) {
      FNodes.push_back({stop.Entry, index, entry + 1, false});
      FNodes.push_back({stop.Exit, index, entry, true});
    } else {
      FNodes.push_back({stop.Entry, index});
    }
  }
  TNeighbourLists lists = NearNeighbours();
  AddLinks(lists, stops, links);
  if (!ends.To) AddFreeEnd(lists);
  StoreCandidates(lists);
}

// The start counts as an exit and the end as an entry, so the rule for directed graphs holds for
// them too.
bool TTourGraph::CanJoin(int a, int b) const {
  return a != b && !IsLocked(a, b) && (!FDirected || FNodes[a].IsExit != FNodes[b].IsExit);
}

/// The nearest nodes alone would never leave a cluster or a row of holes; the nearest of each quadrant do.
TTourGraph::TNeighbourLists TTourGraph::NearNeighbours() const {
  std::vector<TRect2D> boxes(Count());
  for (int node = 0; node < Count(); ++node)
    if (node != FFreeEnd) boxes[node] = TRect2D::Around(Point(node));
  TNeighbourLists lists(Count());
  const TRect2D plane = TRect2D::Around({}, kInfinity);
  // A directed graph is searched twice: from the entries among the exits, and the other way round.
  for (int round = 0; round < (FDirected ? 2 : 1); ++round) {
    const auto isTarget = [&](int node) { return !FDirected || FNodes[node].IsExit == (round == 0); };
    // Each round needs a new tree, because the nodes that are not targets are taken out of it.
    TSearchTree tree(boxes);
    for (int node = 0; node < Count(); ++node)
      if (!isTarget(node)) tree.Remove(node);
    for (int node = 0; node < Count(); ++node) {
      if (node == FFreeEnd || (FDirected && isTarget(node))) continue;
      const auto accept = [&](int other) { return CanJoin(node, other); };
      // This and the quadrants add up to 5 + 4 * 2 = 13 entries, with repeats that StoreCandidates
      // drops.
      AddNearest(lists[node], *this, tree, Point(node), plane, kNearestCount, accept);
      for (const TRect2D& quadrant : QuadrantsAround(Point(node)))
        AddNearest(lists[node], *this, tree, Point(node), quadrant, kPerQuadrant, accept);
    }
  }
  return lists;
}

void TTourGraph::AddLinks(TNeighbourLists& lists, TStopSpan stops, const TLinks& links) const {
  if (links.empty()) return;
  std::unordered_map<int, std::vector<int>> nodesOf;
  // The start and the end belong to no stop; their index of -1 must not reach `stops`.
  for (int node = kEnd + 1; node < Count(); ++node) nodesOf[stops[FNodes[node].Stop].Id].push_back(node);
  for (const auto& [first, second] : links) {
    if (!nodesOf.contains(first) || !nodesOf.contains(second)) continue;
    for (const int a : nodesOf[first]) {
      for (const int b : nodesOf[second]) {
        if (!CanJoin(a, b)) continue;
        lists[a].push_back(b);
        lists[b].push_back(a);
      }
    }
  }
}

// Needs the finished lists of the other nodes. With the start at 0 and one-node stops at 10 and 20
// on a line, the farthest candidates are 10 and 20 away, and the cost is 30 / 4 = 7.5. The free
// end's own list gets nothing here.
void TTourGraph::AddFreeEnd(TNeighbourLists& lists) {
  double reach = 0;
  for (int node = kEnd + 1; node < Count(); ++node) {
    double farthest = 0;
    for (const int other : lists[node]) farthest = std::max(farthest, Cost(node, other));
    reach += farthest;
    if (CanJoin(node, kEnd)) lists[node].push_back(kEnd);
  }
  FFreeEndCost = kFreeEndReach * reach / Count();
}

void TTourGraph::StoreCandidates(TNeighbourLists& lists) {
  for (int node = 0; node < Count(); ++node) {
    std::vector<int>& list = lists[node];
    // Breaking ties by node number puts repeats side by side for `unique` and keeps the order
    // reproducible. The search stops at the first candidate that costs too much, so it depends on
    // this order.
    std::sort(list.begin(), list.end(), [&](int a, int b) {
      return std::pair{Cost(node, a), a} < std::pair{Cost(node, b), b};
    });
    list.erase(std::unique(list.begin(), list.end()), list.end());
    FFirstCandidate.push_back(CountOf(FCandidates));
    for (const int other : list) FCandidates.push_back({other, Cost(node, other)});
  }
  // One offset more than there are nodes lets Candidates read the end of the last list: lists of 3
  // and 2 give 0, 3, 5.
  FFirstCandidate.push_back(CountOf(FCandidates));
}

TTour TTourGraph::GivenTour() const {
  TTour tour(Count());
  std::iota(tour.begin(), tour.end(), 0);
  // With three one-node stops, 0 1 2 3 4 becomes 0 2 3 4 1.
  std::rotate(tour.begin() + kEnd, tour.begin() + kEnd + 1, tour.end());
  return tour;
}

// The locked edge within a stop is no travel between stops and is left out, as is the closing edge
// from the end to the start.
double TTourGraph::LengthOf(const TTour& tour) const {
  double length = 0;
  for (int at = 1; at < CountOf(tour); ++at)
    if (!IsLocked(tour[at - 1], tour[at])) length += Cost(tour[at - 1], tour[at]);
  return length;
}

void TTourGraph::Apply(const TTour& tour, TStopSpan stops) const {
  std::vector<int> order;
  for (const int index : tour) {
    const TNode& node = FNodes[index];
    // The two nodes of a stop are neighbours in the tour, so comparing with the last stop is
    // enough to take it once. The node met first decides: an exit means that the stop is passed
    // backwards.
    if (node.Stop < 0 || (!order.empty() && order.back() == node.Stop)) continue;
    order.push_back(node.Stop);
    TStop& stop = stops[node.Stop];
    if (node.IsExit && stop.Freedom == TFreedom::EitherEnd) stop.Take(stop.Reversed());
  }
  // Reordering comes last, since the loop finds the stops by their old indices.
  Reorder(stops, order);
}

}  // namespace dravik::sequencing
