/*
 * Runs path generators over small layouts of parts and checks the cuts that come out: their order,
 * lengths, pierces, joints, leads and gaps. RunEngine turns parts and parameters into a run, whose
 * lengths are compared with sums worked out by hand, an edge shared by two parts counting once.
 * Where the order matters, TurnOf tells which curve passes a point first, and the run's coverage
 * shows whether an edge was missed or cut twice. The last test uses random layouts instead, judged
 * by FaultOf and by the total of a second generator.
 */
#include <gmock/gmock.h>

#include "CAD/Dravik/commonline/generator/FastPierce.h"
#include "CAD/Dravik/commonline/variants/SinglePartPathGenerator.h"
#include "host/app/AppSystem.h"
#include "host/cutpath/CutIntf.h"
#include "host/nesting/CommonLinePlan.h"
#include "tests/kit/CommonLines.h"

namespace dravik::test {
namespace {

using commonline::TCoedgeParam;
using commonline::TCutParams;
using testing::DoubleNear;
using testing::Pointwise;

TGeneratorRun RunEngine(const TZorShapeList& parts, const TCoedgeParam& param = {}) {
  return RunGenerator("TSinglePartPathGenerator", parts, param);
}

TCoedgeParam With(const TCutParams& cuts) {
  TCoedgeParam param;
  param.Cuts = cuts;
  return param;
}

// Pointwise also fails when the number of curves differs, so a list of lengths fixes the count and
// the order of the cuts as well.
auto Are(const std::vector<double>& lengths) { return Pointwise(DoubleNear(1e-6), lengths); }

// Counts the curves that do not start with a fast pierce. A connected layout can do with one,
// because later cuts may start on a line that is already cut.
int FullPierces(const TGeneratorRun& run) {
  return static_cast<int>(std::ranges::count(run.Curves, false, &TZorShape::GetFastPierce));
}

/// Four parts round the window (20,20)-(60,60).
TZorShapeList Frame() {
  // Each part is 60 by 20 and shares a 20 mm edge with the next one round, so the cuts add up to 4
  // * 160 - 4 * 20 = 560.
  return RectangleParts({{{0, 0}, {60, 20}}, {{60, 0}, {80, 60}}, {{20, 60}, {80, 80}}, {{0, 20}, {20, 80}}});
}

/// The position in the cutting order of the first curve that passes the point.
int TurnOf(const TGeneratorRun& run, TPoint2D point) {
  // When no curve passes the point, the result is the number of curves, which ranks a missing cut
  // after the real ones.
  const auto passes = [&](const TCurvePtr& curve) { return curve->IsOn(point); };
  return static_cast<int>(std::ranges::find_if(run.Curves, passes) - run.Curves.begin());
}

TEST(CutPathEngine, CutsTheFirstPartWholeAndTheRestOfTheSecondFromThere) {
  TCoedgeParam param;
  param.LeadIns.LeadInType = 1;
  const TGeneratorRun run = RunEngine(RectangleGrid(2, 1), param);
  EXPECT_TRUE(run.IsOk());
  // The outlines measure 300 each, and the second leaves out the common edge of 50.
  ASSERT_THAT(run.Lengths(), Are({300, 250}));
  const TZorCurve& first = *run.Curves[0];
  const TZorCurve& second = *run.Curves[1];
  EXPECT_TRUE(first.GetIsClosed() && !first.GetFastPierce());
  EXPECT_EQ(first.GetPathStart(), (TPoint2D{0, 0}));
  EXPECT_TRUE(first.GetLeadInStart().Equals({0, -2}));
  EXPECT_TRUE(!second.GetIsClosed() && second.GetFastPierce());
  // The second cut starts where the first has already passed, which is why it needs neither a full
  // pierce nor a lead-in.
  EXPECT_EQ(second.GetPathStart(), (TPoint2D{100, 0}));
  EXPECT_EQ(second.GetLeadIn().Kind, TLeadKind::None);
  EXPECT_TRUE(second.IsScrapOnRight());
}

TEST(CutPathEngine, SortsTheInnerContoursOfEachPartFromWhereTheHeadStands) {
  TZorShapeList parts;
  for (const double x : {0, 100}) {
    parts.push_back(
        Part(Outline(Rectangle({x, 0}, {x + 100, 50})),
             {Circle({x + 80, 25}, 3), Line({x + 60, 25}, {x + 50, 25}), Rectangle({x + 10, 20}, {x + 20, 30})}));
  }
  TCoedgeParam param;
  param.InnerSorts = {.InnerSort = true, .ModifyInnerStart = true, .CanReverse = true};
  const TGeneratorRun run = RunEngine(parts, param);
  // From the origin the square (40) is nearest, then the line (10), then the circle. The line must
  // be reversed to start at its left end, x = 50.
  ASSERT_THAT(run.Lengths(), Are({40, 10, 6 * kPi, 300, 40, 10, 6 * kPi, 250}));
  EXPECT_EQ(run.Curves[1]->GetPathStart(), (TPoint2D{50, 25}));

  // As an array, the parts keep the listed order of their contours, circle first.
  param.AlgParams.FIsArray = true;
  EXPECT_THAT(RunEngine(parts, param).Lengths(), Are({6 * kPi, 10, 40, 300, 6 * kPi, 10, 40, 250}));
}

TEST(CutPathEngine, CutsACommonCircleOnceWithTheJointsOfBoth) {
  for (const double kerf : {0.0, 0.1}) {
    const TCurvePtr disc = Outline(Circle({50, 50}, 20 - kerf));
    const TCurvePtr hole = Circle({50, 50}, 20 + kerf);
    // The radii differ by twice the kerf, but compensation brings both cuts to a radius of 20,
    // hence one circle of 40 pi.
    for (const TCurvePtr& circle : {disc, hole}) circle->SetCompensation({kerf, 0, TCompensationStyle::TowardScrap});
    disc->AddMicroConnect(0.25, 1);
    hole->AddMicroConnect(0.5, 1);
    const TGeneratorRun run = RunEngine({Part(disc), Part(Outline(Rectangle(100, 100)), {hole})});
    ASSERT_THAT(run.Lengths(), Are({40 * kPi, 400}));
    EXPECT_EQ(run.Curves[0]->GetMiconList().size(), 2U);
  }
}

TEST(CutPathEngine, WithoutItTheGeneratorFails) {
  // An empty factory takes the engine away, so that the generator finds none under this name.
  AppSys().RegisterObject(ICutPathGenerator::kObjectName, {});
  commonline::TSinglePartPathGenerator generator({});
  AddGroup(generator, CloneAsGroup(RectangleGrid(2, 1)));
  EXPECT_EQ(generator.GeneratePath()->GetShapes().GetCount(), 0);
  EXPECT_EQ(generator.Status(), commonline::TCoedgeStatus::CpFailed);
}

TEST(CutPathEngine, OverCutsIntoTheNeighbourAsFarAsItHasRoom) {
  const TZorShapeList pair = RectangleGrid(2, 1);
  // An over-cut is made at both ends of the common edge. Each runs 2 out and back, 300 + 2 * 4 =
  // 308, and spares the neighbour 2 - 0.5, 250 - 2 * 1.5 = 247.
  EXPECT_THAT(RunEngine(pair, With({.FOverCutLength = 2, .FLightDis = 0.5})).Lengths(), Are({308, 247}));
  const TGeneratorRun divided = RunEngine(pair, With({.FOverCutLength = 2, .FLightDis = 0.5, .FCloseLight = true}));
  // Divided, the first outline is 102 + 52 + 150 = 304 long, 4 less than before, as the two
  // over-cuts are not run back over.
  EXPECT_THAT(divided.Lengths(), Are({102, 52, 150, 247}));
  EXPECT_EQ(FullPierces(divided), 1);
  // 0.4 of 250, and then of the 150.5 that are left.
  EXPECT_THAT(RunEngine(pair, With({.FOverCutLength = 500, .FLightDis = 0.5})).Lengths(), Are({620.4, 90.8}));
  // A light distance longer than the over-cut still spares the neighbour 0.1 at both ends.
  EXPECT_THAT(RunEngine(pair, With({.FOverCutLength = 2, .FLightDis = 5})).Lengths(), Are({308, 249.8}));
  // A negative distance counts as 0, so the full 2 * 2 is spared.
  EXPECT_THAT(RunEngine(pair, With({.FOverCutLength = 2, .FLightDis = -1})).Lengths(), Are({308, 246}));
  // With a distance this large no over-cut is made at all.
  EXPECT_THAT(RunEngine(pair, With({.FOverCutLength = 2, .FLightDis = 100})).Lengths(), Are({300, 250}));
}

TEST(CutPathEngine, LeavesGapsAndKeepsAJointOnTheCommonEdge) {
  const TZorShapeList pair = RectangleGrid(2, 1);
  // Parameter 1.5 is the middle of the second edge, the point (100,25) on the edge that both parts
  // share.
  As<TZorInsert>(pair[0])->GetBound()->AddMicroConnect(1.5, 1);
  const TGeneratorRun run = RunEngine(pair, With({.FGapDis = 0.5}));
  ASSERT_THAT(run.Lengths(), Are({300, 250}));
  // The gap is kept as a negative offset of the lead-out, so the lengths of the curves stay whole.
  for (const TCurvePtr& curve : run.Curves) EXPECT_EQ(curve->GetLeadOut().OffsetPos, -0.5);
  EXPECT_TRUE(run.Curves[1]->GetMiconList().empty());
  ASSERT_EQ(run.Curves[0]->GetMiconList().size(), 1U);
  const TZorMicroConnect& joint = run.Curves[0]->GetMiconList().front();
  EXPECT_TRUE(run.Curves[0]->PointAtParam(joint.StartParam).Equals({100, 25}));
  EXPECT_TRUE(run.Curves[0]->PointAtParam(joint.EndParam).Equals({100, 26}));
}

TEST(CutPathEngine, AGapStaysOpenAtTheTipOfAnOverCut) {
  const TGeneratorRun run = RunEngine(RectangleGrid(2, 1), With({.FOverCutLength = 2, .FLightDis = 0.5, .FGapDis = 1}));
  // The second cut now ends at the tip of the over-cut, x = 102, instead of 0.5 short of it, which
  // makes 247 - 0.5. The gap of 1 then ends the burning at x = 103.
  ASSERT_THAT(run.Lengths(), Are({308, 246.5}));
  EXPECT_TRUE(run.Curves[1]->GetLeadOutEnd().Equals({103, 50}));
}

TEST(CutPathEngine, PiercesFullyWhereAnEarlierCutHasLeftItsGap) {
  // The second part hangs on the last 5 mm of the first cut.
  const auto startsFast = [](double gap) {
    const TZorShapeList parts = RectangleParts({{{0, 0}, {100, 50}}, {{-20, 4}, {0, 5}}});
    return RunEngine(parts, With({.FGapDis = gap})).Curves.at(1)->GetFastPierce();
  };
  // The first cut ends by running down x = 0, and the second part touches it from y = 4 to 5. A
  // gap of 3 leaves y below 3 uncut and misses that stretch, while a gap of 6 takes it in. A gap
  // of 301 exceeds the outline of 300.
  EXPECT_TRUE(startsFast(3));
  EXPECT_FALSE(startsFast(6));
  EXPECT_TRUE(startsFast(301)) << "too long to be made";
}

TEST(CutPathEngine, CutsEveryEdgeOfAGridOnceWithOnePierce) {
  const TGeneratorRun run = RunEngine(RectangleGrid(3, 3, 50, 50));
  // The grid has 12 horizontal and 12 vertical edges of 50.
  EXPECT_NEAR(run.Total(), 1200, 1e-6);
  EXPECT_EQ(run.Coverage().FirstFault(), "");
  EXPECT_EQ(FullPierces(run), 1);
}

TEST(CutPathEngine, MakesNoCutOfASliverNorDoesTheChecker) {
  // The parts meet along 0.002 mm at y = 50, which must not become a curve of its own.
  const TZorShapeList parts = RectangleParts({{{0, 0}, {50, 50}}, {{49.998, 50}, {100, 100}}});
  for (const char* generator : {"TSinglePartPathGenerator", "TSinglePartChecker"}) {
    for (const TCutParams& cuts : {TCutParams{}, {.FOverCutLength = 2}, {.FOverCutLength = 2, .FIsoFirst = true}}) {
      const TGeneratorRun run = RunGenerator(generator, parts, With(cuts));
      EXPECT_THAT(run.Lengths(), testing::Each(testing::Gt(100))) << generator;
      EXPECT_NEAR(run.Total(), 400, 0.01) << generator;
    }
  }
}

TEST(CutPathEngine, CutsAWindowInOneStrokeBeforeThePartsRoundIt) {
  const TGeneratorRun run = RunEngine(Frame(), With({.FIsoFirst = true}));
  EXPECT_NEAR(run.Total(), 560, 1e-6);
  EXPECT_EQ(run.Coverage().FirstFault(), "");
  const TLABPolyline window = run.Curves[0]->GeometryFromCutStart();
  // The window is 40 by 40, so one closed curve of 160 is its whole border.
  EXPECT_NEAR(window.Length(), 160, 1e-6);
  EXPECT_TRUE(window.IsClosed());
  EXPECT_EQ(window.BoundBox(), (TRect2D{{20, 20}, {60, 60}}));
  EXPECT_EQ(FullPierces(run), 1);

  const TGeneratorRun plain = RunEngine(Frame());
  // Without the setting, the left side of the window waits until after the right side of the
  // frame.
  EXPECT_GT(TurnOf(plain, {20, 40}), TurnOf(plain, {80, 30}));
}

TEST(CutPathEngine, OverCutsAWindowOnlyWhenAskedTo) {
  TCutParams cuts{.FOverCutLength = 2, .FLightDis = 0.5, .FIsoFirst = true};
  // Each over-cut adds twice its length, and takes 1.5 off its neighbour. Four lie on the outside of the frame,
  // and one more at each corner of the window but that from which the first outline goes on.
  const double outside = RunEngine(Frame(), With(cuts)).Total();
  EXPECT_NEAR(outside, 560 + 4 * 2.5, 1e-6);
  cuts.IsoOverCut = true;
  EXPECT_NEAR(RunEngine(Frame(), With(cuts)).Total(), outside + 3 * 2.5, 1e-6);
}

TEST(CutPathEngine, PiercesAVoidOnASideWhereItsLeadInHasRoom) {
  // The three parts below enclose this triangle and leave it as scrap.
  const TCurvePtr scrap = Polygon({{0, 0}, {40, 0}, {20, 20}});
  const TZorShapeList parts{Part(Outline(Rectangle({-20, -20}, {60, 0}))),
                            Part(Outline(Polygon({{-20, 0}, {0, 0}, {20, 20}, {20, 40}, {-20, 40}}))),
                            Part(Outline(Polygon({{40, 0}, {60, 0}, {60, 40}, {20, 40}, {20, 20}})))};
  for (const bool isoOverCut : {false, true}) {
    TCoedgeParam param = With({.FOverCutLength = 2, .FLightDis = 0.5, .IsoOverCut = isoOverCut, .FIsoFirst = true});
    param.LeadIns.LeadInType = 1;
    const TGeneratorRun run = RunEngine(parts, param);
    // A lead-in that starts outside the triangle would burn into one of the parts.
    EXPECT_EQ(scrap->Geometry().RelationWithPoint(run.Curves[0]->GetLeadInStart()), TPointRelation::Inside);
    EXPECT_EQ(FullPierces(run), 1);
  }
}

TEST(CutPathEngine, LeavesAWindowThatHoldsAPartWhoseHoleIsStillToBeCut) {
  // The last part juts into the window from the first, and hangs on nothing else.
  const auto windowIsFirst = [](const TZorShapeList& holes) {
    TZorShapeList parts = Frame();
    parts.push_back(Part(Outline(Rectangle({30, 20}, {40, 30})), holes));
    const TGeneratorRun run = RunEngine(parts, With({.FIsoFirst = true}));
    EXPECT_EQ(run.Coverage().FirstFault(), "");
    // The point is on the far side of the inner part, so turn 0 means that the first stroke
    // follows the window round that part. A hole still to be cut forbids this, because the stroke
    // would free the part.
    return TurnOf(run, {35, 30}) == 0;
  };
  EXPECT_TRUE(windowIsFirst({}));
  EXPECT_FALSE(windowIsFirst({Circle({35, 25}, 2)}));
}

TEST(CutPathEngine, LeavesAWindowThatHoldsTwoJoinedParts) {
  TZorShapeList parts = Frame();
  for (const TShapePtr& part : RectangleParts({{{30, 20}, {40, 30}}, {{40, 20}, {50, 30}}})) parts.push_back(part);
  const TGeneratorRun run = RunEngine(parts, With({.FIsoFirst = true}));
  EXPECT_EQ(run.Coverage().FirstFault(), "");
  // In a single stroke round the window both points would have the same turn.
  EXPECT_GT(TurnOf(run, {45, 30}), TurnOf(run, {35, 30}));
}

TEST(CutPathEngine, LeavesAWindowInWhichALaterPartLies) {
  TCoedgeParam param = With({.FIsoFirst = true});
  param.AlgParams.FDeepEdit = true;
  const auto windowIsFirst = [&](int islandIndex) {
    TZorShapeList parts = Frame();
    // The island touches no other part. At index 0 it is cut before the frame; at index 4 it comes
    // last, and cutting the window first would free the sheet it still has to be cut from.
    parts.insert(parts.begin() + islandIndex, Part(Outline(Rectangle({35, 35}, {45, 45}))));
    const TGeneratorRun run = RunEngine(parts, param);
    return TurnOf(run, {20, 40}) < TurnOf(run, {80, 30});
  };
  EXPECT_TRUE(windowIsFirst(0));
  EXPECT_FALSE(windowIsFirst(4));
}

TEST(CutPathEngine, CutsACommonCircleOnce) {
  for (const double kerf : {0.0, 0.1}) {
    const auto disc = Circle({50, 50}, 20 - kerf);
    const auto hole = Circle({50, 50}, 20 + kerf);
    // Without a kerf the two circles coincide as drawn and need no compensation.
    if (kerf > 0) {
      disc->SetCompensation({kerf, 0, TCompensationStyle::Outward});
      hole->SetCompensation({kerf, 0, TCompensationStyle::Inward});
    }
    disc->AddMicroConnect(0.25, 1);
    const TGeneratorRun run = RunEngine({Part(Outline(disc)), Part(Outline(Rectangle(100, 100)), {hole})});
    ASSERT_THAT(run.Lengths(), Are({40 * kPi, 400})) << kerf;
    // The common cut must remain a true circle and not become a polyline.
    EXPECT_TRUE(Is<TZorCircle>(run.Curves[0]));
    EXPECT_EQ(run.Curves[0]->GetMiconList().size(), 1U);
  }
}

TEST(CutPathEngine, SharesARoundTongue) {
  const auto outline = [](std::vector<TZorPolyPoint> points) {
    return Part(Outline(std::make_shared<TZorLwPolyline>(std::move(points), true)));
  };
  const TGeneratorRun run =
      RunEngine({outline({{{0, 0}}, {{50, 0}}, {{50, 15}, 1}, {{50, 35}}, {{50, 50}}, {{0, 50}}}),
                 outline({{{50, 0}}, {{100, 0}}, {{100, 50}}, {{50, 50}}, {{50, 35}, -1}, {{50, 15}}})});
  EXPECT_THAT(run.Lengths(), Are({180 + 10 * kPi, 150}));
}

TEST(CutPathEngine, OverCutsWhereOutlinesCross) {
  const TZorShapeList parts = RectangleParts({{{0, 0}, {50, 50}}, {{40, 20}, {90, 70}}});
  EXPECT_NEAR(RunEngine(parts).Total(), 400, 1e-6);
  const TGeneratorRun run = RunEngine(parts, With({.FOverCutLength = 2, .FLightDis = 0.5}));
  // The outlines cross at (50,20) and (40,50), with two over-cuts at each crossing.
  EXPECT_NEAR(run.Total(), 400 + 4 * 2.5, 1e-6);
  EXPECT_NEAR(run.Coverage().Never.Length, 0, 1e-6);
}

TEST(CutPathEngine, SortsTheHolesOfEachPartFromWhereTheHeadStands) {
  TCoedgeParam param;
  param.InnerSorts.InnerSort = true;
  const TZorShapeList parts{Part(Outline(Rectangle(100, 50)), {Circle({90, 25}, 3), Circle({10, 25}, 1)}),
                            Part(Outline(Rectangle({100, 0}, {200, 50})))};
  const auto firstHoleIsLeft = [&] {
    const TGeneratorRun run = RunEngine(parts, param);
    // Both holes must precede the outline, which would otherwise free the part before they are
    // cut.
    EXPECT_EQ(TurnOf(run, {50, 0}), 2);
    return TurnOf(run, {11, 25}) == 0;
  };
  EXPECT_TRUE(firstHoleIsLeft());
  param.AlgParams.FIsArray = true;
  EXPECT_FALSE(firstHoleIsLeft());
}

/// What is wrong with the run of a layout; empty when nothing is.
std::string FaultOf(const TGeneratorRun& run, const TCutParams& cuts) {
  // A failed run is reported first, as its curves are not worth judging.
  if (!run.IsOk()) return "failed";
  if (!commonline::CheckFastPierce({run.Curves.begin(), run.Curves.end()})) return "fast pierce in uncut sheet";
  TCutCoverage coverage = run.Coverage();
  // Two over-cuts may lead away from one point, each 0.1 longer than asked for.
  std::erase_if(coverage.MoreThanOnce.Stretches, [&](const TCoverageStretch& stretch) {
    // For an over-cut of 2 this forgives stretches up to 4.2; without over-cuts a line cut twice
    // is a fault at whatever length.
    return cuts.FOverCutLength > 0 && stretch.Length <= 2 * (cuts.FOverCutLength + 0.1);
  });
  return coverage.FirstFault();
}

TEST(CutPathEngine, CutsRandomLayoutsCompletelyAndAsLongAsTheChecker) {
  const std::vector<TCutParams> settings{
      {},
      {.FGapDis = 0.5, .FIsoFirst = true},
      {.FOverCutLength = 2, .FLightDis = 0.5, .FGapDis = 0.5},
      {.FOverCutLength = 2, .FLightDis = 0.5, .FIsoFirst = true},
      {.FOverCutLength = 2, .FLightDis = 0.5, .FCloseLight = true, .IsoOverCut = true, .FIsoFirst = true}};
  for (const int seed : {0, 1, 2, 3, 4, 6, 7, 9, 15, 92}) {
    const TZorShapeList parts = RandomLayout(seed);
    for (int i = 0; i < CountOf(settings); ++i) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", settings " << i);
      const TGeneratorRun run = RunEngine(parts, With(settings[i]));
      EXPECT_EQ(FaultOf(run, settings[i]), "");
      // An iso cut makes over-cuts into what is not cut yet, and the two come to it at different moments.
      if (settings[i].IsoOverCut) continue;
      // Both generators must agree on the total length, whatever order they cut in.
      EXPECT_NEAR(run.Total(), RunGenerator("TSinglePartChecker", parts, With(settings[i])).Total(), 1e-6);
    }
  }
}

}  // namespace
}  // namespace dravik::test
