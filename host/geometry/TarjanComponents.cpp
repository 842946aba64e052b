/*
 * Shifts the graph's vertex ids to start at 0, lets Boost number the strong components, and groups
 * the original ids by that number.
 */
#include "host/geometry/TarjanComponents.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/strong_components.hpp>

namespace dravik {

TTarjanComponents::TTarjanComponents(const TDirectedGraph<int>& graph) {
  const int count = graph.VertexCount();
  if (count <= 0) return;
  const int lowest = graph.LowestId();
  boost::adjacency_list<> edges(count);
  for (int vertex = 0; vertex < count; ++vertex) {
    for (const int target : graph.AdjList()[lowest + vertex]) {
      // A target below `lowest` that passes the range check adds no edge, as its shifted index
      // would be negative.
      if (CheckedIndex(target, lowest + count) >= lowest) boost::add_edge(vertex, target - lowest, edges);
    }
  }

  std::vector<int> componentOf(count);
  FComponents.resize(boost::strong_components(edges, componentOf.data()));
  for (int vertex = 0; vertex < count; ++vertex) FComponents[componentOf[vertex]].push_back(lowest + vertex);
}

}  // namespace dravik
