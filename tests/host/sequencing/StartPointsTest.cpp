/*
 * Checks where start points end up once an order is known. Sort places them along the way from the
 * start through the elements, and to the end point if that is valid. OptimizeSPt fits them again,
 * as a member working on the last sorted elements or as a static function on given outlines. Both
 * take a chain of lines with one place before the first element and one after the last.
 */
#include <gmock/gmock.h>

#include "host/sequencing/SPtOptCalculator.h"
#include "tests/host/sequencing/Sheet.h"

namespace dravik::sheet {
namespace {

// A line of no length: the way arrives and leaves at the same point.
TLine2D At(TPoint2D point) { return {point, point}; }

MATCHER_P2(IsNear, x, y, "") { return arg.DistanceTo(TPoint2D(x, y)) < 1e-6; }

TEST(StartPoints, LieWhereTheWayPastTheOutlineIsShortest) {
  const TSortElements part = Elements({Rectangle({0, 10}, 100, 10)});
  TSortAlgoParam param = FreeStarts();
  param.StartPt = {20, 0};
  param.EndPt = {60, 0};
  EXPECT_THAT(TNearestSortCalculator().Sort(part, param)[0].StartPt, IsNear(20, 10));
  param.EndPtValid = true;
  // Start and end are both 10 below the edge, so the shortest way touches it midway between x = 20
  // and x = 60. Without optimizing, the nearest point to the start is kept.
  EXPECT_THAT(TNearestSortCalculator().Sort(part, param)[0].StartPt, IsNear(40, 10));
  param.OptimizeStartPts = false;
  EXPECT_THAT(TNearestSortCalculator().Sort(part, param)[0].StartPt, IsNear(20, 10));
}

TEST(StartPoints, FourPartsRoundACornerAllStartAtThatCorner) {
  const TSortElements parts =
      Elements({Square({1, 1}, 90), Square({-91, -91}, 90), Square({-91, 1}, 90), Square({1, -91}, 90)});
  // The corners are at (1, 1), (-1, -1), (-1, 1) and (1, -1): sqrt(2) from the origin to the
  // first, then three hops of 2.
  EXPECT_NEAR(Travel(parts, TAISortCalculator().Sort(parts, FreeStarts())), std::sqrt(2) + 6, 1e-6);
}

TEST(StartPoints, AreFittedAgainToTheInnerContours) {
  TSortElements parts = Elements({Square({0, 0}, 100), Square({150, 0}), {{{300, 90}, {200, 90}}}});
  parts[1].CanChangeStart = false;
  TDirSortCalculator calculator;
  ASSERT_EQ(calculator.Sort(parts, FreeStarts())[2].StartPt, TPoint2D(200, 90));

  const TLine2D holes = {{10, 10}, {50, 80}};
  const auto starts = calculator.OptimizeSPt({At({0, 0}), holes, At({150, 0}), {{200, 90}, {300, 90}}, At({999, 90})});
  ASSERT_THAT(IdsOf(starts), testing::ElementsAre(0, 1, 2));
  // The way from the last hole at (50, 80) to the next part at (150, 0) crosses the edge x = 100
  // at y = 40.
  EXPECT_THAT(starts[0].Point, IsNear(100, 40));
  EXPECT_EQ(starts[1].Point, TPoint2D(150, 0));
  EXPECT_EQ(starts[2].Point, TPoint2D(200, 90));
  // Three sorted elements need five lines. A calculator that has sorted nothing needs just the two
  // outer ones and returns an empty list.
  EXPECT_THROW(calculator.OptimizeSPt({At({0, 0}), At({0, 0})}), ERangeError);
  EXPECT_TRUE(TDirSortCalculator().OptimizeSPt({At({0, 0}), At({0, 0})}).empty());
}

TEST(StartPoints, OfOutlinesFollowAChainUnlessFlagged) {
  const TVHPolygon first{{Rectangle({0, 10}, 100, 10)}};
  const TVHPolygon second{{Square({60, -10})}};
  const std::vector<TLine2D> chain = {At({20, 0}), At({100, 20}), At({60, 0}), At({65, -30})};
  const auto one = TSPtOptCalculator::OptimizeSPt({{7, &first}, {8, &second}}, chain, {true, false});
  ASSERT_THAT(IdsOf(one), testing::ElementsAre(7));
  // The second outline is flagged off, so its place (60, 0) stays fixed and the first start
  // settles midway between x = 20 and x = 60.
  EXPECT_THAT(one[0].Point, IsNear(40, 10));
  const auto both = TSPtOptCalculator::OptimizeSPt({{7, &first}, {8, &second}}, chain);
  // From a point such as (40, 10) the way to (65, -30) is about 48.9 over this corner and 52.8
  // over (60, 0).
  EXPECT_THAT(both.at(1).Point, IsNear(60, -10));
  EXPECT_THROW(TSPtOptCalculator::OptimizeSPt({{7, &first}}, chain), ERangeError);
}

}  // namespace
}  // namespace dravik::sheet
