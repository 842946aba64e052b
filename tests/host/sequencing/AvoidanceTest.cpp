/*
 * Moves the start points of parts, and at the second level their order, so that the head does not
 * travel over parts already cut. Avoidance takes the end point of each element in cutting order
 * and returns start points; the two differ only for open curves. CrossingMoves judges the result
 * independently by sampling each move against bounding boxes. Inner information from the sort
 * tells which elements it ordered and how many loops the outer bound had then.
 */
#include <gmock/gmock.h>

#include "host/sequencing/AvoidanceCalculator.h"
#include "tests/host/sequencing/Sheet.h"

namespace dravik::sheet {
namespace {

using testing::ElementsAre;

/// Walks along every move and looks whether it is inside a part that is cut.
int CrossingMoves(const TSortElements& parts, const std::vector<TNodePoint>& starts) {
  int crossings = 0;
  for (int next = 1; next < CountOf(starts); ++next) {
    const TLine2D move{starts[next - 1].Point, starts[next].Point};
    crossings += std::any_of(starts.begin(), starts.begin() + next, [&](const TNodePoint& cut) {
      // The box is shrunk by 0.2 so that a move along an edge, or one that merely begins there,
      // does not count. Looking up by Id works because an element's id is its index.
      const TRect2D inside = parts[cut.Id].Polygon.BoundBox().InflatedRect(-0.2);
      for (int step = 0; step < 50; ++step)
        if (inside.Contains(move.EvalPoint(step / 50.0))) return true;
      return false;
    });
  }
  return crossings;
}

std::vector<TNodePoint> AsGiven(const TSortElements& elements) {
  std::vector<TNodePoint> ends;
  for (const TSortElement& element : elements) ends.push_back({element.Id, EndOf(element, element.StartPt)});
  return ends;
}

std::vector<TNodePoint> Avoid(const TSortElements& elements, int level, TSortAlgoParam param = FreeStarts(),
                              const TSortInnerInfo* info = nullptr) {
  param.AvoidanceLevel = level;
  return TAvoidanceCalculator::Avoidance(elements, AsGiven(elements), param, info);
}

TEST(Avoidance, MovesStartsUntilASheetIsClearAndKeepsTheOrder) {
  TVPolyline2DList loops;
  for (const TPoint2D corner : Array(6, 5, 50)) loops.push_back(Square(corner, 44));
  TSortElements parts = Elements(loops);
  TSortAlgoParam param = FreeStarts();
  param.AvoidanceLevel = 1;
  TSortInnerInfo info;
  // Starts in the middle of the lower sides lead many moves through parts. The assertion below
  // makes sure there is something to clear.
  for (TSortElement& part : parts) part.StartPt = part.RefPt = part.StartPt + TPoint2D{22, 0};
  const auto given = Apply(parts, TDirSortCalculator().Sort(parts, {}, &info));
  ASSERT_GT(CrossingMoves(parts, given), 10);

  const auto starts = TAvoidanceCalculator::Avoidance(parts, given, param, &info);
  EXPECT_EQ(IdsOf(starts), IdsOf(given));
  EXPECT_EQ(CrossingMoves(parts, starts), 0);
  // A moved start must still lie on the outline of its own part.
  for (const auto& [id, start] : starts) EXPECT_LT(loops[id].DistTo(start), 1e-9);
}

TEST(Avoidance, ChangesTheOrderOnlyAtTheSecondLevel) {
  const TSortElements parts = Elements({Rectangle({20, -50}, 10, 110), Square({0, 0}), Square({40, 0})});
  // The tall part spans Y -50 to 60 and is cut first, so no choice of starts gets from one square
  // to the other without crossing it.
  EXPECT_EQ(CrossingMoves(parts, Avoid(parts, 1)), 1);
  const auto reordered = Avoid(parts, 2);
  EXPECT_THAT(IdsOf(reordered), ElementsAre(1, 0, 2));
  EXPECT_EQ(CrossingMoves(parts, reordered), 0);
}

TEST(Avoidance, ReturnsTheStartsOfOpenCurvesAndLeavesAClearRouteAlone) {
  const TSortElements elements = Elements({{{{90, 50}, {0, 50}}}, Square({0, 20}), Square({0, 0})});
  for (const auto& [id, start] : Avoid(elements, 2)) EXPECT_EQ(start, elements[id].StartPt);
  // Id 1 is given twice and id 2 not at all.
  EXPECT_THROW(TAvoidanceCalculator::Avoidance(elements, {{0}, {1}, {1}}, {}, nullptr), ERangeError);
}

TEST(Avoidance, IgnoresWhatIsTooSmallToTip) {
  const TSortElements parts = Elements({Square({0, 0}), Square({20, 20})});
  EXPECT_EQ(CrossingMoves(parts, Avoid(parts, 1)), 0);
  TSortAlgoParam param = FreeStarts();
  param.AvoidanceMinLen = 11;
  // The squares have sides of 10, below the minimum of 11, so the start stays although the move
  // from it crosses the part.
  EXPECT_EQ(Avoid(parts, 1, param)[0].Point, TPoint2D(0, 0));
}

TEST(Avoidance, KeepsClearOfWhatWasCutAheadOfTheSort) {
  const TVPolyline2D early = Rectangle({40, -10}, 10, 50);
  const TSortElements parts = Elements({Rectangle({0, 0}, 10, 100), Rectangle({80, 0}, 10, 100), early});
  // Id 2 is not among the sorted ones, so it counts as cut beforehand and comes first in the
  // result.
  const TSortInnerInfo info{.SortedIds = {0, 1}, .OuterBoundLoops = 2};
  const auto starts = Avoid(parts, 2, FreeStarts(), &info);
  ASSERT_THAT(IdsOf(starts), ElementsAre(2, 0, 1));
  EXPECT_EQ(starts[0].Point, early.Points.front());
  // The early part ends at Y 40 between the two tall ones, which begin at Y 0, so the way round it
  // is over its top. The middle of the move shows that.
  EXPECT_GT(MidPoint(starts[1].Point, starts[2].Point).Y, 35);

  // The same area as a loop of the outer bound counts only if it was there when the level was sorted.
  const TSortElements two(parts.begin(), parts.begin() + 2);
  const TVHPolygon bound{{Square({-500, -500}, 1000), early}};
  TSortAlgoParam param = FreeStarts();
  param.OuterBound = &bound;
  const auto round = Avoid(two, 1, param, &info);
  EXPECT_GT(MidPoint(round[0].Point, round[1].Point).Y, 35);
  // With a count of 1 only the large square was there, so the second loop is no obstacle and the
  // start stays at its corner.
  const TSortInnerInfo before{.SortedIds = {0, 1}, .OuterBoundLoops = 1};
  EXPECT_EQ(Avoid(two, 1, param, &before)[1].Point, TPoint2D(80, 0));
}

}  // namespace
}  // namespace dravik::sheet
