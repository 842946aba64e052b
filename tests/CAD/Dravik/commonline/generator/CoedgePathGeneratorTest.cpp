/*
 * Takes layouts through the whole generator and checks the order, leads, joints and fast pierces
 * of the finished cuts. A cut may be pierced fast where it starts on an earlier one, so these
 * checks depend on the order in which the cuts come out. Sorting goes through the global factory
 * GSorter, which one test replaces for its duration. The last test calls the two fast pierce
 * checks directly on a list made by hand.
 */
#include <random>

#include "CAD/Dravik/commonline/generator/FastPierce.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/Sorter.h"
#include "host/runtime/Finally.h"
#include "tests/CAD/Dravik/commonline/generator/PlainGenerator.h"

namespace dravik::commonline {
namespace {

using namespace test;
using testing::SizeIs;

TEST(PathGenerator, CutsASharedEdgeOnceAndPiercesTheSecondPartFast) {
  TPlainGenerator generator({.Cuts = {.FGapDis = 0.5}, .LeadIns = {.LeadInType = 1}});
  AddPair(generator);
  generator.FindEdges();
  EXPECT_EQ(generator.Status(), TCoedgeStatus::CpNested);
  const TBlockPtr block = generator.GeneratePath();
  EXPECT_EQ(generator.Status(), TCoedgeStatus::CpOk);
  EXPECT_EQ(block->GetName(), Cadstrs::SCommonSidedPart);
  EXPECT_TRUE(block->GetFlagBit(10));

  const TCurveList cuts = block->GetShapes().LiveCurves();
  ASSERT_THAT(cuts, LengthsAre({300, 250}));
  EXPECT_THAT(cuts[0]->GetPathStart(), IsAt(0, 0));
  for (const TCurvePtr& cut : cuts) {
    // The second part starts on the shared side that the first has already cut, so it is pierced
    // fast and needs no lead-in.
    EXPECT_EQ(cut->GetFastPierce(), cut == cuts[1]);
    EXPECT_EQ(cut->GetLeadIn().Kind, cut == cuts[1] ? TLeadKind::None : TLeadKind::Line);
    EXPECT_EQ(cut->GetLeadOut().OffsetPos, -0.5);
    EXPECT_EQ(cut->GetKind(), kOutlineKind);
  }
  EXPECT_TRUE(generator.CheckFastPierce());
  generator.AddCoedgeLength();
  // The shared 50 counts once in both figures: 600 less 50.
  EXPECT_NEAR(generator.CalPathLength().Source, 550, 1e-9);
  EXPECT_NEAR(generator.CalPathLength().Result, 550, 1e-9);
  EXPECT_THROW(generator.GeneratePath(), EAssertionFailed);
}

TEST(PathGenerator, CutsEveryStretchOfRandomLayouts) {
  for (int seed = 0; seed < 48; ++seed) {
    // The low four bits of the seed switch four settings, so 48 seeds give each of the 16
    // combinations three layouts.
    const bool hasOverCuts = seed & 1;
    TPlainGenerator generator({.Cuts = {.FOverCutLength = hasOverCuts ? 2.0 : 0.0,
                                        .FLightDis = 0.5,
                                        .FCloseLight = (seed & 2) != 0,
                                        .FIsoFirst = (seed & 4) != 0},
                               .AlgParams = {.FDeepEdit = (seed & 8) != 0}});
    std::mt19937 random(seed);
    for (double y = 0; y < 80; y += 20) {
      for (double x = 0; x < 90;) {
        // Widths from 5 to 35 vary from row to row, so that parts also share only stretches of
        // their sides.
        const double next = x + 5.0 * static_cast<double>(1 + random() % 7);
        const TZorShapeList hole{Circle({x + 2, y + 2}, 1)};
        if (random() % 5 > 0) generator.AddRectangle({x, y}, {next, y + 20}, random() % 3 ? TZorShapeList{} : hole);
        x = next;
      }
    }
    TCurveList contours;
    for (const TShapePtr& part : generator.FSrcShapes) {
      std::ranges::copy(As<TZorInsert>(part)->GetLeafCurves(), std::back_inserter(contours));
    }
    const TCutCoverage coverage = MeasureCoverage(contours, generator.Run());
    EXPECT_NEAR(coverage.Never.Length + coverage.Stray.Length, 0, 1e-6) << seed << coverage.FirstFault();
    // Each over-cut may go 2 again over what is cut, with 0.08 to spare.
    EXPECT_LE(coverage.MoreThanOnce.Length, 2.08 * CountOf(generator.OverCuts) + 1e-6) << seed;
  }
}

TEST(PathGenerator, CopiesWhatIsNotSplitAndPutsUncutShapesLast) {
  const TCurvePtr uncut = Line({1, 1}, {2, 1});
  uncut->SetChannelPort(kUncutPort);
  const TCurvePtr cutUp = Line({0, 90}, {7, 90});
  cutUp->SetIsCutupLine(true);
  cutUp->SetFastPierce(true);
  const TCurvePtr hole = Rectangle({10, 10}, {20, 20});
  hole->SetFastPierce(true);
  const TCurvePtr speck = Polyline({{30, 30}, {30.011, 30}});
  const TCurvePtr stutter = Polyline({{40, 30}, {42, 30}, {42, 30.0005}, {45, 30}});

  TPlainGenerator generator({.LeadIns = {.LeadInType = 2}});
  CADConfig().Coedge.ForbidFastPierce = true;
  generator.AddRectangle({0, 0}, {100, 50}, {uncut, hole, speck, stutter});
  generator.AddRectangle({100, 0}, {200, 50});
  generator.AddSrcShape(Line({0, 80}, {9, 80}));
  generator.AddSrcShape(cutUp);
  generator.AddRectangle({300, 0}, {320, 20});
  const TCurveList cuts = generator.Run();

  ASSERT_THAT(cuts, LengthsAre({40, 5, 300, 250, 7, 80, 1}));
  EXPECT_EQ(cuts[0]->GetLeadIn().Kind, TLeadKind::None);
  // The step of 0.0005 is gone, and 2 and 3 have become one straight line of 5.
  EXPECT_EQ(cuts[1]->Geometry().Count(), 2);
  EXPECT_EQ(cuts[5]->GetLeadIn().Kind, TLeadKind::Arc);
  // Fast piercing is forbidden here, and only the cut-up line keeps it.
  for (const TCurvePtr& cut : cuts) EXPECT_EQ(cut->GetFastPierce(), cut->GetIsCutupLine());
}

TEST(PathGenerator, CutsACommonCircleOnceWithTheJointsOfBoth) {
  const TCurvePtr hole = Circle({50, 50}, 20.1);
  hole->SetCompensation({.Size = 0.1, .Style = TCompensationStyle::TowardScrap});
  hole->SetLeadIn({.Kind = TLeadKind::Line, .Length = 3});
  hole->AddMicroConnect(0.5, 1, 0, hole->GetLeadIn());
  TPlainGenerator generator;
  const TCurvePtr disc = generator.AddPart(Circle({50, 50}, 20));
  disc->AddMicroConnect(0.25, 1);
  generator.AddRectangle({0, 0}, {100, 100}, {hole});
  // The hole's tool path has radius 20.1 less 0.1, just that of the disc, so the common circle
  // belongs to this path and not to the hole as drawn.
  const TCurvePtr holePath = As<TZorCurve>(MembersOf(generator.FSrcShapes[1])[0])->CompensationPath();
  generator.AddCircleResult({{disc, holePath}, {{50, 50}, 20}});

  const TCurveList cuts = generator.Run();
  ASSERT_THAT(cuts, LengthsAre({40 * kPi, 400}));
  EXPECT_EQ(cuts[0]->GetLeadIn(), TZorLeadParam::Default());
  ASSERT_THAT(cuts[0]->GetMiconList(), SizeIs(2));
  // The lead that the hole's joint had of its own is dropped, like the hole's lead-in.
  for (const TZorMicroConnect& joint : cuts[0]->GetMiconList()) {
    EXPECT_TRUE(!joint.HasOwnLead && joint.LeadIn == TZorLeadParam::Default());
  }
}

TEST(PathGenerator, PiercesAnOutlineFastOnlyWhereItReallyStartsOnACut) {
  struct TCase {
    bool HasLeadIn;
    int MarkPort;
    bool IsFast;
  };
  // Without a lead-in its start is moved away from the end of the earlier line.
  for (const TCase each : {TCase{true, 1, true}, {false, 1, false}, {true, kMarkPort, false}}) {
    const TCurvePtr line = Line({0, 0}, {-50, -50});
    line->SetChannelPort(each.MarkPort);
    TPlainGenerator generator({.LeadIns = {.LeadInPosType = 1}});
    const TCurvePtr outline = generator.AddRectangle({0, 0}, {100, 50}, {line});
    if (each.HasLeadIn) outline->SetLeadIn({.Kind = TLeadKind::Line, .Length = 3});
    // The line is cut first, so the outline is at 1. A line on kMarkPort does not count as a cut
    // to start on.
    EXPECT_EQ(generator.Run().at(1)->GetFastPierce(), each.IsFast);
  }
}

TEST(PathGenerator, RechecksFastPiercesOnlyForArraysWithGaps) {
  struct TCase {
    bool Rechecks, IsArray;
    // The recheck takes place only with Rechecks set, for an array, and at a gap of 0.001 but not
    // 0.0009; otherwise the fast pierce stays, although the joint leaves no cut at (0, 0).
    double Gap;
    bool StaysFast;
  };
  for (const TCase each :
       {TCase{true, true, 0.001, false}, {true, true, 0.0009, true}, {true, false, 1, true}, {false, true, 1, true}}) {
    TPlainGenerator generator({.Cuts = {.FGapDis = each.Gap}, .AlgParams = {.FIsArray = each.IsArray}});
    generator.RechecksArrays = each.Rechecks;
    // The second part starts at (0,0), where a joint holds the first.
    const TCurvePtr line = Line({-50, -50}, {0, 0});
    line->SetChannelPort(2);
    line->AddMicroConnect(line->ParamAtLength(-1, 1), 1);
    generator.AddRectangle({0, 0}, {100, 50}, {line})->SetLeadIn({.Kind = TLeadKind::Line, .Length = 3});
    EXPECT_EQ(generator.Run().at(1)->GetFastPierce(), each.StaysFast);
  }
}

/// Answers the nodes backwards, and moves every cut start.
class TBackwardSorter : public IVySorter {
 public:
  // Static, because sorters are made inside the factory and the test holds none of them; it is
  // cleared before each run.
  static inline std::vector<TPoint2D> Starts;

  void SetParam(const std::string&, const std::string&) override {}
  std::string GetParamStr(const std::string&) const override { return {}; }
  void SetOuterBound(TVHPolygon) override {}
  void SetShowProgressTool(TShowProgressTool*) override {}
  void SetPartBounds(TVyNodeList) override {}
  TResult Sort(const TVyNodeList& nodes, TPoint2D start, TPoint2D) override { return {Sort(nodes, start), {}}; }
  TZorShapeList Sort(const TZorShapeList& shapes, TPoint2D) override { return shapes; }
  TVyNodeList Sort(const TVyNodeList& nodes, TPoint2D start) override {
    Starts.push_back(start);
    for (const auto& node : nodes) As<TZorCurve>(node->NodeShape())->SetPathStartParam(2);
    return {nodes.rbegin(), nodes.rend()};
  }
};

TEST(PathGenerator, SortsInnerContoursFromWhereTheHeadStands) {
  // Captures the factory before the next line replaces it, and puts it back even when an ASSERT
  // leaves the test early.
  const Finally restoreSorter([before = GSorter] { GSorter = before; });
  GSorter = [](int, int, bool) -> std::unique_ptr<IVySorter> { return std::make_unique<TBackwardSorter>(); };
  for (const bool isArray : {true, false}) {
    TPlainGenerator generator({.InnerSorts = {.InnerSort = true, .ModifyInnerStart = true, .CanReverse = true},
                               .AlgParams = {.FIsArray = isArray, .StartPt = {-7, -7}}});
    for (const double x : {0, 200}) {
      generator.AddRectangle({x, 0}, {x + 100, 50}, {Line({x + 30, 10}, {x + 10, 10})})
          ->SetLeadIn({.Kind = TLeadKind::Line, .Length = 3});
    }
    TBackwardSorter::Starts.clear();
    const TCurveList cuts = generator.Run();
    if (isArray) {
      // Lines still come before outlines, so the sorter's backward order is not applied to an
      // array.
      EXPECT_THAT(cuts, LengthsAre({20, 300, 20, 300}));
      continue;
    }
    ASSERT_THAT(cuts, LengthsAre({300, 20, 300, 20}));
    EXPECT_THAT(cuts[0]->GetPathStart(), IsAt(0, 0));
    EXPECT_THAT(cuts[1]->GetPathStart(), IsAt(10, 10));
    // The first sort starts at StartPt. With its start moved, the first part's line is cut from
    // (10, 10) to (30, 10), and the second sort begins where that cut ends.
    EXPECT_THAT(TBackwardSorter::Starts, testing::ElementsAre(IsAt(-7, -7), IsAt(30, 10)));
  }
}

TEST(FastPierce, NeedsAnEarlierCutThatNoJointInterrupts) {
  struct TCase {
    const char* Name;
    TPoint2D Start;
    double OwnJoint;
    // A start 0.015 beside the cut still counts as on it, 0.03 does not, and both ends of a joint
    // count as cut.
    bool IsOnCurve, IsOnCut;
  };
  const TCase cases[] = {{"on the cut", {30, 0.015}, 0, true, true},
                         {"beside it", {30, 0.03}, 0, false, false},
                         {"in a joint", {51, 0}, 0, true, false},
                         {"at a joint's start", {50, 0}, 0, true, true},
                         {"at a joint's end", {52, 0}, 0, true, true},
                         {"in a joint across the seam", {0.5, 0}, 0, true, false},
                         {"pierced after its own joint, beside the cut", {30, 0}, 1, true, false},
                         {"pierced after its own joint, on the cut", {30, 1}, 1, false, true}};
  for (const TCase& each : cases) {
    const TCurvePtr earlier = Rectangle(100, 50);
    earlier->AddMicroConnect(0.5, 2);
    // Begins 1 before the start of the rectangle and ends 1 after it, so it covers (0.5, 0).
    earlier->AddMicroConnect(earlier->ParamAtLength(-1), 2);
    const TCurvePtr curve = Line(each.Start, each.Start - TPoint2D{0, 20});
    curve->SetFastPierce(true);
    // The curve is really pierced behind its own joint, 1 below Start: from (30, 0) that is (30,
    // -1), beside the cut, and from (30, 1) it is (30, 0), on it.
    if (each.OwnJoint > 0) curve->AddMicroConnect(0, each.OwnJoint);
    const TZorShapeList shapes{earlier, curve, Line({0, 90}, {9, 90})};

    const int piercesBefore = TotalPierceNum;
    // Goes by the drawn start and overlooks joints, while CheckFastPierceNew below heeds them and
    // clears the flag where there is no cut.
    EXPECT_EQ(CheckFastPierce(shapes), each.IsOnCurve) << each.Name;
    // One of the three shapes is marked fast, which leaves two ordinary pierces. The counter runs
    // on between calls, hence the difference.
    EXPECT_EQ(TotalPierceNum - piercesBefore, 2);
    CheckFastPierceNew(shapes);
    EXPECT_EQ(curve->GetFastPierce(), each.IsOnCut) << each.Name;
  }
}

}  // namespace
}  // namespace dravik::commonline
