/*
 * Tests the steps of one-stroke routing on bare segments, without a walk over whole parts: joining
 * segments into runs, sorting the runs, spreading joints over them, and three ways of finding a
 * route. The greedy and the ladder route give an empty result when they cannot take in every
 * segment. A segment may be turned round on the way, so the tests compare start points, which show
 * order and direction at once.
 */
#include "CAD/Dravik/commonline/variants/GreedyRoute.h"
#include "CAD/Dravik/commonline/variants/LadderRoute.h"
#include "CAD/Dravik/commonline/variants/RouteRuns.h"
#include "CAD/Dravik/commonline/variants/RulerRoute.h"
#include "tests/CAD/Dravik/commonline/generator/PlainGenerator.h"

namespace dravik::commonline {
namespace {

using namespace test;
using testing::DoubleNear, testing::ElementsAre, testing::Pointwise;

std::vector<TPoint2D> StartsOf(const TCurveList& curves) {
  std::vector<TPoint2D> starts;
  for (const TCurvePtr& curve : curves) starts.push_back(curve->GetStartPoint());
  return starts;
}

std::optional<TCurveList> Greedy(const TCurveList& segments, TPoint2D head = {}, bool haveArc = false) {
  TUnVectorGraphWithIso graph(segments, {});
  // FOuter has to be set before the entry is looked up, since the search runs along that
  // rectangle.
  graph.FOuter = Rectangle(100, 100);
  return TryBuild(graph, FindCoedgeOnOuter(segments, *graph.FOuter, head), haveArc);
}

TEST(ConnectCurves, GrowsARunAtBothEndsAndCarriesArcsAndJoints) {
  const TCurveList route{Line({0, 0}, {10, 0}), Line({50, 0}, {60, 0}), Line({-5, 0}, {0, 0}),
                         Arc({10, 5}, 5, 90, -180), Line({-5, 0}, {-5, 7})};
  route[2]->AddMicroConnect(0.2, 1);
  const TCurveList runs = ConnectCurves(route);
  // From (10, 10) the arc leads to (10, 0), then both level lines are run backwards to (-5, 0) and
  // the upright ends at (-5, 7): 5 pi + 10 + 5 + 7. The line at 50 touches none of them.
  ASSERT_THAT(runs, LengthsAre({22 + 5 * kPi, 10}));
  EXPECT_THAT(runs[0]->GetStartPoint(), IsAt(10, 10));
  EXPECT_THAT(runs[0]->GetEndPoint(), IsAt(-5, 7));
  // The joint covers -4 to -3 on a line drawn from -5 to 0. The run passes that line backwards, so
  // the joint now starts at -3.
  EXPECT_THAT(runs[0]->PointAtParam(runs[0]->GetMiconList().at(0).StartParam), IsAt(-3, 0));
  EXPECT_EQ(MeasureCoverage(route, runs).FirstFault(), "");
}

TEST(SortCurves, GoesToAndFroAndLosesNoRunThatIsFarAway) {
  const auto upright = [](double x, double top = 100) { return Line({x, 0}, {x, top}); };
  TCurveList runs{upright(10), upright(5e5), upright(30), upright(20)};
  SortCurves(runs, *Rectangle(1e6, 100));
  // The run at 20 is turned because the head arrives at the top. The distant one keeps the
  // direction it was drawn in and must not drop out.
  EXPECT_THAT(StartsOf(runs), ElementsAre(IsAt(10, 0), IsAt(20, 100), IsAt(30, 0), IsAt(5e5, 0)));

  runs = {upright(10), upright(30), upright(40), upright(20, 50)};
  SortCurves(runs, *Rectangle(100, 100));
  // The run at 20 stops at half height. Here the list comes back in its given order with nothing
  // turned.
  EXPECT_THAT(StartsOf(runs), ElementsAre(IsAt(10, 0), IsAt(30, 0), IsAt(40, 0), IsAt(20, 0)));
}

TEST(RouteMicroJoints, AreSpreadByCountOrByDistanceWhereTheyFit) {
  const std::vector<std::pair<TCodgeMicroParams, std::vector<double>>> cases{
      {{true, 0, 2, 5, 0}, {30, 65}}, {{true, 0, 20, 5, 0}, {}}, {{true, 1, 0, 2, 40}, {40, 82}},
      {{true, 1, 0, 2, 98}, {}},      {{true, 1, 0, 2, -2}, {}}, {{false, 0, 2, 5, 0}, {}}};
  // Two joints of 5 leave 90, split into three gaps of 30, so they start at 30 and 65. By
  // distance, 40 + 2 + 40 = 82 and the next would lie beyond 100. Twenty joints of 5 leave no gap,
  // 98 + 2 reaches the very end, and a distance of -2 cancels the joint's own length, so that the
  // step would be zero.
  for (const auto& [micros, places] : cases) {
    TZorLine run({0, 0}, {100, 0});
    AddMicroConnect(run, micros);
    std::vector<double> found;
    for (const TZorMicroConnect& joint : run.GetMiconList()) found.push_back(100 * joint.StartParam);
    EXPECT_THAT(found, Pointwise(DoubleNear(1e-9), places));
  }
}

TEST(GreedyRoute, EntersNearestToTheHeadAndPutsABranchBehindItsEarliestNeighbour) {
  const TCurveList segments{Line({30, 0}, {30, 50}), Line({30, 100}, {30, 50}), Line({70, 0}, {70, 50}),
                            Line({70, 50}, {70, 100}), Line({70, 50}, {30, 50})};
  // The branch comes before the second half of the first upright, so the first run turns into it.
  const TCurveList runs = Greedy(segments, {100, 100}).value();
  // Down from (70, 100) to the branch, across it and along half of the other upright: 50 + 40 +
  // 50.
  ASSERT_THAT(runs, LengthsAre({140, 50, 50}));
  EXPECT_THAT(runs[0]->GetStartPoint(), IsAt(70, 100));
  EXPECT_EQ(MeasureCoverage(segments, runs).FirstFault(), "");
  // The second segment touches neither the first nor the outer rectangle, so no route can reach
  // it.
  EXPECT_FALSE(Greedy({segments[0], Line({50, 20}, {60, 20})}));
}

TEST(GreedyRoute, ArcsWidenWhatCountsAsStraightOn) {
  // The second segment turns off by 35 degrees, the third goes straight on.
  const TCurveList segments{Line({30, 0}, {30, 50}), Line({30, 50}, {65, 100}), Line({30, 50}, {30, 100})};
  EXPECT_THAT(Greedy(segments, {}, false).value()[0]->GetEndPoint(), IsAt(30, 100));
  // With arcs both continuations pass as straight on, and the one listed first is taken.
  EXPECT_THAT(Greedy(segments, {}, true).value()[0]->GetEndPoint(), IsAt(65, 100));
}

TEST(LadderRoute, TakesTheLayersToAndFroFromTheCorner) {
  TCurveList outlines;
  for (int i = 0; i < 4; ++i) {
    const TPoint2D min{i % 2 * 100.0, i < 2 ? 0.0 : 50.0};
    outlines.push_back(Rectangle(min, min + TPoint2D{100, 50}));
  }
  TCoedgeResults edges;
  TCurveList segments;
  const auto share = [&](int a, int b, TLine2D line) {
    edges.push_back(TCoedgeLineResult{{outlines[a], outlines[b], nullptr, nullptr}, line, line});
    segments.push_back(MakeCommonSegment(edges.back()));
  };
  share(0, 1, {{100, 0}, {100, 50}});
  share(2, 3, {{100, 50}, {100, 100}});
  // The lower and the upper pair have no edge in common yet, so there is no single ladder to
  // climb.
  EXPECT_FALSE(LadderRoute(outlines, edges, segments, {0, 100}));
  share(0, 2, {{0, 50}, {100, 50}});
  share(1, 3, {{200, 50}, {100, 50}});
  EXPECT_THAT(StartsOf(LadderRoute(outlines, edges, segments, {0, 100}).value()),
              ElementsAre(IsAt(0, 50), IsAt(100, 0), IsAt(200, 50)));
}

TEST(RulerRoute, FinishesAnInnerLoopOnTheWayRoundTheOuterOne) {
  const TCurveList inner{Line({100, 100}, {60, 80}), Line({80, 60}, {60, 80}), Line({80, 60}, {100, 100})};
  TCurveList segments{Line({0, 0}, {100, 0}), Line({100, 100}, {100, 0}), Line({100, 100}, {0, 100}),
                      Line({0, 100}, {0, 0})};
  segments.insert(segments.end(), inner.begin(), inner.end());
  TRulerGraph graph(segments, {});
  graph.FOuter = Rectangle({-10, -10}, {110, 110});
  // The triangle hangs on the square at (100, 100), which is why that point comes up twice: the
  // loop is finished before the square goes on to (0, 100).
  EXPECT_THAT(StartsOf(RulerRoute(graph)), ElementsAre(IsAt(0, 0), IsAt(100, 0), IsAt(100, 100), IsAt(60, 80),
                                                       IsAt(80, 60), IsAt(100, 100), IsAt(0, 100)));
}

TEST(RulerRoute, DoesNotDiveIntoItsOwnLoopWhereThatTouchesItself) {
  TRulerGraph graph({Line({0, 0}, {20, 0}), Line({20, 0}, {10, 10}), Line({10, 10}, {0, 0}), Line({10, 10}, {20, 20}),
                     Line({20, 20}, {0, 20}), Line({0, 20}, {10, 10})},
                    {});
  graph.FOuter = Rectangle({-10, -10}, {30, 30});
  // On the first visit to (10, 10) a turn to (0, 0) would close the lower triangle and leave the
  // upper one uncut. Straight on would be (0, 20), but the route takes (20, 20) and comes back
  // through (0, 20).
  EXPECT_THAT(StartsOf(RulerRoute(graph)),
              ElementsAre(IsAt(0, 0), IsAt(20, 0), IsAt(10, 10), IsAt(20, 20), IsAt(0, 20), IsAt(10, 10)));
}

}  // namespace
}  // namespace dravik::commonline
