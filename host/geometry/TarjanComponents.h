#pragma once

#include <vector>

#include "containers/DirectedGraph.h"

namespace dravik {

/// The strongly connected components of a graph, from its LowestId on. The search does not recurse, so a path of any
/// length is safe.
class TTarjanComponents {
 public:
  /// Throws ERangeError for an edge to a vertex that the graph does not have.
  explicit TTarjanComponents(const TDirectedGraph<int>& graph);

  /// Each component lists its vertices in ascending order and comes after every component that it has an edge to.
  /// Where all edges run both ways, the components are thus in the order of their lowest vertices.
  const std::vector<TVertexIdList>& GetStrongConnectedCompnents() const& { return FComponents; }
  std::vector<TVertexIdList> GetStrongConnectedCompnents() && { return std::move(FComponents); }

 private:
  std::vector<TVertexIdList> FComponents;
};

}  // namespace dravik
