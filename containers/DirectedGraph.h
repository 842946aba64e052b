#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "containers/Checks.h"
#include "host/runtime/Numbers.h"

namespace dravik {

using TVertexIdList = std::vector<int>;

/// A directed graph whose vertices are numbered from 0 and carry a value. The graphs derived from it carry no values
/// and keep its numbering; their vertices below LowestId do not belong to them.
template <class T>
class TDirectedGraph {
 public:
  using TVertexList = std::vector<T>;

  TDirectedGraph() = default;
  explicit TDirectedGraph(TVertexList vertices) : FVertices(std::move(vertices)), FAdjList(FVertices.size()) {}
  /// `count` vertices without values.
  explicit TDirectedGraph(int count) : FAdjList(std::max(count, 0)) {}

  /// The targets of the edges that leave each vertex, in the order in which they were added.
  const std::vector<TVertexIdList>& AdjList() const { return FAdjList; }
  int LowestId() const { return FLowestId; }
  int MaxVertexId() const { return CountOf(FAdjList) - 1; }
  int VertexCount() const { return CountOf(FAdjList) - FLowestId; }

  const T& GetVertex(int index) const {
    if (index >= CountOf(FVertices)) throw Exception("Index out of range in GetVertex");
    return FVertices[CheckedIndex(index, CountOf(FVertices))];
  }
  void AddVertex(T vertex) {
    FVertices.push_back(std::move(vertex));
    FAdjList.emplace_back().reserve(kUsualDegree);
  }

  /// Adds the edge unless it is a loop or is there already.
  void AddEdge(int start, int dest) {
    if (std::max(start, dest) > MaxVertexId() || std::min(start, dest) < FLowestId) {
      throw Exception("Add Edge out of range");
    }
    TVertexIdList& targets = FAdjList[start];
    if (start != dest && std::find(targets.begin(), targets.end(), dest) == targets.end()) targets.push_back(dest);
  }
  /// Also adds loops, repeated edges and edges to vertices that are yet to come.
  void AddEdgeNoErr(int start, int dest) { FAdjList[CheckedId(start)].push_back(dest); }

  std::vector<int> InDegrees() const {
    std::vector<int> degrees(FAdjList.size());
    for (const TVertexIdList& targets : FAdjList) {
      for (const int target : targets) ++degrees[CheckedId(target)];
    }
    return degrees;
  }
  /// How many vertices have more than `limit` edges, counting those that arrive and those that leave.
  int DegreeMoreThan(int limit) const {
    const std::vector<int> inDegrees = InDegrees();
    int count = 0;
    for (int id = 0; id <= MaxVertexId(); ++id) count += CountOf(FAdjList[id]) + inDegrees[id] > limit;
    return count;
  }

  /// The edges alone.
  TDirectedGraph<int> CloneAdjcent() const {
    TDirectedGraph<int> clone;
    clone.FAdjList = FAdjList;
    return clone;
  }

  /// The subgraph of the vertices numbered `node` and above.
  TDirectedGraph<int> SubGraphFrom(int node) const {
    TDirectedGraph<int> subgraph(CountOf(FAdjList));
    subgraph.FLowestId = node;
    for (int id = node; id <= MaxVertexId(); ++id) {
      for (const int target : FAdjList[CheckedId(id)]) {
        if (target >= node) subgraph.FAdjList[id].push_back(target);
      }
    }
    return subgraph;
  }

  /// The subgraph of the vertices of one component, which must not be empty.
  TDirectedGraph<int> Construct(const TVertexIdList& component) const {
    Assert(!component.empty(), "A component has at least one vertex.");
    std::vector<bool> isMember(FAdjList.size());
    for (const int id : component) isMember[CheckedId(id)] = true;
    TDirectedGraph<int> subgraph(CountOf(FAdjList));
    subgraph.FLowestId = *std::min_element(component.begin(), component.end());
    for (const int id : component) {
      for (const int target : FAdjList[id]) {
        if (isMember[CheckedId(target)]) subgraph.FAdjList[id].push_back(target);
      }
    }
    return subgraph;
  }

 protected:
  TVertexList FVertices;
  int FLowestId = 0;

 public:
  std::vector<TVertexIdList> FAdjList;

 private:
  template <class>
  friend class TDirectedGraph;

  static constexpr int kUsualDegree = 8;

  int CheckedId(int id) const { return CheckedIndex(id, CountOf(FAdjList)); }
};

}  // namespace dravik
