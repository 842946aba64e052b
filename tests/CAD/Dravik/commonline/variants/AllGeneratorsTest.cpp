/*
 * Runs path generators and checkers, by name or as objects, through RunGenerator and judges their
 * output by coverage, total length or the verdict on the route. The groups of parts are chosen for
 * what may upset a generator: marks on a shared side, a part without a tool path, mixed settings,
 * great distance from the origin, a disc in a hole. For the verdicts, TSpoiltRoute alters a
 * checker's route once it is made, and ExpectVerdicts expects the checker to tell a sound route
 * from one too short or too long.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/commonline/generator/FastPierce.h"
#include "CAD/Dravik/commonline/variants/CTypeChecker.h"
#include "CAD/Dravik/commonline/variants/MainAfterCheckers.h"
#include "CAD/Dravik/commonline/variants/SinglePartChecker.h"
#include "CAD/Dravik/commonline/variants/UnicursalChecker.h"
#include "CAD/Dravik/package.h"
#include "host/geometry/VPolyline2D.h"
#include "host/nesting/PathGenerators.h"
#include "tests/kit/CommonLines.h"

namespace dravik::commonline {
namespace {

using namespace test;

// Takes the curves by value, so erasing here leaves the caller's list whole for the next port.
TCurveList OnPort(TCurveList curves, int port) {
  std::erase_if(curves, [&](const TCurvePtr& curve) { return curve->GetChannelPort() != port; });
  return curves;
}

TEST(AllGenerators, KeepMarksThatCoincideApartFromTheCuts) {
  // The mark lies on the side that both parts share, and both parts carry it.
  const TCurvePtr mark = Line({100, 20}, {100, 0});
  mark->SetChannelPort(kMarkPort);
  const TZorShapeList parts{Part(Outline(Rectangle(100, 50)), {mark}),
                            Part(Outline(Rectangle({100, 0}, {200, 50})), {CloneOf(mark)})};
  TCoedgeParam param;
  param.Cuts.FOverCutLength = 2;
  param.AlgParams.FArrayDirection = 1;
  for (const char* name : {"TSinglePartPathGenerator", "TSinglePathWithMainAfter", "TSinglePathWithMainAfterForMulti",
                           "TLadderPath", "TCTypePathGenerator", "TOneLinePathGenerator", "TWavePathGenerator",
                           "TSnakePathGenerator", "TUnicursalPathGenerator"}) {
    const TGeneratorRun run = RunGenerator(name, parts, param);
    EXPECT_TRUE(run.IsOk()) << name;
    // Marks and cuts lie on the same line, so measured together a mark could hide a missing cut.
    // Each channel is therefore compared with its own contours. Double cuts are not checked,
    // because the over-cuts of 2 make them on purpose.
    for (const int port : {1, kMarkPort}) {
      const TCutCoverage coverage = MeasureCoverage(OnPort(run.Contours, port), OnPort(run.Curves, port));
      EXPECT_EQ(coverage.Never.Length + coverage.Stray.Length, 0) << name << " on channel " << port;
    }
  }
}

TEST(AllGenerators, CutAContourThatIsCutAsDrawnAsDrawn) {
  // A notch 0.3 wide into the middle part's top is too narrow for a kerf of 0.2 outward: that part has no tool path,
  // and its sides lie on its neighbours' tool paths. Last, it leaves them to its neighbours, and its bottom is a piece
  // without the notch, which would have a tool path by itself.
  const TZorShapeList parts{
      Part(Outline(Rectangle({-100.2, 0}, {-0.2, 50}))), Part(Outline(Rectangle({100.2, 0}, {200.2, 50}))),
      Part(Outline(
          Polygon({{0, 0}, {100, 0}, {100, 50}, {50.15, 50}, {50.15, 40}, {49.85, 40}, {49.85, 50}, {0, 50}})))};
  for (const TInsertPtr& part : OfClass<TZorInsert>(parts))
    part->GetOutline()->SetCompensation({.Size = 0.2, .Style = TCompensationStyle::Outward});
  // Without a fault here the third part would have a tool path after all, and the test would lose
  // its point.
  ASSERT_NE(As<TZorInsert>(parts[2])->GetOutline()->ToolPathFault(), TToolPathFault::None);
  // Of the generators that take this layout.
  for (const char* name : {"TSinglePartPathGenerator", "TSinglePathWithMainAfter", "TSinglePathWithMainAfterForMulti",
                           "TLadderPath", "TCTypePathGenerator", "TSnakePathGenerator", "TUnicursalPathGenerator"}) {
    const TGeneratorRun run = RunGenerator(name, parts);
    EXPECT_TRUE(run.IsOk()) << name;
    TCurveList cuts;
    // The left neighbour's tool path runs at -0.2 + 0.2 = 0, exactly on the drawn side of the part
    // without one. So the cuts are compared as tool paths, and no wider tolerance is needed.
    for (const TCurvePtr& curve : run.Curves) cuts.push_back(CloneOf(curve->ToolPath()));
    EXPECT_EQ(MeasureCoverage(run.Contours, cuts).FirstFault(), "") << name;
  }
}

TEST(AllGenerators, CutEverySideWhenTheSettingsAreMixed) {
  // The settings hold only a pointer to the plate, so it has to outlive all the runs below.
  const TVPolyline2D plate{{{-5, -5}, {155, -5}, {155, 105}, {-5, 105}, {-5, -5}}};
  const TZorShapeList parts = OctagonGrid(3, 2);
  // The three bits of mix switch three settings, which gives all eight combinations, while the
  // direction goes round from 1 to 4. Mix 5, binary 101, sets FCloseLight and FIsoFirst and takes
  // direction 1 + 1 = 2.
  for (int mix = 0; mix < 8; ++mix) {
    TCoedgeParam param;
    param.Cuts = {.FOverCutLength = 2,
                  .FLightDis = 0.5,
                  .FCloseLight = (mix & 1) != 0,
                  .IsoOverCut = (mix & 2) != 0,
                  .FIsoFirst = (mix & 4) != 0,
                  .EdgeFirst = true};
    param.AlgParams = {.Plate = &plate, .FArrayDirection = 1 + mix % 4, .FIsArray = true};
    for (const char* name : {"TSinglePartChecker", "TSinglePathWithMainAfter", "TSinglePathWithMainAfterForMulti",
                             "TLadderPath", "TCTypePathGenerator", "TUnicursalPathGenerator"}) {
      const TGeneratorRun run = RunGenerator(name, parts, param);
      const TCutCoverage coverage = run.Coverage();
      EXPECT_TRUE(run.IsOk()) << name << mix;
      EXPECT_EQ(coverage.Never.Length + coverage.Stray.Length, 0) << name << mix;
      EXPECT_TRUE(CheckFastPierce({run.Curves.begin(), run.Curves.end()})) << name << mix;
    }
  }
}

/// Three rows of three bricks of 100 by 50, each row set off by half a brick, from `corner`.
TZorShapeList Bricks(TPoint2D corner) {
  std::vector<TRect2D> boxes;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Odd rows move by 50: row 1, column 2 starts at (250, 50) from the corner.
      const TPoint2D min = corner + TPoint2D{column * 100.0 + row % 2 * 50, row * 50.0};
      boxes.push_back({min, min + TPoint2D{100, 50}});
    }
  }
  return RectangleParts(boxes);
}

TEST(AllGenerators, CutAGroupFarFromTheOriginAsOneAtIt) {
  for (const char* name : {"TUnicursalPathGenerator", "TUnicursalChecker", "TSnakePathGenerator",
                           "TSinglePartPathGenerator", "TSinglePartChecker"}) {
    const TGeneratorRun home = RunGenerator(name, Bricks({}));
    ASSERT_TRUE(home.IsOk()) << name;
    // Near 9e8 neighbouring doubles are about 1.2e-7 apart, so a much finer absolute tolerance
    // would fail there, though the whole-number corners stay exact. Status, verdict and number of
    // curves must still be equal; only the total length may differ, by up to 0.001.
    for (const TPoint2D corner : {TPoint2D{3e6, 3e6}, TPoint2D{-2e7, 2e7}, TPoint2D{5e8, -9e8}}) {
      const TGeneratorRun far = RunGenerator(name, Bricks(corner));
      EXPECT_EQ(far.Status, home.Status) << name << " at " << corner.ToString();
      EXPECT_EQ(far.Verdict, home.Verdict) << name << " at " << corner.ToString();
      EXPECT_EQ(far.Curves.size(), home.Curves.size()) << name << " at " << corner.ToString();
      EXPECT_NEAR(far.Total(), home.Total(), 1e-3) << name << " at " << corner.ToString();
    }
  }
}

enum class TSpoil { None, DropsLast, DoublesLongest };

/// A checker whose route is spoilt after it has been made: its last cut left out, or its longest cut twice.
template <class TChecker>
class TSpoiltRoute : public TChecker {
 public:
  TSpoiltRoute(const TCoedgeParam& param, TSpoil spoil) : TChecker(param), FSpoil(spoil) {}

  // The checker first makes its route as usual, and the damage is done to the result shapes it
  // keeps, before the verdict is read from the run. The route must not be empty: one spoil takes
  // its last shape away, the other adds a clone of its longest curve and leaves the original in
  // place.
  TBlockPtr GeneratePath() override {
    TBlockPtr block = TChecker::GeneratePath();
    // The base depends on the template parameter, so its members are found only through this.
    const TZorShapeList route = this->ResultShapesFrom(0);
    if (FSpoil == TSpoil::DropsLast) this->TakeResultShapesFrom(CountOf(route) - 1);
    if (FSpoil == TSpoil::DoublesLongest) {
      const TCurveList cuts = OfClass<TZorCurve>(route);
      this->AddToResult(
          CloneOf(*std::ranges::max_element(cuts, {}, [](const TCurvePtr& cut) { return cut->Length(); })));
    }
    return block;
  }

 private:
  TSpoil FSpoil;
};

// Runs one checker three times on the same parts: untouched, with the last cut missing and with
// the longest cut doubled. The run itself has to be OK in all three cases, as a bad route shows in
// the verdict and not in the status. A failed ASSERT leaves only this function, so the caller goes
// on to its next checker.
template <class TChecker>
void ExpectVerdicts(const std::string& checker, const TZorShapeList& parts, const TCoedgeParam& param) {
  for (const auto& [spoil, verdict] : {std::pair{TSpoil::None, TCoedgePathGenerator::kRouteAccepted},
                                       {TSpoil::DropsLast, kRouteTooShort},
                                       {TSpoil::DoublesLongest, kRouteTooLong}}) {
    // A new checker for each spoil, so that no route or verdict is carried over from the one
    // before.
    TSpoiltRoute<TChecker> spoilt(param, spoil);
    const TGeneratorRun run = RunGenerator(spoilt, parts);
    ASSERT_TRUE(run.IsOk()) << checker;
    EXPECT_EQ(run.Verdict, verdict) << checker << ", spoilt " << static_cast<int>(spoil);
  }
}

TEST(RouteCheckers, AcceptASoundRouteAndJudgeOneWithACutTooFewOrTooMany) {
  // Gaps shorten a sound route and over-cuts lengthen it, so a checker has to allow for the
  // settings before it can call a length wrong. Variants are copied from one another and differ in
  // a single setting, which points to the cause when just one of them fails.
  TCoedgeParam gapped;
  gapped.Cuts.FGapDis = 1;
  TCoedgeParam gappedIsoFirst = gapped;
  gappedIsoFirst.Cuts.FIsoFirst = true;
  TCoedgeParam twoTermGaps;
  twoTermGaps.Cuts.FGapDis = 4;
  twoTermGaps.Cuts.FIsTwoTermGap = true;
  TCoedgeParam isoOverCuts;
  isoOverCuts.Cuts = {.FOverCutLength = 2, .FLightDis = 0.5, .IsoOverCut = true};
  TCoedgeParam isoOverCutsClosed = isoOverCuts;
  isoOverCutsClosed.Cuts.FCloseLight = true;
  // A gap at the end of a cut that an over-cut meets takes back the light segment there.
  TCoedgeParam overCutsAndGaps;
  overCutsAndGaps.Cuts = {.FOverCutLength = 2, .FLightDis = 0.5, .FGapDis = 1};
  TCoedgeParam overCutsAndGapsClosed = overCutsAndGaps;
  overCutsAndGapsClosed.Cuts.FCloseLight = true;
  TCoedgeParam isoOverCutsAndGaps = isoOverCuts;
  isoOverCutsAndGaps.Cuts.FGapDis = 1;
  // The random layout has discs in holes, each a common circle that is cut once. The one stroke takes no part in a
  // hole.
  const struct {
    std::string Name;
    TZorShapeList Parts;
    TCoedgeParam Param;
    bool OneStrokeToo = true;
  } cases[] = {{"octagons with gaps", OctagonGrid(3, 3), gapped},
               {"octagons with gaps, iso first", OctagonGrid(3, 3), gappedIsoFirst},
               {"grid with gaps at both ends", RectangleGrid(2, 2), twoTermGaps},
               {"octagons with over-cuts on the iso parts", OctagonGrid(3, 3), isoOverCuts},
               {"octagons with over-cuts on the iso parts, light closed", OctagonGrid(3, 3), isoOverCutsClosed},
               {"octagons with over-cuts and gaps", OctagonGrid(3, 3), overCutsAndGaps},
               {"octagons with over-cuts and gaps, light closed", OctagonGrid(3, 3), overCutsAndGapsClosed},
               {"octagons with over-cuts on the iso parts and gaps", OctagonGrid(4, 3), isoOverCutsAndGaps},
               {"random layout 2", RandomLayout(2), {}, false}};
  for (const auto& [name, parts, param, oneStrokeToo] : cases) {
    SCOPED_TRACE(name);
    ExpectVerdicts<TCTypeChecker>("C type", parts, param);
    ExpectVerdicts<TSingleMainAfterChecker>("main after", parts, param);
    ExpectVerdicts<TLadderPathChecher>("ladder", parts, param);
    ExpectVerdicts<TSinglePartChecker>("single part", parts, param);
    // The random layout is left out here because the one stroke takes no part in a hole.
    if (oneStrokeToo) ExpectVerdicts<TUnicursalChecker>("one stroke", parts, param);
  }
}

/// A disc in a hole of its neighbour shares the circle with it, and the generators that take the group cut it once,
/// with or without a third part. One that refuses the group leaves the block empty.
TEST(AllGenerators, CutADiscInAHoleOnce) {
  const TShapePtr holed = Part(Outline(Rectangle({0, 50}, {100, 100})), {Circle({50, 75}, 10)});
  const TShapePtr disc = Part(Outline(Circle({50, 75}, 10)));
  InitializePackage();
  // The first group adds a plain rectangle below the holed one, sharing the side at y 50; the
  // second is the disc and its neighbour alone.
  for (const TZorShapeList& parts : {TZorShapeList{Part(Outline(Rectangle(100, 50))), holed, disc}, {holed, disc}}) {
    for (const std::string& name : PathGeneratorNames()) {
      const TGeneratorRun run = RunGenerator(name, parts);
      // No curves means that this generator refused the group, so there is nothing to measure.
      if (run.Curves.empty()) continue;
      EXPECT_EQ(run.Coverage().FirstFault(), "") << name;
      // The circle is 20 wide and the rectangles are 100, so a width under 21 picks out the
      // circle.
      const auto isCircle = [](const TCurvePtr& curve) { return curve->GetBoundBox().Width() < 21; };
      // Coverage would also accept a circle cut in several arcs; the count asks for a single
      // curve.
      EXPECT_EQ(std::ranges::count_if(run.Curves, isCircle), 1) << name;
    }
  }
}

}  // namespace
}  // namespace dravik::commonline
