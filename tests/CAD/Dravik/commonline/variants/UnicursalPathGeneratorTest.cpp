/*
 * Checks the one-stroke generator from its plain route through the two fallbacks to the array
 * mode, mostly by the lengths and order of the curves it returns. OneStroke runs the checker class
 * on a list of parts, and the parameter builders wrap one another, as in AsArray(WithOverCut()),
 * to add one feature at a time. Where a state cannot be reached with ordinary parts, a subclass
 * spoils the generator's own data in the middle of a run. Coverage then compares what was cut with
 * what the parts need, while the debug trace tells which fallback was tried.
 */
#include "CAD/Dravik/commonline/variants/UnicursalPathGenerator.h"
#include "host/runtime/Log.h"
#include "tests/CAD/Dravik/commonline/generator/PlainGenerator.h"
#include "tests/kit/CommonLines.h"

namespace dravik::commonline {
namespace {

using namespace test;
using enum TCoedgeStatus;

TGeneratorRun OneStroke(const TZorShapeList& parts, const TCoedgeParam& param = {}) {
  return RunGenerator("TUnicursalChecker", parts, param);
}

TCoedgeParam WithGap(double gap, bool atBothEnds = false) {
  TCoedgeParam param;
  param.Cuts.FGapDis = gap;
  param.Cuts.FIsTwoTermGap = atBothEnds;
  // The arc applies to voids and the contour; the tests below expect a straight lead, or none, on
  // a shared edge.
  param.LeadIns.LeadInType = static_cast<int>(TLeadKind::Arc);
  return param;
}

TCoedgeParam WithOverCut(double gap = 0) {
  TCoedgeParam param = WithGap(gap);
  param.Cuts.IsoOverCut = true;
  param.Cuts.FOverCutLength = 2;
  param.Cuts.FLightDis = 0.5;
  return param;
}

TCoedgeParam AsArray(TCoedgeParam param, int direction = 1) {
  param.AlgParams.FIsArray = true;
  param.AlgParams.FArrayDirection = direction;
  return param;
}

/// Collects the debug output while it lives.
struct TTrace {
  // The former sink goes back in the destructor body, while Lines still exists for a late message
  // to be added to.
  ~TTrace() { TDebugOutput::SetSink(Before); }

  std::string Lines;
  // Must stay declared after Lines: its initializer installs a sink that writes there, and members
  // are built in order of declaration. The sink holds the address of this object, so a trace has
  // to stay where it was made.
  TLogSink Before = TDebugOutput::SetSink([this](std::string_view line) { Lines += line; });
};

/// Lets a test spoil the group just before the build, or at its first over-cut.
class TSpoiltOneStroke : public TUnicursalPathGenerator {
 public:
  using TUnicursalPathGenerator::FIsoPart, TUnicursalPathGenerator::FOuter, TUnicursalPathGenerator::FPts,
      TUnicursalPathGenerator::TUnicursalPathGenerator;

  void BuildResult() override {
    // Runs once the group has been worked out, so a test can damage FIsoPart or FOuter and have
    // the build meet the damage.
    if (BeforeBuild) BeforeBuild();
    TUnicursalPathGenerator::BuildResult();
  }
  void Hook() override {
    // The callback is taken out before it is called, so it fires at the first over-cut and later
    // ones pass untouched.
    if (AtOverCut) std::exchange(AtOverCut, nullptr)();
  }

  std::function<void()> BeforeBuild;
  std::function<void()> AtOverCut;
};

TEST(OneStroke, CrossesAGridInStraightRunsWithGapsAndCutsTheContourLast) {
  for (const bool atBothEnds : {false, true}) {
    const TGeneratorRun run = OneStroke(RectangleGrid(2, 2), WithGap(1, atBothEnds));
    EXPECT_EQ(run.Status, CpOk);
    EXPECT_EQ(run.Verdict, 1);
    // A sheet of 200 by 100 is crossed once each way. The runs keep their full length, since the
    // gap is held as a lead-out offset of -1 and not cut off the curve.
    ASSERT_THAT(run.Curves, LengthsAre({200, 100, 600}));
    for (const TCurvePtr& edge : {run.Curves[0], run.Curves[1]}) {
      EXPECT_EQ(edge->GetLeadOut().OffsetPos, -1);
      // Behind a gap the cut does not start on the contour, so there is no room for a lead.
      EXPECT_EQ(edge->GetLeadIn().Kind, atBothEnds ? TLeadKind::None : TLeadKind::Line);
      // The second gap, at the start, is held as a joint, so the list has one entry with gaps at
      // both ends and none otherwise.
      EXPECT_EQ(edge->GetMiconList().size(), atBothEnds);
    }
    EXPECT_EQ(run.Curves[2]->GetLeadIn().Kind, TLeadKind::Arc);
  }
}

TEST(OneStroke, TheCheckerTakesTheGapsOfEitherEndAsPartOfTheRoute) {
  // The leeway for 900 is 12, less than the 16 of four gaps of 4, which the runs keep in their length.
  EXPECT_EQ(OneStroke(RectangleGrid(2, 2), WithGap(4)).Verdict, 1);
  EXPECT_EQ(OneStroke(RectangleGrid(2, 2), WithGap(4, true)).Verdict, 1);
}

TEST(OneStroke, SpreadsJointsOverWhatTheGapLeavesAndSkipsAGapWithoutRoom) {
  TCoedgeParam param = WithGap(8);
  param.Cuts.Micros = {.MicroEnabled = true, .MicroAmount = 1, .MicroSize = 2};
  const TCurvePtr edge = OneStroke(RectangleGrid(2, 1), param).Curves.at(0);
  // The gap of 8 leaves 42 of the 50, and one joint of 2 in the middle of that starts at (42 - 2)
  // / 2 = 20.
  EXPECT_NEAR(edge->LengthAtParam(edge->GetMiconList().at(0).StartParam), 20, 1e-6);
  // A gap of 51 does not fit on an edge of 50 and is dropped, but two of 25 fill it exactly and
  // are kept.
  EXPECT_EQ(OneStroke(RectangleGrid(2, 1), WithGap(51)).Curves.at(0)->GetLeadOut().OffsetPos, 0);
  EXPECT_EQ(OneStroke(RectangleGrid(2, 1), WithGap(25, true)).Curves.at(0)->GetLeadOut().OffsetPos, -25);
}

TEST(OneStroke, RefusesWhatIsNoPlainGroupWithAnEmptyBlock) {
  // The added pair always supplies a shared edge, so the refusal comes from the nesting or the
  // second group and not from a lack of edges.
  const auto withPair = [](TZorShapeList parts) {
    std::ranges::copy(RectangleGrid(2, 1), std::back_inserter(parts));
    return parts;
  };
  const TZorShapeList discInHole{Part(Outline(Circle({50, 75}, 10))),
                                 Part(Outline(Rectangle({0, 50}, {100, 100})), {Circle({50, 75}, 10)})};
  const TZorShapeList partInHole{Part(Outline(Rectangle({20, 60}, {40, 70}))),
                                 Part(Outline(Rectangle({0, 50}, {100, 100})), {Rectangle({10, 60}, {90, 90})})};
  const TZorShapeList secondGroup = RectangleParts({{{0, 80}, {10, 90}}, {{10, 80}, {20, 90}}});
  for (const auto& [parts, status] : {std::pair(RectangleGrid(1, 1), CpNoShape),
                                      {withPair(discInHole), CpNested},
                                      {withPair(partInHole), CpNested},
                                      {withPair(secondGroup), CpNested}}) {
    const TGeneratorRun run = OneStroke(parts);
    EXPECT_EQ(run.Status, status);
    EXPECT_TRUE(run.Curves.empty());
  }
}

TEST(OneStroke, RefusesAnOuterContourThatDoesNotJoin) {
  TSpoiltOneStroke generator(TCoedgeParam{});
  // Moving one curve of the contour by (1, 1) parts its ends from those of its neighbours.
  generator.BeforeBuild = [&] { generator.FOuter->front()->TranslateBy({1, 1}); };
  EXPECT_EQ(RunGenerator(generator, RectangleGrid(2, 2)).Status, CpNested);
}

TEST(OneStroke, FallsBackOnTheLadderAndThenOnTheRuler) {
  for (const auto& [seed, status, line] :
       {std::tuple(415, CpMethodLadder, "Ladder Success"), {100, CpMethodRuler, "Ruler Success"}}) {
    TTrace trace;
    const TGeneratorRun run = OneStroke(RandomLayout(seed));
    EXPECT_EQ(run.Status, status);
    // Messages are strung together without a separator, so equality also shows that nothing else
    // was logged.
    EXPECT_EQ(trace.Lines, line);
    EXPECT_EQ(run.Coverage().FirstFault(), "");
    // Both fallback statuses have to count as success for whoever reads the path.
    EXPECT_TRUE(TCommonLinePath{.Status = static_cast<int>(run.Status)}.IsOk());
  }
}

TEST(OneStroke, FailsWhenNoOrderHoldsAndSparesALargeGroupTheRuler) {
  // A grid of n + 1 cells in a row has n shared edges. With 500 the ruler is still tried and logs
  // its failure; with 501 it is left out and the trace stays empty.
  for (const auto& [edgeCount, line] : {std::pair(500, "Ruler In-Out Error"), {501, ""}}) {
    TTrace trace;
    TSpoiltOneStroke generator(TCoedgeParam{});
    // Every route crosses this piece after it has dropped out.
    generator.FPts.push_back(TVPolyline2D::FromRect({{90, 20}, {110, 30}}));
    EXPECT_TRUE(RunGenerator(generator, RectangleGrid(edgeCount + 1, 1)).Curves.empty());
    EXPECT_EQ(generator.Status(), CpFailed);
    EXPECT_EQ(trace.Lines, line);
  }
}

/// An arc lead-in wide enough that the lead check finds its free end clear of the straight edge that it leaves.
TCoedgeParam WithRoomyArcs(TCoedgeParam param) {
  param.LeadIns.LeadInRadius = 1;
  return param;
}

TEST(OneStroke, CutsVoidsFirstAndPiercesFastOnThem) {
  const TGeneratorRun run = OneStroke(OctagonGrid(3, 3), WithRoomyArcs(WithGap(0)));
  EXPECT_EQ(run.Verdict, 1);
  EXPECT_EQ(run.Coverage().FirstFault(), "");
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(std::abs(run.Curves.at(i)->Area()), 200, 1e-6);
    EXPECT_FALSE(run.Curves[i]->GetIsFill());
    EXPECT_EQ(run.Curves[i]->GetLeadIn().Kind, TLeadKind::Arc);
  }
  for (auto edge = run.Curves.begin() + 4; edge + 1 != run.Curves.end(); ++edge) {
    // An edge that starts on the contour pierces in the normal way; one that starts elsewhere, on
    // a void cut before it, pierces fast.
    EXPECT_EQ((*edge)->GetFastPierce(), !run.Curves.back()->IsOn((*edge)->GetPathStart()));
  }
}

TEST(OneStroke, CutsAVoidOfOnlyTwoCurves) {
  // The notch in the first part and the straight side of the second enclose a triangle, so one
  // boundary curve comes from each part.
  const TGeneratorRun run =
      OneStroke({Part(Outline(Polygon({{0, 0}, {50, 0}, {50, 20}, {40, 25}, {50, 30}, {50, 50}, {0, 50}}))),
                 Part(Outline(Rectangle({50, 0}, {100, 50})))});
  EXPECT_EQ(run.Status, CpOk);
  EXPECT_EQ(run.Coverage().FirstFault(), "");
}

TEST(OneStroke, OverCutsAVoidIntoItsEdgesWhichThenStopShort) {
  for (const TCoedgeParam& param : {WithOverCut(), AsArray(WithOverCut())}) {
    const TGeneratorRun run = OneStroke(Pinwheel(), param);
    // The void of 80 grows by twice the over-cut of 2 at each of four corners, which makes 96.
    // Each edge of 40 then gives up 2 but overlaps the over-cut by the FLightDis of 0.5, which
    // leaves 38.5.
    EXPECT_THAT(run.Curves, LengthsAre({96, 38.5, 38.5, 38.5, 38.5, 400}));
    EXPECT_EQ(run.Coverage().Never.Length, 0);
  }
  // With a gap, an edge that runs towards the void ends on the tip of the over-cut.
  const TGeneratorRun run = OneStroke(Pinwheel(), WithOverCut(1));
  for (int i = 1; i <= 4; ++i) {
    const bool runsInwards = run.Curves.back()->IsOn(run.Curves.at(i)->GetStartPoint());
    EXPECT_NEAR(run.Curves[i]->Length(), runsInwards ? 38 : 38.5, 1e-6);
  }

  TCoedgeParam beamOff = WithOverCut();
  beamOff.Cuts.FCloseLight = true;
  // With the beam on, the same layout adds up to 96 + 4 * 38.5 + 400 = 650; here the excess over
  // 640 shrinks to 0.5 for each edge.
  EXPECT_NEAR(OneStroke(Pinwheel(), beamOff).Total(), 640 + 4 * 0.5, 1e-6);
}

TEST(OneStroke, CutsAllOfAVoidWhoseCurvesDoNotJoin) {
  for (const TCoedgeParam& param : {WithOverCut(), AsArray(WithOverCut())}) {
    TSpoiltOneStroke lengthened(param);
    lengthened.AtOverCut = [&] { lengthened.FIsoPart[0][2].first->TranslateBy({0.5, 0.5}); };
    EXPECT_EQ(RunGenerator(lengthened, Pinwheel()).Coverage().FirstFault(), "");

    TSpoiltOneStroke plain(param);
    plain.BeforeBuild = [&] {
      TZorCurve& side = *plain.FIsoPart[0][2].first;
      // Takes 1% off either end of a side of 20, or 0.4 in all. The total below is short by just
      // that, so no over-cut was added and the edges kept their full length.
      side.Assign(*side.Sub(0.01, 0.99));
    };
    EXPECT_NEAR(RunGenerator(plain, Pinwheel()).Total(), 640 - 0.4, 1e-6);
  }
}

TEST(OneStroke, TurnsACurveToStartWhereTheSheetIsOpen) {
  TUnicursalPathGenerator generator(TCoedgeParam{});
  RunGenerator(generator, RectangleGrid(2, 1));
  TZorLine toContour({50, 25}, {50, 0});
  // The given point is the line's own start, yet the line is turned, because its other end lies on
  // the contour.
  generator.ResetCurveStartPos(toContour, {50, 25});
  EXPECT_THAT(toContour.GetStartPoint(), IsAt(50, 0));
  TZorLine across({50, 0}, {50, 50});
  // Both ends lie on the contour here, so the one nearer to (50, 40) becomes the start.
  generator.ResetCurveStartPos(across, {50, 40});
  EXPECT_THAT(across.GetStartPoint(), IsAt(50, 50));
}

TEST(OneStrokeArray, SweepsTheEdgesInOneDirectionOrToAndFro) {
  for (const auto& [direction, sortType] : {std::pair(1, 0), {2, 1}}) {
    TCoedgeParam param = AsArray(WithGap(1), direction);
    param.Cuts.FSortType = sortType;
    const TGeneratorRun run = OneStroke(RectangleGrid(4, 1), param);
    ASSERT_THAT(run.Curves, LengthsAre({50, 50, 50, 900}));
    for (int i = 0; i < 3; ++i) {
      const TZorCurve& edge = *run.Curves[i];
      // Direction 1 visits x 100, 200, 300 and direction 2 the reverse. With sort type 1 the
      // middle edge starts from the opposite side, which gives the to and fro.
      EXPECT_EQ(edge.GetStartPoint().X, direction == 1 ? 100 + 100 * i : 300 - 100 * i);
      EXPECT_EQ(edge.GetStartPoint().Y == run.Curves[0]->GetStartPoint().Y, sortType == 0 || i != 1);
      EXPECT_EQ(edge.GetLeadOut().OffsetPos, -1);
      EXPECT_EQ(edge.GetLeadIn().Kind, TLeadKind::Line);
    }
  }
}

TEST(OneStrokeArray, StartsTheContourInTheMiddleOfTheSideNearestToTheLastEdge) {
  TCoedgeParam param = AsArray(WithRoomyArcs(WithGap(1)));
  param.LeadIns.LeadInPosType = 1;
  EXPECT_THAT(OneStroke(RectangleGrid(3, 1), param).Curves.back()->GetPathStart(), IsAt(300, 25));
  EXPECT_THAT(OneStroke(RectangleGrid(1, 2), param).Curves.back()->GetPathStart(), IsAt(50, 0));
  // Without an edge there is no such side.
  EXPECT_THAT(OneStroke(RectangleGrid(1, 1), param).Curves, LengthsAre({300}));
  EXPECT_EQ(OneStroke({}, param).Status, CpOk);
}

TEST(OneStroke, SortsInnerContoursAndVoidsTogetherOnlyWhenAsked) {
  TZorShapeList parts = Pinwheel();
  parts[0] = Part(Outline(Rectangle(60, 40)), {Rectangle({5, 5}, {10, 10})});
  parts[2] = Part(Outline(Rectangle({40, 60}, {100, 100})), {Rectangle({80, 80}, {90, 90})});
  const auto firstThree = [&](TCoedgeParam param, bool sorts) {
    param.InnerSorts.InnerSort = sorts;
    param.InnerSorts.SortType = 1;
    TCurveList curves = OneStroke(parts, param).Curves;
    curves.resize(3);
    return curves;
  };
  // The lengths tell the curves apart: 80 is the void, 20 the hole near x 5 and 40 the hole near x
  // 80. Unsorted, the plain route puts the void first and the array mode puts it last; sorted,
  // both go by position.
  EXPECT_THAT(firstThree({}, false), LengthsAre({80, 20, 40}));
  EXPECT_THAT(firstThree({}, true), LengthsAre({20, 80, 40}));
  EXPECT_THAT(firstThree(AsArray({}), false), LengthsAre({20, 40, 80}));
  EXPECT_THAT(firstThree(AsArray({}), true), LengthsAre({20, 80, 40}));
}

TEST(SnakeAndOneStroke, NeverReportSuccessWithAStretchUncut) {
  for (int seed = 0; seed < 20; ++seed) {
    const TZorShapeList parts = RandomLayout(seed);
    for (const TGeneratorRun& run :
         {RunGenerator("TSnakePathGenerator", parts), OneStroke(parts), OneStroke(parts, AsArray(WithOverCut()))}) {
      // A refused layout is allowed; the promise covers runs that report success.
      if (!run.IsOk()) continue;
      const TCutCoverage coverage = run.Coverage();
      // Over-cuts go over some stretches twice by design, so only uncut and stray lengths are
      // added up here.
      EXPECT_LT(coverage.Never.Length + coverage.Stray.Length, coverage.Tolerance) << seed;
    }
  }
}

}  // namespace
}  // namespace dravik::commonline
