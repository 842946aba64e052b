/*
 * Exercises the helpers around the sort calculators, each on geometry small enough to check by
 * hand. They cover the repair of an order so that contents precede their container, the contours
 * that a line touches, the grouping of values, and Thiessen diagrams. The last tests sort ranges
 * of nodes in a TSortDataEnv, whose node list has a start and an end node with id -1 around the
 * elements. One of them also gives it a diagram whose ids do not fit the elements.
 */
#include <gmock/gmock.h>

#include "host/sequencing/GroupByHierarchical.h"
#include "host/sequencing/InOutCheckCalculator.h"
#include "host/sequencing/SkeletonInfoAlgo.h"
#include "host/sequencing/SortDataEnv.h"
#include "tests/host/sequencing/Sheet.h"

namespace dravik::sheet {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(InOutCheck, PullsContentsInFrontOfTheirContainerAndNothingElse) {
  // An L-shape whose bounding box holds the square at (250, 50) while its outline does not, so a
  // test by boxes alone would wrongly pull element 5 forward.
  const TVPolyline2D angle{{{200, 0}, {300, 0}, {300, 20}, {220, 20}, {220, 100}, {200, 100}, {200, 0}}};
  const TSortElements elements = Elements({Square({0, 0}, 100), Square({10, 10}, 50), Square({20, 20}),
                                           Square({80, 80}), angle, Square({250, 50}), Square({0, 0}, 100)});
  // The first order is already valid and must not change. In the second, 3, 2 and 1 move ahead of
  // 0, with 2 ahead of 1, which contains it. Element 6 has the same outline as 0 and counts as
  // neither its content nor its container.
  const std::pair<std::vector<int>, std::vector<int>> cases[] = {
      {{2, 3, 1, 6, 0, 4, 5}, {2, 3, 1, 6, 0, 4, 5}},
      {{4, 0, 5, 3, 1, 6, 2}, {4, 3, 2, 1, 0, 5, 6}},
  };
  // Taken by value, because CheckAndFit changes the ids in place and the table is const.
  for (auto [ids, repaired] : cases) {
    TInOutCheckCalculator::CheckAndFit(elements, ids);
    EXPECT_EQ(ids, repaired);
  }
}

TEST(SkeletonInfo, FindsTheFirstAndLastContourThatALineTouches) {
  const TVHPolygon left{{Square({0, 0}, 40)}};
  const TVHPolygon right{{Square({100, 0}, 40)}};
  // Ends that stop 1 short of a contour still find it and keep their own points. A line that runs
  // from 105 into 39 is trimmed to the contours at 100 and 40. The line at x = 70 is 30 from both
  // and finds neither.
  const struct {
    TLine2D Line;
    std::optional<int> A, B;
    TLine2D Connection;
  } cases[] = {
      {{{41, 20}, {99, 20}}, 1, 2, {{41, 20}, {99, 20}}},     {{{105, 20}, {39, 20}}, 2, 1, {{100, 20}, {40, 20}}},
      {{{20, 90}, {20, 40}}, {}, 1, {{20, 90}, {20, 40}}},    {{{0, 20}, {40, 20}}, 1, 1, {{0, 20}, {40, 20}}},
      {{{70, -50}, {70, 90}}, {}, {}, {{70, -50}, {70, 90}}},
  };
  for (const auto& [line, a, b, connection] : cases) {
    const auto info = TSkeletonInfoAlgo::CalcSkeletonNeighbours({{9, line}}, {{1, &left}, {2, &right}}).at(0);
    EXPECT_EQ(std::tuple(info.Id, info.NeighbourA, info.NeighbourB), std::tuple(9, a, b));
    EXPECT_TRUE(info.PointA.Equals(connection.StartPt) && info.PointB.Equals(connection.EndPt));
  }
}

TEST(Grouping, SplitsAscendingValuesOnlyAboveTheThreshold) {
  const auto ratio = [](double lower, double higher) { return higher / lower; };
  // In ascending order the ratios are 8 / 2 = 4, 400 / 8 = 50 and 420 / 400 = 1.05. Only 50 is
  // above 4; a ratio equal to the threshold does not split.
  const auto groups = TGroupByHierarchical::Group({{420, 0}, {8, 1}, {400, 2}, {2, 3}}, 4, ratio);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_THAT(IdsOf(groups[0]), ElementsAre(3, 1));
  EXPECT_THAT(IdsOf(groups[1]), ElementsAre(2, 0));
  EXPECT_TRUE(TGroupByHierarchical::Group({}, 4, ratio).empty());
}

TEST(Thiessen, GivesEachPlaceToTheNearestPolygon) {
  const TSortElements holes = Holes(Scattered(20, 100), 2);
  TThiessenAlgo algo({{0, 0}, {100, 100}}, 200, 200);
  for (const TSortElement& hole : holes) algo.AddData(hole.Id, hole.Polygon, true);
  const TThiessen diagram = algo.GenerateThiessen();
  for (const TPoint2D probe : Scattered(200, 100, 2)) {
    const auto distance = [&](const TSortElement& hole) {
      return hole.Polygon.BoundBox().CenterPoint().DistanceTo(probe);
    };
    // The holes are equal circles, so the nearest centre also means the nearest outline. The extra
    // 1 allows for the diagram's limited resolution.
    for (const TSortElement& hole : holes)
      ASSERT_LT(distance(holes[diagram.NearestTo(probe).value()]), distance(hole) + 1);
  }
}

TEST(Thiessen, FillsOnlyWhenAskedAndAcceptsFlatAndEmptyBoxes) {
  for (const bool filled : {true, false}) {
    TThiessenAlgo algo({{0, 0}, {100, 100}}, 50, 50);
    algo.AddData(1, {{Square({0, 0}, 100)}}, filled);
    algo.AddData(2, {{{{{45, 50}, {55, 50}}}}}, filled);
    // The point is inside the square, which therefore owns it when filled. As a bare outline the
    // square is 40 away and the line only 10.
    EXPECT_EQ(algo.GenerateThiessen().NearestTo({50, 60}), filled ? 1 : 2);
  }
  TThiessenAlgo flat({{0, 5}, {100, 5}}, 500, 500);
  // Added out of order, yet the neighbour pairs must come out by id.
  for (const int id : {2, 0, 1}) flat.AddData(id, {{Rectangle({id * 40.0, 5}, 20, 0)}}, true);
  EXPECT_THAT(flat.GenerateThiessen().Neighbours(), ElementsAre(Pair(0, 1), Pair(1, 2)));
  EXPECT_EQ(TThiessenAlgo({}, 500, 500).GenerateThiessen().NearestTo({1, 1}), std::nullopt);
}

TEST(SortDataEnv, SortersReorderOnlyTheirRange) {
  const TSortElements boxes = Elements({Square({20, 0}), Square({40, 0}), Square({0, 0})});
  const TSortDataEnv env(boxes, {.StartPt = {100, 5}, .EndPt = {100, 5}});
  TSortNodes nodes = env.Nodes();
  // Both range limits are inclusive: 1 to 3 covers the three elements and leaves the nodes with id
  // -1 in place.
  TDirSorter::SortByExtremum({env, nodes, 1, 3}, TDir::PlusX, TPoint2D{100, 5});
  EXPECT_THAT(IdsOf(nodes), ElementsAre(-1, 2, 0, 1, -1));
  // From (100, 5) to the centres at x = 5, 25 and 45: 95 + 20 + 20. The way on to the end node is
  // not in the range.
  EXPECT_DOUBLE_EQ(env.CalcRangeMoveLenByCenterPt(nodes, 0, 3), 135);
  TIronShackleSorter2::Sort({env, nodes, 1, 3}, {100, 5});
  EXPECT_THAT(IdsOf(nodes), ElementsAre(-1, 1, 0, 2, -1));
  EXPECT_THROW(TIronShackleSorter2::Sort({env, nodes, 1, 5}, {}), ERangeError);
}

TEST(SortDataEnv, TheChainOfNeighboursCopesWithADiagramOfOtherElements) {
  const TSortElements holes = Holes(Array(6, 6, 10));
  TThiessenAlgo algo({{0, 0}, {50, 50}}, 100, 100);
  // Doubled ids leave the odd elements without an entry and give the diagram ids up to 70, beyond
  // the last element, 35.
  for (const TSortElement& hole : holes) algo.AddData(2 * hole.Id, hole.Polygon, true);
  const TThiessen diagram = algo.GenerateThiessen();
  const TSortDataEnv env(holes, {}, &diagram);
  TSortNodes nodes = env.Nodes();
  TIronShackleSorter2::Sort({env, nodes, 1, 36}, {0, 0});
  // The first centre is at the start, and 35 hops of 10 follow, so the chain is as short as it can
  // be in spite of the diagram.
  EXPECT_NEAR(env.CalcRangeMoveLenByCenterPt(nodes, 0, 36), 350, 1e-6);
}

}  // namespace
}  // namespace dravik::sheet
