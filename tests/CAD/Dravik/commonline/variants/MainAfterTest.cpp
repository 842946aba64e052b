/*
 * Runs the three walks named below over small layouts and checks the cuts that come back: where
 * they start and end, their total length, their coverage and which are pierced fast. Most tests
 * fill a TCoedgeParam, hand it to RunGenerator with a walk's name and read Curves in cutting
 * order. Two build the generator themselves, to set a polygon by hand or to step into the walk
 * through an override. The rest call the hulls, the score sort or the joining of ladder runs
 * directly.
 */
#include <gmock/gmock.h>

#include "CAD/Dravik/commonline/generator/FastPierce.h"
#include "CAD/Dravik/commonline/variants/LadderRuns.h"
#include "CAD/Dravik/commonline/variants/ScoreGroups.h"
#include "CAD/Dravik/commonline/variants/SinglePathWithMainAfterForMulti.h"
#include "tests/kit/CommonLines.h"

namespace dravik::commonline {
namespace {

using namespace test;
using testing::ElementsAre;

constexpr const char* kMainAfter = "TSinglePathWithMainAfter";
constexpr const char* kMulti = "TSinglePathWithMainAfterForMulti";
constexpr const char* kLadder = "TLadderPath";

MATCHER_P2(LiesAt, x, y, "") { return arg.Equals(TPoint2D{static_cast<double>(x), static_cast<double>(y)}); }

TCoedgeParam WithOverCuts() {
  TCoedgeParam param;
  param.Cuts.FOverCutLength = 2;
  param.Cuts.FLightDis = 0.5;
  return param;
}

std::vector<TPoint2D> StartsOf(const TGeneratorRun& run) {
  std::vector<TPoint2D> starts;
  for (const TCurvePtr& curve : run.Curves) starts.push_back(curve->GetPathStart());
  return starts;
}

bool PiercesFastOnCutsOnly(const TGeneratorRun& run) { return CheckFastPierce({run.Curves.begin(), run.Curves.end()}); }

// Each walk cuts ten layouts, with and without FIsoFirst. In a failure message index 0 is the
// pinwheel, 1 the enclosed grid, and from 2 on the random layout of seed i - 1.
TEST(DerivedWalks, CutEachStretchOnce) {
  // The middle part comes last and has nothing left to cut.
  TZorShapeList enclosed = RectangleGrid(3, 3);
  std::swap(enclosed[4], enclosed[8]);
  std::vector<TZorShapeList> layouts{Pinwheel(), enclosed};
  for (int seed = 1; seed <= 8; ++seed) layouts.push_back(RandomLayout(seed));

  for (const char* name : {kMainAfter, kMulti, kLadder}) {
    EXPECT_NEAR(RunGenerator(name, Pinwheel()).Total(), 640, 1e-6) << name;
    for (int i = 0; i < CountOf(layouts); ++i) {
      for (const bool isoFirst : {false, true}) {
        TCoedgeParam param;
        param.Cuts.FIsoFirst = isoFirst;
        const TGeneratorRun run = RunGenerator(name, layouts[i], param);
        EXPECT_TRUE(run.IsOk() && PiercesFastOnCutsOnly(run)) << name << i;
        EXPECT_EQ(run.Coverage().FirstFault(), "") << name << i;
      }
    }
  }
}

// The shared corner is (100, 0), and the over-cut of 2 puts a tip at (102, 0), straight above the
// reference point. Picking the nearest vertex of the finished path would choose that tip, so the
// start must come out at the real corner.
TEST(DerivedWalks, NeverStartOnTheTipOfAnOverCut) {
  TCoedgeParam param = WithOverCuts();
  param.AlgParams.FRefPt = {102, -500};
  param.Cuts.FRefPos = 2;
  for (const char* name : {kMainAfter, kLadder}) {
    EXPECT_THAT(RunGenerator(name, RectangleGrid(2, 1), param).Curves.front()->GetPathStart(), LiesAt(100, 0)) << name;
  }
}

// The cut of the second part has its ends at (100, 0) and (100, 50), so x cannot decide between
// them. From y = -10 the lower end is nearer, 10 against 60; from y = 60 the upper one is, by the
// same figures.
TEST(MainAfter, StartsEachCutTowardsTheAxesOfTheReferencePoint) {
  TCoedgeParam param;
  param.AlgParams.FRefPt = {-10, -10};
  EXPECT_THAT(StartsOf(RunGenerator(kMainAfter, RectangleGrid(3, 1), param)),
              ElementsAre(LiesAt(0, 0), LiesAt(100, 0), LiesAt(200, 0)));
  param.AlgParams.FRefPt = {-10, 60};
  EXPECT_THAT(StartsOf(RunGenerator(kMainAfter, RectangleGrid(3, 1), param)),
              ElementsAre(LiesAt(0, 50), LiesAt(100, 50), LiesAt(200, 50)));
}

TEST(MainAfter, SortsThePathsRoundTheLastSideOfAVoid) {
  struct TProbe : TSinglePathWithMainAfter {
    using TSinglePathWithMainAfter::TSinglePathWithMainAfter;
    void ReOrder(int from) override {
      const TCurveList own = PathsFrom(from);
      // Other parts return here without reaching the base class, so their paths stay unsorted.
      // Only the part with index 3 needs a path of its own for own.front().
      if (FCurShapeIdx != 3) return;
      Given = {Line({300, 300}, {310, 300}), own.front(), Line({200, 200}, {210, 200}), Line({110, 100}, {100, 100})};
      ReplacePathsFrom(from, Given);
      TSinglePathWithMainAfter::ReOrder(from);
      Sorted = PathsFrom(from);
    }
    TCurveList Given;
    TCurveList Sorted;
  } probe{TCoedgeParam{}};
  RunGenerator(probe, Pinwheel());
  // Pointers are compared, so these are the lines handed in and not copies. The line at (100, 100)
  // goes before the part's own path, those at 200 and 300 behind it, nearer one first. Given[3]
  // was drawn towards (100, 100) and must now start there, so it is reversed in place.
  EXPECT_THAT(probe.Sorted, ElementsAre(probe.Given[3], probe.Given[1], probe.Given[2], probe.Given[0]));
  EXPECT_THAT(probe.Given[3]->GetPathStart(), LiesAt(100, 100));
}

TEST(MainAfter, GapsAndDivisionFollowTheFinalDirection) {
  TCoedgeParam param = WithOverCuts();
  param.AlgParams.FRefPt = {-10, 60};
  for (const char* name : {"TSingleMainAfterChecker", "TLadderPathChecher"}) {
    EXPECT_EQ(RunGenerator(name, RectangleGrid(6, 6, 10, 10), param).Verdict, 1) << name;
    // The first cut runs 2 past the shared corner and the second starts 0.5 before that tip, at
    // 100 + 2 - 0.5 = 101.5.
    EXPECT_THAT(RunGenerator(name, RectangleGrid(2, 1), param).Curves.back()->GetPathStart(), LiesAt(101.5, 50));
  }
  param.Cuts.FGapDis = 1;
  const TGeneratorRun gapped = RunGenerator(kMainAfter, RectangleGrid(2, 1), param);
  // An end with a gap leaves out the 0.5 of overlap and stops at the tip itself, 100 + 2.
  EXPECT_THAT(gapped.Curves.back()->GetPathEnd(), LiesAt(102, 0));
  for (const TCurvePtr& curve : gapped.Curves) EXPECT_EQ(curve->GetLeadOut().OffsetPos, -1);

  param.Cuts.FGapDis = 0;
  param.Cuts.FCloseLight = true;
  const TGeneratorRun divided = RunGenerator(kMainAfter, RectangleGrid(2, 1), param);
  // 300 + 250 = 550 for the parts, plus a light segment of 0.5 at each end of the shared edge.
  EXPECT_NEAR(divided.Total(), 551, 1e-6);
  for (const TCurvePtr& curve : divided.Curves) EXPECT_EQ(curve->GetFastPierce(), curve != divided.Curves.front());
}

TEST(MainAfter, ACutThatLosesItsFastPierceGetsALeadIn) {
  TCoedgeParam param;
  param.Cuts.FIsoFirst = true;
  param.LeadIns.LeadInType = 1;
  param.AlgParams.FRefPt = {200, 200};
  int fullPierces = 0;
  for (const TCurvePtr& curve : RunGenerator(kMainAfter, OctagonGrid(3, 3), param).Curves) {
    // A lead that would run along a neighbour's edge is taken off again, and marked.
    if (!curve->GetLeadInInvalid()) {
      EXPECT_EQ(curve->GetLeadIn().Kind, curve->GetFastPierce() ? TLeadKind::None : TLeadKind::Line);
    }
    fullPierces += !curve->GetFastPierce();
  }
  // The first cut is pierced in full in any case, so only a count above one shows that a later cut
  // lost its fast pierce.
  EXPECT_GT(fullPierces, 1);
}

// One plate edge lies 5 from the row and the opposite one at least 450. The last cut has to end on
// the side facing the distant edge: y = 50 when the near edge is below, y = 0 when it is above.
TEST(MultiPart, EndsEachCutAwayFromWhatIsOpen) {
  const TVHPolygon nearBelow = BoxPolygon({{-500, -5}, {800, 500}});
  const TVHPolygon nearAbove = BoxPolygon({{-500, -500}, {800, 55}});
  TCoedgeParam param;
  param.AlgParams.Plate = &nearBelow.Loops.front();
  EXPECT_THAT(RunGenerator(kMulti, RectangleGrid(3, 1), param).Curves.back()->GetPathEnd(), LiesAt(200, 50));

  TSinglePathWithMainAfterForMulti generator(param);
  generator.SetCuttedPolygon(&nearAbove);
  // param still names nearBelow, which would give an end at y = 50. The expected 0 belongs to
  // nearAbove, so this null must not bring the plate of param back.
  generator.SetCuttedPolygon(nullptr);
  EXPECT_THAT(RunGenerator(generator, RectangleGrid(3, 1)).Curves.back()->GetPathEnd(), LiesAt(200, 0));

  // The two sides that are left of the middle part: the one nearer to the edge of the plate comes first.
  TZorShapeList middleLast = RectangleGrid(3, 1);
  std::swap(middleLast[1], middleLast[2]);
  for (const TVHPolygon* plate : {&nearBelow, &nearAbove}) {
    param.AlgParams.Plate = &plate->Loops.front();
    EXPECT_EQ(RunGenerator(kMulti, middleLast, param).Curves.back()->GetPathEnd().Y, plate == &nearBelow ? 50 : 0);
  }
}

TEST(MultiPart, HullsAreCoarseAndAreUnitedAboveAHundred) {
  TCuttedHulls hulls(BoxPolygon({{-1000, -1000}, {9000, 1000}}), 10);
  EXPECT_DOUBLE_EQ(hulls.DistanceTo({0, 900}), 100);
  hulls.CalcCuttedCurveConvexHull(*Polygon({{0, 0}, {50, 0}, {50, 50}, {25, 45}, {0, 50}}));
  EXPECT_EQ(hulls.DistanceTo({25, 50.0005}), 0);
  hulls.CalcCuttedCurveConvexHull(*Rectangle({0, 500}, {2, 502}));
  // Measured from the square's corner at (0, 500); its side at x = 2 would give 28.
  EXPECT_DOUBLE_EQ(hulls.DistanceTo({30, 500}), 30);

  // With the pentagon and the small square these 98 make a hundred. The next contour is the 101st
  // and unites them: the point in the middle of the row, at 0 until then, is now expected between
  // 25 and 45.
  for (int i = 1; i <= 98; ++i) hulls.CalcCuttedCurveConvexHull(*Rectangle({50.0 * i, 0}, {50.0 * i + 50, 50}));
  EXPECT_EQ(hulls.DistanceTo({2500, 25}), 0);
  hulls.CalcCuttedCurveConvexHull(*Rectangle({4950, 0}, {5000, 50}));
  EXPECT_NEAR(hulls.DistanceTo({2500, 25}), 35, 10);
  EXPECT_NEAR(hulls.DistanceTo({0, 600}), 100, 11);
}

TEST(MultiPart, GroupsOfSimilarScoreAreSortedRoundTheFixedOnes) {
  const auto sorted = [](const std::vector<double>& scores, int fixed) {
    std::vector<TScoredPath> paths;
    for (const double score : scores) paths.push_back({Line({score, 0}, {score, 1}), score, CountOf(paths) == fixed});
    std::vector<double> order;
    for (const TCurvePtr& path : QuickSortCurves(paths)) order.push_back(path->GetStartPoint().X);
    return order;
  };
  EXPECT_THAT(sorted({10, 12, 9, 30, 2}, -1), ElementsAre(2, 10, 12, 9, 30));
  // 10, 12 and 9 count as similar and keep their given order. The fixed path has the lowest score,
  // yet the group goes before it and 30 behind.
  EXPECT_THAT(sorted({30, 1, 10, 12, 9}, 1), ElementsAre(10, 12, 9, 1, 30));
  EXPECT_THAT(sorted({20, 30, 5}, 0), ElementsAre(5, 20, 30));
}

TEST(Ladder, TurnsTheOtherWayWithEachStraightStep) {
  TCoedgeParam param;
  EXPECT_THAT(StartsOf(RunGenerator(kLadder, RectangleGrid(4, 1), param)),
              ElementsAre(LiesAt(0, 50), LiesAt(100, 50), LiesAt(200, 0), LiesAt(300, 50)));
  param.Cuts.FRefPos = 1;
  EXPECT_THAT(StartsOf(RunGenerator(kLadder, RectangleGrid(4, 1), param)),
              ElementsAre(LiesAt(0, 0), LiesAt(100, 0), LiesAt(200, 50), LiesAt(300, 0)));
  // From this corner the first outline runs on into the second.
  param.Cuts.FRefPos = 3;
  EXPECT_THAT(StartsOf(RunGenerator(kLadder, RectangleGrid(3, 1), param)),
              ElementsAre(LiesAt(100, 50), LiesAt(200, 50)));

  const TZorShapeList slanted = RectangleParts({{{0, 0}, {100, 50}}, {{100, 5}, {200, 55}}});
  EXPECT_THAT(RunGenerator(kLadder, slanted).Curves.back()->GetPathStart(), LiesAt(100, 5));
}

// The first line touches a corner of the closed outline, and the mark begins where the joined run
// ends, but neither the outline nor the mark may be taken into the run. The line named backwards
// has to be reversed to follow on, and must keep its joint.
TEST(Ladder, JoinsRunsAndKeepsWhatJoinsNothing) {
  const TCurvePtr closed = Rectangle(10, 10);
  const TCurvePtr mark = Line({-10, -10}, {-20, -10});
  mark->SetChannelPort(kMarkPort);
  const TCurvePtr backwards = Line({-10, -10}, {-10, 0});
  backwards->AddMicroConnect(0.5, 1);
  const TCurveList runs = OfClass<TZorCurve>(JoinLadderRuns({closed, Line({0, 0}, {-10, 0}), backwards, mark}, {}));
  ASSERT_THAT(runs, ElementsAre(closed, testing::_, mark));
  EXPECT_THAT(runs[1]->GetPathEnd(), LiesAt(-10, -10));
  EXPECT_EQ(runs[1]->GetMiconList().size(), 1U);
}

TEST(Ladder, ARunThatIsTurnedOffTheEarlierCutIsPiercedInFull) {
  const TCurvePtr first = Line({10, 10}, {10, 20});
  first->SetFastPierce(true);
  const TZorShapeList shapes{Rectangle(10, 10), first, Polyline({{10, 20}, {-5, 20}, {-5, 0}})};
  // Joined as drawn, the run would start at (10, 10) on the rectangle, where a fast pierce holds.
  // It comes back turned and starts at its free end, where nothing has been cut, so it needs a
  // full pierce and a lead-in.
  const TCurvePtr run = As<TZorCurve>(JoinLadderRuns(shapes, {.LeadInType = 1}).back());
  EXPECT_THAT(run->GetPathStart(), LiesAt(-5, 0));
  EXPECT_FALSE(run->GetFastPierce());
  EXPECT_EQ(run->GetLeadIn().Kind, TLeadKind::Line);
}

}  // namespace
}  // namespace dravik::commonline
