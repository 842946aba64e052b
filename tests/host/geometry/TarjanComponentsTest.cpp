/*
 * Checks the strongly connected components of small directed graphs, their order, and a ring deep
 * enough to overflow a recursive search.
 */
#include <gmock/gmock.h>

#include "host/geometry/TarjanComponents.h"

namespace dravik {
namespace {

using TLists = std::vector<TVertexIdList>;

TLists ComponentsOf(const TDirectedGraph<int>& graph) { return TTarjanComponents(graph).GetStrongConnectedCompnents(); }

TEST(TarjanComponents, FindsTheCyclesFromTheLowestIdOn) {
  TDirectedGraph<int> graph;
  EXPECT_EQ(ComponentsOf(graph), TLists{});
  graph.FAdjList = {{2}, {0, 3}, {1}, {4}, {3, 4}, {4}};
  // Vertex 1 leads to 3, so {3, 4} is complete before {0, 1, 2}.
  EXPECT_EQ(ComponentsOf(graph), (TLists{{3, 4}, {0, 1, 2}, {5}}));
  // Without vertex 0 the cycle breaks, so 1 and 2 stand alone under their old ids.
  EXPECT_EQ(ComponentsOf(graph.SubGraphFrom(1)), (TLists{{3, 4}, {1}, {2}, {5}}));
  EXPECT_EQ(ComponentsOf(graph.SubGraphFrom(9)), TLists{});
  graph.AddEdgeNoErr(0, 6);
  EXPECT_THROW(ComponentsOf(graph), ERangeError);
}

TEST(TarjanComponents, FollowsARingTooLongForTheStack) {
  constexpr int kCount = 200'000;
  TDirectedGraph<int> ring(kCount);
  for (int i = 0; i < kCount; ++i) ring.AddEdgeNoErr(i, (i + 1) % kCount);
  EXPECT_THAT(ComponentsOf(ring), testing::ElementsAre(testing::SizeIs(kCount)));
}

}  // namespace
}  // namespace dravik
