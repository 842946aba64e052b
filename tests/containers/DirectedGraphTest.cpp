#include <gmock/gmock.h>

#include "containers/DirectedGraph.h"

namespace dravik {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using TLists = std::vector<TVertexIdList>;

TDirectedGraph<char> Triangle() {
  TDirectedGraph<char> graph(std::vector{'a', 'b'});
  graph.AddVertex('c');
  for (const auto& [start, dest] : {std::pair{0, 1}, {0, 2}, {2, 1}, {0, 1}, {2, 2}}) graph.AddEdge(start, dest);
  return graph;
}

TEST(DirectedGraph, OnlyUncheckedEdgesRepeatOrLoop) {
  auto graph = Triangle();
  EXPECT_EQ(graph.GetVertex(2), 'c');
  EXPECT_THAT(graph.InDegrees(), ElementsAre(0, 2, 1));
  EXPECT_EQ(graph.DegreeMoreThan(1), 3);
  EXPECT_EQ(graph.DegreeMoreThan(2), 0);
  for (const int dest : {1, 2, 7}) graph.AddEdgeNoErr(2, dest);
  EXPECT_EQ(graph.CloneAdjcent().AdjList(), (TLists{{1, 2}, {}, {1, 1, 2, 7}}));
  EXPECT_THROW(graph.InDegrees(), ERangeError);
}

TEST(DirectedGraph, SubgraphsKeepTheNumbering) {
  const auto graph = Triangle();
  const struct {
    TDirectedGraph<int> Subgraph;
    TLists Lists;
    int LowestId;
  } cases[] = {{graph.SubGraphFrom(1), {{}, {}, {1}}, 1},
               {graph.SubGraphFrom(2), {{}, {}, {}}, 2},
               {graph.SubGraphFrom(5), {{}, {}, {}}, 5},
               {graph.Construct({2, 1}), {{}, {}, {1}}, 1},
               {graph.Construct({0, 2}), {{2}, {}, {}}, 0}};
  for (const auto& [subgraph, lists, lowestId] : cases) {
    EXPECT_EQ(subgraph.AdjList(), lists);
    EXPECT_EQ(subgraph.LowestId(), lowestId);
  }
  EXPECT_EQ(graph.SubGraphFrom(1).VertexCount(), 2);
}

TEST(DirectedGraph, RefusesVerticesThatItDoesNotHave) {
  auto graph = Triangle();
  const auto refusesEdge = ThrowsMessage<Exception>(StrEq("Add Edge out of range"));
  EXPECT_THAT([&] { graph.AddEdge(0, 3); }, refusesEdge);
  EXPECT_THAT([&] { graph.SubGraphFrom(1).AddEdge(0, 2); }, refusesEdge);
  EXPECT_THAT([&] { graph.GetVertex(3); }, ThrowsMessage<Exception>(StrEq("Index out of range in GetVertex")));
  EXPECT_THROW(graph.GetVertex(-1), ERangeError);
  EXPECT_THROW(graph.AddEdgeNoErr(3, 0), ERangeError);
  EXPECT_THROW(graph.Construct({3}), ERangeError);
}

}  // namespace
}  // namespace dravik
