/*
 * Builds a tour in two stages. JoinShortestEdges links nodes into paths, partners first and then
 * candidate edges by length, while TPaths refuses links that would branch or close a ring.
 * GreedyTour then starts with the path of the end node and keeps appending the path whose
 * enterable end is nearest to the last node.
 */
#include "host/sequencing/tour/GreedyTour.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

#include "host/sequencing/route/SearchTree.h"

namespace dravik::sequencing {
namespace {

constexpr int kFirstStopNode = TTourGraph::kEnd + 1;
// Costs are rounded to multiples of this before sorting: 5.0001 and 5.0004 both become 5000, so
// the distance from the start decides between them.
constexpr double kEqualLength = 1e-3;

/// Paths that grow by being joined end to end. At first each node is one.
class TPaths {
 public:
  explicit TPaths(int count) : FLinks(count, {-1, -1}), FOtherEnd(count) {
    std::iota(FOtherEnd.begin(), FOtherEnd.end(), 0);
  }

  // Slot 0 is filled first, so a free slot 1 means at most one neighbour.
  bool IsEnd(int node) const { return FLinks[node][1] < 0; }

  /// Does nothing unless the two are ends of different paths.
  void Join(int a, int b) {
    if (!IsEnd(a) || !IsEnd(b) || FOtherEnd[a] == b) return;
    FLinks[a][FLinks[a][0] < 0 ? 0 : 1] = b;
    FLinks[b][FLinks[b][0] < 0 ? 0 : 1] = a;
    // Only the entries of path ends are kept up to date. Joining 1-2 and 3-4 at 2 and 3 points 1
    // and 4 at each other; 2 and 3 go stale, but IsEnd stops Join from reading them.
    const int first = FOtherEnd[a];
    const int last = FOtherEnd[b];
    FOtherEnd[first] = last;
    FOtherEnd[last] = first;
  }

  void AppendPathFrom(int end, TTour& tour) const {
    for (int node = end, previous = -1; node >= 0;) {
      tour.push_back(node);
      previous = std::exchange(node, FLinks[node][FLinks[node][0] == previous ? 1 : 0]);
    }
  }

 private:
  std::vector<std::array<int, 2>> FLinks;
  std::vector<int> FOtherEnd;
};

TPaths JoinShortestEdges(const TTourGraph& graph) {
  TPaths paths(graph.Count());
  // Equally long edges are taken outward from the start, or the pieces of a regular pattern would not fit together.
  std::vector<std::tuple<double, double, int, int>> edges;
  const TPoint2D start = graph.Point(TTourGraph::kStart);
  for (int node = 0; node < graph.Count(); ++node) {
    if (graph.Partner(node) > node) paths.Join(node, graph.Partner(node));
    for (const auto [other, cost] : graph.Candidates(node)) {
      // The end node takes no candidate edge, so that it stays an end of its path and the tour can
      // begin there.
      if (node == TTourGraph::kEnd || other == TTourGraph::kEnd) continue;
      const double fromStart = MidPoint(graph.Point(node), graph.Point(other)).DistanceTo(start);
      edges.emplace_back(std::nearbyint(cost / kEqualLength), fromStart, node, other);
    }
  }
  std::sort(edges.begin(), edges.end());
  for (const auto& [length, fromStart, a, b] : edges) paths.Join(a, b);
  return paths;
}

}  // namespace

TTour GreedyTour(const TTourGraph& graph) {
  const TPaths paths = JoinShortestEdges(graph);
  std::vector<TRect2D> boxes(graph.Count());
  for (int node = kFirstStopNode; node < graph.Count(); ++node) boxes[node] = TRect2D::Around(graph.Point(node));
  TSearchTree entries(std::move(boxes));
  for (int node = kFirstStopNode; node < graph.Count(); ++node)
    if (!paths.IsEnd(node) || !graph.CanEnter(node)) entries.Remove(node);

  TTour tour;
  paths.AppendPathFrom(TTourGraph::kEnd, tour);
  entries.Remove(tour.back());
  while (CountOf(tour) < graph.Count()) {
    const TPoint2D head = graph.Point(tour.back());
    int nearest = -1;
    entries.Search([&](const TRect2D& box) { return box.DistanceTo(head); },
                   [&](int node) { return graph.Point(nearest = node).DistanceTo(head); });
    paths.AppendPathFrom(nearest, tour);
    // Both ends must go, or the path could be entered again from its far side.
    entries.Remove(nearest);
    entries.Remove(tour.back());
  }
  // Brings the end node from the front to the back without changing the cycle.
  std::rotate(tour.begin(), tour.begin() + 1, tour.end());
  return tour;
}

}  // namespace dravik::sequencing
