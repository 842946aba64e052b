/*
 * Checks the command that puts joints on long edges: first on single contours, where length,
 * amount, distance and end margins decide, then on edges that two parts of a group share.
 * TRunWith-style parameters aside, the group tests need two things that the fixture sets up: a
 * registered ICalcCoedge service and commands that override GetCommonPart to say which shapes of a
 * group are treated. Joints on a shared edge must appear on both parts at the same place.
 */
#include "CAD/Dravik/microjoints/longedges/LongSizeMicroConnectCmd.h"
#include "host/app/AppSystem.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/nesting/CalcCoedge.h"
#include "host/view/CommandRegistry.h"
#include "tests/CAD/Dravik/microjoints/PickedJoints.h"

namespace dravik::microjoints {
namespace {

using namespace picked;
using enum TAutoMiconType;
using enum TMicroInLongLineParam::TApplyShape;

constexpr auto kCommand = "LongSizeMicroConnect";
constexpr TPoint2D kAnyLength{1, 99999};

TEST(LongEdges, JointsTheLongSidesAndReplacesItsOwnJoints) {
  TestDrawing drawing{Part(Outline(Rectangle(1200, 400)))};
  const TCurvePtr outline = drawing.Curves()[0];
  outline->AddMicroConnect(0.5, 0, kStop);
  // Two joints part a side of 1200 into thirds, at 400 and 800. The sides of 400 are too short,
  // and the stop at (600, 0) is no joint of the command and stays. The second run must replace its
  // own joints, not double them.
  TMicroInLongLineParam param{.Amount = 2};
  for (int run = 0; run < 2; ++run) {
    drawing.RunWith(kCommand, param);
    EXPECT_TRUE(StartAt(outline, {{400, 0}, {600, 0}, {800, 0}, {800, 400}, {400, 400}}));
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
  // Existing joints are kept this time, so one more in the middle of each long side makes 5 + 2 =
  // 7. The path start moves to the joint at 400, which is 2 long, hence the tolerance.
  param = {.OptimizeStartPoint = true, .IsIngoreOriMicroConnect = false};
  drawing.RunWith(kCommand, param);
  EXPECT_EQ(outline->GetMiconList().size(), 7U);
  EXPECT_NEAR(outline->GetPathStart().X, 400, 2.001);
  EXPECT_TRUE(drawing.Run(kCommand).Cancelled());
}

// An amount of n parts the edge into n + 1 equal pieces: 3 on 400 gives 100, 200 and 300. A margin
// of 150 holds them between 150 and 250, and one of 301 on 600 leaves no room. By distance, joints
// follow from the start or the margin, and none is put on the end: 200 on 600 gives 200 and 400.
// Amounts or distances that would crowd the edge give no joints at all.
TEST(LongEdges, SpacesTheJointsOfAnEdge) {
  struct TCase {
    double Length;
    TMicroInLongLineParam Param;
    std::vector<double> Starts;
  };
  const TCase cases[] = {
      {500, {}, {250}},
      {499.99, {}, {}},
      {400, {.Amount = 3, .FLengthSize = kAnyLength}, {100, 200, 300}},
      {400, {.Amount = 3, .FLengthSize = kAnyLength, .FAvoidPoints = 150}, {150, 200, 250}},
      {600, {.FAvoidPoints = 301}, {}},
      {600, {.Amount = 300}, {}},
      {600, {.Amount = 2'000'000'000, .FMiconSize = 0}, {}},
      {600, {.Amount = 200'000'000, .FMiconSize = 2e-6}, {}},
      {600, {.FApplyShape = Inner}, {}},
      {520, {.MiconType = abLength, .Distance = 250}, {250, 500}},
      {600, {.MiconType = abLength, .Distance = 200}, {200, 400}},
      {600, {.MiconType = abLength, .Distance = 100, .FAvoidPoints = 150}, {150, 250, 350, 450}},
      {600, {.MiconType = abLength, .Distance = 2}, {}},
  };
  for (const auto& [length, param, starts] : cases) {
    // The short second side of 0.5 stays below even the lower bound of kAnyLength, so only the
    // first edge can get joints.
    const TCurvePtr edges = Outline(Polyline({{0, 0}, {length, 0}, {length, 0.5}}));
    TestDrawing{edges}.RunWith(kCommand, param);
    TPoints expected;
    for (const double x : starts) expected.push_back({x, 0});
    EXPECT_TRUE(StartAt(edges, expected)) << RecordToText(param);
  }
}

TEST(LongEdges, TakesCurvedEdgesOnlyWhenAsked) {
  const TCurvePtr disc = Outline(Circle({0, 0}, 100));
  TestDrawing drawing{disc};
  drawing.RunWith(kCommand, TMicroInLongLineParam{});
  EXPECT_TRUE(StartAt(disc, {}));
  disc->SetLeadIn(kLineLead);
  drawing.RunWith(kCommand, TMicroInLongLineParam{.IsAddLeadIn = true, .FIsDealWithLine = false});
  // The whole circle is one edge of about 628, and its middle lies opposite the start.
  ASSERT_TRUE(StartAt(disc, {{-100, 0}}));
  EXPECT_EQ(disc->GetMiconList()[0].LeadIn.Length, kLineLead.Length);
}

/// Treats the first member of a group, so that whatever the second gets is a twin.
struct TFirstMemberCmd : TLongSizeMicroConnectCmd {
  // The cast to a reference throws std::bad_cast for a node of another class, so this command
  // suits only drawings whose common parts are groups.
  TZorShapeList GetCommonPart(const TVyNode& node) const override {
    return {dynamic_cast<const TVyCoedgeNode&>(node).Members().front()};
  }
};

// Treats the group's own path in place of a member's contour.
struct TGroupPathCmd : TLongSizeMicroConnectCmd {
  TZorShapeList GetCommonPart(const TVyNode& node) const override { return node.GetShapes(); }
};

TPolylinePtr Closed(std::vector<TZorPolyPoint> points) {
  return Outline(std::make_shared<TZorLwPolyline>(std::move(points), true));
}

/// Holds the upper half of a disc of radius 10 about the origin.
TInsertPtr Socket() {
  // The second number of a point is the bulge, the tangent of a quarter of the arc's angle: -1 is
  // a half circle run clockwise, here from (-10, 0) over (0, 10) to (10, 0).
  return Part(Closed({{{-10, 0}, -1}, {{10, 0}}, {{20, 0}}, {{20, 20}}, {{-20, 20}}, {{-20, 0}}}));
}

// The service is registered for the time of one test and taken away again in the destructor. The
// parameters allow curved edges and nearly any length, but only shared pieces.
class SharedEdges : public testing::Test {
 protected:
  SharedEdges() {
    AppSys().RegisterService<ICalcCoedge>(std::make_shared<TCalcCoedge>());
    CommandRegistry().RegisterCommand<TFirstMemberCmd>("Hosted");
    CommandRegistry().RegisterCommand<TGroupPathCmd>("HostedPath");
  }
  ~SharedEdges() override { AppSys().RegisterService<ICalcCoedge>(nullptr); }

  TestDrawing FDrawing;
  TMicroInLongLineParam FParam{.IsAddLeadIn = true,
                               .FLengthSize = kAnyLength,
                               .FApplyShape = All,
                               .FIsDealWithLine = false,
                               .FOnlyCoedge = true};
};

TEST_F(SharedEdges, JointsOnlyTheSharedPieceAndKeepsTwinsInStep) {
  // The squares share x = 100 from 20 to 60, so a single joint goes to 40. The joint at (100, 80)
  // is on the left part but outside the shared piece, and it survives both runs.
  const TSquarePair pair(FDrawing, Part(Square()), Part(Outline(Rectangle({100, 20}, {200, 60}))));
  const TCurvePtr left = CurveOf(pair.Left);
  left->SetLeadIn(kLineLead);
  left->AddMicroConnect(1.8, 2);
  EXPECT_TRUE(FDrawing.RunWith(kCommand, FParam).Cancelled());

  FDrawing.RunWith("Hosted", FParam);
  ASSERT_TRUE(StartAt(left, {{100, 40}, {100, 80}}));
  // No lead-in is added on a shared edge, although the parameter asks for one and the contour has
  // one.
  EXPECT_EQ(left->GetMiconList()[0].LeadIn.Kind, TLeadKind::None);
  EXPECT_TRUE(StartAt(CurveOf(pair.Right), {{100, 40}}));

  // Distances count from the start of the shared piece, not of the side: 20 + 15 = 35, then 50,
  // while 65 would be past its end at 60.
  FParam = {.MiconType = abLength, .Distance = 15, .FLengthSize = kAnyLength, .FOnlyCoedge = true};
  FDrawing.RunWith("Hosted", FParam);
  EXPECT_TRUE(StartAt(left, {{100, 35}, {100, 50}, {100, 80}}));
  EXPECT_TRUE(StartAt(CurveOf(pair.Right), {{100, 35}, {100, 50}}));
  EXPECT_TRUE(FDrawing.UndoAndRedoRestore());
}

TEST_F(SharedEdges, FindsTheRightHalfOfARoundContourOnce) {
  // The shared half is the disc's first or its last segment.
  for (const TCurvePtr& disc :
       TCurveList{Closed({{{10, 0}, 1}, {{-10, 0}, 1}}), Closed({{{-10, 0}, 1}, {{10, 0}, 1}})}) {
    TestDrawing drawing;
    const TSquarePair pair(drawing, Part(disc), Socket());
    // With old joints kept, a half that was found twice would not have its first joint replaced by
    // the second.
    FParam.IsIngoreOriMicroConnect = false;
    drawing.RunWith("Hosted", FParam);
    EXPECT_TRUE(StartAt(CurveOf(pair.Left), {{0, 10}}));
    EXPECT_TRUE(StartAt(CurveOf(pair.Right), {{0, 10}}));
  }
}

TEST_F(SharedEdges, JointsASharedArcOnceOnAnyFormOfPath) {
  // The bulge of a quarter circle. In the first path the seam lies at (0, 10), the very middle of
  // the shared arc, so the two quarters have to be taken as one edge.
  const double quarter = std::tan(kPi / 8);
  const TCurvePtr disc = Closed({{{10, 0}, 1}, {{-10, 0}, 1}});
  const std::pair<const char*, TCurvePtr> paths[] = {
      {"across the seam", Closed({{{0, 10}, quarter}, {{-10, 0}, 1}, {{10, 0}, quarter}})},
      {"with gaps at its ends", disc->Sub(0.05, 0.95)},
      {"as cubics", AsPolyBezier(*disc)},
  };
  FParam.IsIngoreOriMicroConnect = false;
  for (const auto& [form, path] : paths) {
    TestDrawing drawing;
    // The part gets a clone, because the same disc is needed for each of the three drawings.
    drawing.Portion().GetTopNode().AddGroup({drawing.Add(Part(CloneOf(*disc))), drawing.Add(Socket())}, {path});
    drawing.RunWith("HostedPath", FParam);
    EXPECT_TRUE(StartAt(path, {{0, 10}})) << form;
  }
}

TEST_F(SharedEdges, KeepThePathStartOffThem) {
  FDrawing.Add(Part(Square()));
  FDrawing.Add(Part(Outline(Rectangle({100, 0}, {200, 100}))));
  const TCurvePtr left = Outline(Rectangle(100, 100));
  left->SetPathStart({50, 0});
  left->SetLeadIn(kLineLead);
  FDrawing.Portion().GetTopNode().AddGroup(FDrawing.Shapes(), {left, Polyline({{100, 0}, {200, 0}, {200, 100}})});
  FParam.OptimizeStartPoint = true;
  // The lead check that follows would repair what it can.
  FDrawing.ConfirmsDialogs = false;
  FDrawing.RunWith("HostedPath", FParam);
  // Without joints the path start would have no reason to move, and the check below would prove
  // nothing.
  ASSERT_FALSE(left->GetMiconList().empty());
  EXPECT_TRUE(left->GetPathStart().Equals({50, 0})) << left->GetPathStart().ToString();
}

TEST_F(SharedEdges, JointsADiscInItsHole) {
  const TSquarePair pair(FDrawing, Part(Outline(Circle({50, 50}, 10))), Part(Square(), {Circle({50, 50}, 10)}));
  FDrawing.RunWith("Hosted", FParam);
  EXPECT_TRUE(StartAt(CurveOf(pair.Left), {{40, 50}}));
  // The first leaf is the hole, not the square around it, which does not pass through (40, 50).
  EXPECT_TRUE(StartAt(pair.Right->GetLeafCurves().front(), {{40, 50}}));
}

}  // namespace
}  // namespace dravik::microjoints
