/*
 * Checks the command that places micro joints on contours by rule, and the helper that moves a
 * cut's start onto a joint. A test builds a drawing, runs the command with a parameter set and
 * reads back where the joints begin along each curve. The first group of tests treats single
 * contours: spacing, corners, short segments, size classes and what is left out. The second puts
 * parts into a group whose cutting path is made of other curves, so joints worked out on the part
 * outlines must be carried over to that path.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/microjoints/AutoMicroConnectParams.h"
#include "CAD/Dravik/microjoints/StartAtJoint.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/VyCoedgeNode.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::microjoints {
namespace {

using namespace test;
using TPlaces = std::vector<double>;

constexpr auto kCommand = "NewAutoMicroConnect";
constexpr TZorLeadParam kShortLead{
    .Kind = TLeadKind::Line, .Angle = kHalfPi, .Length = 3, .Contact{}, .Vector{}, .Normal{}};

TPolylinePtr Square(double x = 0) { return Outline(Rectangle({x, 0}, {x + 100, 100})); }

// A single class with default size limits takes every curve, so the rule alone decides the result.
TAutoMicroConnectParams ForAllSizes(const TAutoMicroConnectParam& rule) {
  TAutoMicroConnectParams params;
  params.FAutoMicroConnectParam.Classes = {{{}, rule}};
  return params;
}

/// How far along the curve each joint starts, to a thousandth.
TPlaces JointPlaces(const TZorCurve& curve) {
  TPlaces places;
  for (const TZorMicroConnect& entry : curve.GetMiconList()) {
    // Stop points are kept in the same list as joints but are not joints here, so they are left
    // out.
    if (!entry.IsStopPoint()) places.push_back(RoundTo(curve.LengthAtParam(entry.StartParam), -3));
  }
  return places;
}

TEST(AutoMicroConnect, PutsFourJointsOnTheSideMiddlesOfASquare) {
  TestDrawing drawing{Square()};
  drawing.RunWith(kCommand, ForAllSizes({.Amount = 4}));
  // The spacing is 400 / 4 = 100, and on a closed curve the first joint lies half a spacing after
  // the start.
  EXPECT_EQ(JointPlaces(drawing.OnlyCurve()), (TPlaces{50, 150, 250, 350}));
  // Each joint leaves a gap of 2, so 400 - 4 * 2 = 392 remains to be cut.
  EXPECT_NEAR(TotalLength(drawing.OnlyCurve().ExplodeMicroConnects()), 392, 1e-9);
  EXPECT_TRUE(drawing.Said(Cadstrs::SLeadCheckPassed));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(AutoMicroConnect, SpreadsJointsByTheRule) {
  const auto byLength = [](double distance, TAvoidSmallLineParam smallLine = {}) {
    return TAutoMicroConnectParam{
        .MiconType = TAutoMiconType::abLength, .Distance = distance, .AvoidSmallLineParam = smallLine};
  };
  // Segments shorter than 50 get no joints, and their length is left out when the joints are
  // spread.
  const auto onLongSides = [](int amount) {
    return TAutoMicroConnectParam{.Amount = amount, .AvoidSmallLineParam{true, 50}};
  };
  const auto offCorners = [](int amount, double clearance, double degrees) {
    return TAutoMicroConnectParam{.Amount = amount, .AvoidCornerParam{true, clearance, degrees}};
  };
  // The sides are 100, 100, 100, 90 and 10, so 390 counts and three joints lie 130 apart, the
  // first 65 after the start. Starting at parameter 2, length 200, the first is at 265. The others
  // pass the short side and the end of the curve and land at 405 - 400 = 5 and at 135. A start of
  // 4.5 lies in the middle of the short side.
  const auto notchedFrom = [](double start) {
    const auto curve = Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 10}});
    curve->SetPathStartParam(start);
    return curve;
  };
  // Leaving out the riser of 10 gives 200 / 4 = 50 between joints. The second would fall on the
  // riser and begins after it, at 110, and the third is at 160.
  const auto step = [] { return Polyline({{0, 0}, {100, 0}, {100, 10}, {200, 10}}); };
  const struct {
    const char* Name;
    TCurvePtr Curve;
    // With a clearance of 30 and a joint of 2, a place near the end of a side moves back to 100 -
    // 30 - 2 = 68, so that the joint's far end keeps the clearance. With 45, the two places on a
    // side, 45 and 53, are too close together and one is dropped.
    TAutoMicroConnectParam Rule;
    TPlaces Expected;
    // Set when the joints do not fit, as with 200 joints 2 apart and 2 long, or when the distance
    // is 0. An amount of 0, or a distance longer than the curve, just gives no joints.
    bool IsTooMuch = false;
  } cases[] = {
      {"open, by amount", Line({0, 0}, {100, 0}), {.Amount = 3}, {25, 50, 75}},
      {"closed, by length", Rectangle(25, 25), byLength(30), {30, 60, 90}},
      {"none where the cut began", Rectangle(25, 25), byLength(50), {50}},
      {"shorter than the distance", Rectangle(25, 25), byLength(101), {}},
      {"no room", Square(), {.Amount = 200}, {}, true},
      {"no distance", Square(), byLength(0), {}, true},
      {"an absurd amount", Square(), {.Amount = 2'000'000'000, .Length = 0}, {}, true},
      {"no amount", Square(), {.Amount = 0}, {}},
      {"a negative size", Square(), {.Length = -2}, {200}},
      {"over a short segment", step(), onLongSides(3), {50, 110, 160}},
      {"round into the same stretch", notchedFrom(2), onLongSides(3), {5, 135, 265}},
      {"from a start on a short segment", notchedFrom(4.5), onLongSides(3), {65, 195, 325}},
      {"none at an open end", step(), byLength(200, {true, 50}), {}},
      {"clear of the corners already", Square(), offCorners(4, 20, 90), {50, 150, 250, 350}},
      {"wide corners do not count", Rectangle(30, 30), offCorners(4, 20, 89), {15, 45, 75, 105}},
      {"off a vertex of any angle", AsPolyBezier(*Square()), offCorners(2, 20, 30), {78, 278}},
      {"two at a corner part", Square(), offCorners(8, 30, 90), {30, 68, 130, 168, 230, 268, 330, 368}},
      {"crowded ones are dropped", Square(), offCorners(8, 45, 90), {53, 145, 245, 353}},
      {"open ends are no corners", Polyline({{0, 0}, {30, 0}}), offCorners(2, 20, 180), {10, 20}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TestDrawing drawing{Outline(c.Curve)};
    // The old joint must be gone afterwards, as no Expected list has it, while the stop point
    // placed next must stay.
    c.Curve->AddMicroConnect(0.01, 1);
    c.Curve->AddMicroConnect(0.02, 0, TZorMicroConnect::kStopPoint);
    TAutoMicroConnectParams params = ForAllSizes(c.Rule);
    // Several cases are open curves, which the command passes over unless told otherwise.
    params.FIsApplyUnclosed = true;
    drawing.RunWith(kCommand, params);
    EXPECT_EQ(JointPlaces(*c.Curve), c.Expected);
    EXPECT_TRUE(IsInclude(c.Curve->GetMiconList(), TMiconKind::StopPoint));
    EXPECT_EQ(drawing.Said(Cadstrs::SMiconToomuch), c.IsTooMuch);
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
    // Reading the drawing back in shows that the joints can be stored, also in the cases with a
    // size of 0 or below.
    EXPECT_NO_THROW(TestDrawing{drawing.Xml()});
  }
}

TEST(AutoMicroConnect, StartsTheCutAtAJointWithTheUsersLead) {
  TestDrawing drawing{Square()};
  TAutoMicroConnectParam rule{.Amount = 4, .OptimizeStartPoint = true, .IsAddLeadIn = true};
  rule.MicroConnectLeadParam = {
      .AddLeadInType = 1, .UserLeadInType = 1, .UserLeadInLength = 3, .UserLeadInAngle = kHalfPi};
  drawing.RunWith(kCommand, ForAllSizes(rule));
  // The cut now starts at the first joint, 50 along the bottom side, and the lead of 3 at a right
  // angle begins below it.
  EXPECT_TRUE(drawing.OnlyCurve().GetLeadInStart().Equals({50, -3}));
  EXPECT_EQ(drawing.OnlyCurve().GetMiconList().back().LeadIn.Length, 3);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());

  // An unknown lead type means no lead, not an error.
  rule.MicroConnectLeadParam.UserLeadInType = 9;
  EXPECT_EQ(rule.MicroConnectLeadParam.GetUserLeadIn().Kind, TLeadKind::None);
}

TEST(AutoMicroConnect, GivesEachCurveTheFirstClassThatTakesIt) {
  // The part is 50 wide and 200 high, so it fits the first class of 200 by 50 only with the axes
  // swapped, as set below. The long outline exceeds that class and falls to the second.
  const auto part = Part(Rectangle({0, 0}, {50, 200}), {Circle({25, 25}, 10)});
  const auto large = Outline(Rectangle({500, 0}, {200'500, 300}));
  const auto jointed = Square(100);
  jointed->AddMicroConnect(0.1, 1);
  TestDrawing drawing{part, large, jointed};
  drawing.Portion().Settings.IsAxisSwapped = true;
  const auto counts = [&] {
    std::vector<int> found;
    for (const TCurvePtr& curve : drawing.Curves()) found.push_back(CountOf(curve->GetMiconList()));
    return found;
  };

  TAutoMicroConnectParams params;
  params.FAutoMicroConnectParam.Classes = {{{{0, 0}, {200, 50}}, {.Amount = 2}}, {{}, {.Amount = 3}}};
  // The square that already has a joint keeps its one and gets no more.
  params.FAutoMicroConnectParam.FIsIngoreOriMicroConnect = false;
  params.FIsAddInnerMicroConnect = true;
  drawing.RunWith(kCommand, params);
  EXPECT_EQ(counts(), (std::vector{2, 2, 3, 1}));

  // With the outer pass off, only the first count changes. The single inner rule with its 5 joints
  // is used, and not the default class added beside it.
  params.FIsAddMicroConnect = false;
  params.FIsFillInOut = true;
  params.FInnerMicroConnectParam.Classes.emplace_back();
  params.FInnerMicroConnectParam.FOnlyOneMicroConnect = true;
  params.FInnerMicroConnectParam.FOnlyOneMicroParam.Amount = 5;
  drawing.RunWith(kCommand, params);
  EXPECT_EQ(counts(), (std::vector{5, 2, 3, 1}));
}

TEST(AutoMicroConnect, KeepsOldJointsButTakesAStopPointForNone) {
  // Any flag word with the stop-point bit is a stop point, as the kernel places and cuts it.
  const auto stoppedBy = [](int flags) {
    const auto square = Square();
    square->AddMicroConnect(0.5, 2, flags);
    return square;
  };
  TestDrawing drawing{stoppedBy(TZorMicroConnect::kStopPoint), stoppedBy(TZorMicroConnect::kStopPoint | 1),
                      stoppedBy(1), stoppedBy(0)};
  TAutoMicroConnectParams params = ForAllSizes({.Amount = 4});
  params.FAutoMicroConnectParam.FIsIngoreOriMicroConnect = false;
  drawing.RunWith(kCommand, params);
  std::vector<std::size_t> counts;
  for (const TCurvePtr& curve : drawing.Curves()) counts.push_back(JointPlaces(*curve).size());
  // Squares that had only a stop point get all four joints; the other two keep the one they had.
  EXPECT_EQ(counts, (std::vector<std::size_t>{4, 4, 1, 1}));
}

TEST(AutoMicroConnect, CancelsWithoutAParameterOrACurveToTreat) {
  // Each shape below is barred for a reason of its own, and the open line because open curves are
  // not applied by default.
  const auto marked = Square(), excluded = Square(), remnant = Square();
  marked->SetChannelPort(kMarkPort);
  excluded->SetIsTechExcluded(true);
  remnant->SetIsRemnant(true);
  const auto refusing = Part(Square()), flyCut = Part(Square());
  refusing->GetBlock()->SetAllowAddTech(TZorBlock::kRefusesTech);
  flyCut->GetBlock()->SetFlagBit(TZorBlock::kFlyScanBit, true);
  TestDrawing drawing{marked, excluded, remnant, refusing, flyCut, Outline(Line({0, 0}, {100, 0}))};
  EXPECT_TRUE(drawing.RunWith(kCommand, ForAllSizes({})).Cancelled());
  // Now there is a curve to treat, so the second cancel comes from the missing parameter alone.
  drawing.Add(Square());
  EXPECT_TRUE(drawing.Run(kCommand).Cancelled());
}

/// Two squares side by side, cut as their common line and the outline round both.
class AutoMicroConnectInGroup : public testing::Test {
 protected:
  // The members are ready when the body runs, even though they are declared below. The squares are
  // the parts of the group, and Shared and Around are the path that is really cut.
  AutoMicroConnectInGroup() { Drawing.Portion().GetTopNode().AddGroup({Left, Right}, {Shared, Around}); }

  TInsertPtr Left = Part(Square());
  TInsertPtr Right = Part(Square(100));
  TCurvePtr Shared = Line({100, 0}, {100, 100});
  TCurvePtr Around = Outline(Rectangle(200, 100));
  // Has to be declared after the two parts it is built from.
  TestDrawing Drawing{Left, Right};
};

TEST_F(AutoMicroConnectInGroup, CarriesTheJointsOverToThePath) {
  Around->AddMicroConnect(0.01, 1);
  Around->SetLeadIn(kShortLead);
  Shared->SetLeadIn(kShortLead);
  TAutoMicroConnectParams params = ForAllSizes({.Amount = 4, .IsAddLeadIn = true});
  Drawing.RunWith(kCommand, params);
  // Around runs 200, 100, 200, 100, so the six outer joints of both squares land on it. Its
  // earlier joint at the start is gone.
  EXPECT_EQ(JointPlaces(*Around), (TPlaces{50, 150, 250, 350, 450, 550}));
  // Both squares have a joint starting at the middle of the common edge, at (100, 50), so the
  // shared line gets two.
  EXPECT_EQ(JointPlaces(*Shared), (TPlaces{50, 50}));
  EXPECT_EQ(Around->GetMiconList().at(0).LeadIn.Length, 3);
  // A joint on a common line takes no lead, even if that line has a lead itself, because there is
  // a part on either side.
  EXPECT_EQ(Shared->GetMiconList().at(0).LeadIn.Kind, TLeadKind::None);
  EXPECT_TRUE(Drawing.UndoAndRedoRestore());

  params.FIsCommonLineOneTime = true;
  Drawing.RunWith(kCommand, params);
  EXPECT_EQ(JointPlaces(*Shared), TPlaces{50});
  // The left square gives up its joint at 150, the one on the common edge, and the right one keeps
  // all four.
  EXPECT_EQ(JointPlaces(*Left->GetBound()), (TPlaces{50, 250, 350}));
  EXPECT_EQ(Right->GetBound()->GetMiconList().size(), 4U);
  EXPECT_TRUE(Drawing.UndoAndRedoRestore());
}

TEST_F(AutoMicroConnectInGroup, StartsThePathWhereThePartStarts) {
  Right->GetBound()->SetLeadIn(kShortLead);
  Drawing.Select({Right}).RunWith(kCommand, ForAllSizes({.Amount = 4, .OptimizeStartPoint = true}));
  // Around has no lead of its own here. Both the start, at the first joint of the selected part,
  // and the lead come from the right square's outline.
  EXPECT_TRUE(Around->GetLeadInStart().Equals({150, -3}));
  EXPECT_TRUE(Drawing.UndoAndRedoRestore());
}

TEST_F(AutoMicroConnectInGroup, StartsOffTheSharedEdge) {
  // Of the joints, the one on the shared edge at (100, 60) is the nearest to the start.
  const TCurvePtr right = Right->GetBound();
  right->SetPathStart({110, 100});
  right->SetLeadIn(kShortLead);
  Drawing.Select({Right}).RunWith(kCommand, ForAllSizes({.Amount = 4, .OptimizeStartPoint = true}));
  // From (110, 100) the joints lie at (100, 60), (140, 0), (200, 40) and (160, 100). Without the
  // shared edge, the last is the nearest.
  EXPECT_TRUE(right->GetPathStart().Equals({160, 100})) << right->GetPathStart().ToString();
}

TEST_F(AutoMicroConnectInGroup, KeepsTheJointsOfUntreatedPartsEvenAtTheEndOfAnOpenPath) {
  TAutoMicroConnectParams params = ForAllSizes({.Amount = 4});
  params.FIsApplyCoedge = false;
  // Parameter 2 is the corner (100, 100) itself, and 1.999 lies 0.1 before it. In both cases a
  // joint of 2 would run past the end of the shared line, so it is moved back to 100 - 2 = 98.
  for (const double start : {2.0, 1.999}) {
    // Clears what the round before left, or the outline would carry joints of both rounds.
    Left->GetBound()->ClearMicroConnects(TMiconKind::All);
    Left->GetBound()->AddMicroConnect(start, 2);
    Drawing.RunWith(kCommand, params);
    EXPECT_EQ(JointPlaces(*Shared), TPlaces{98});
    EXPECT_EQ(Shared->GetMiconList().at(0).Size, 2);
    EXPECT_EQ(JointPlaces(*Around), TPlaces{});
  }
}

TEST_F(AutoMicroConnectInGroup, StartPassesOverJointsOnACommonLine) {
  const TCommonLines commonLines(Drawing.Shapes());
  const TCurvePtr curve = Right->GetBound();
  curve->AddMicroConnect(3.25, 2);
  curve->AddMicroConnect(3.75, 2);
  OptimizeStartPointWithMicroConnect(*curve, commonLines);
  // Both joints lie on the common side, so one of them has to serve. A joint off the common line,
  // such as the one at 1.5, is preferred as soon as there is one.
  EXPECT_EQ(curve->PathStartParam(), 3.75);
  curve->AddMicroConnect(1.5, 2);
  OptimizeStartPointWithMicroConnect(*curve, commonLines);
  EXPECT_EQ(curve->PathStartParam(), 1.5);
}

TEST(AutoMicroConnect, CarriesJointsOverFromBothSidesOfAnInexactCommonLine) {
  const TCurvePtr shared = Line({100, 0}, {100, 100});
  // The second part is 0.002 away from the line and only 60 high. Its joint on that side is at
  // height 30 and that of the square at 50, so both must be found within the tolerance.
  TestDrawing drawing{Part(Square()), Part(Outline(Rectangle({100.002, 0}, {160.002, 60})))};
  drawing.Portion().GetTopNode().AddGroup(drawing.Shapes(), {shared});
  drawing.RunWith(kCommand, ForAllSizes({.Amount = 4}));
  EXPECT_EQ(JointPlaces(*shared), (TPlaces{30, 50}));
}

TEST(AutoMicroConnect, EveryPassOfAnOverCutSparesAJoint) {
  // The path goes down the common edge, then 60 out along the bottom and back, and the other path
  // starts at 140. The stretch from 140 to 160 is therefore cut three times.
  const TCurvePtr overCut = Polyline({{100, 100}, {100, 0}, {160, 0}, {100, 0}});
  const TCurvePtr rest = Polyline({{140, 0}, {200, 0}, {200, 100}});
  TestDrawing drawing{Part(Square()), Part(Square(100))};
  drawing.Portion().GetTopNode().AddGroup(drawing.Shapes(), {overCut, rest});
  drawing.Select({drawing.Shapes().back()}).RunWith(kCommand, ForAllSizes({.Amount = 4}));
  // The joint from (150, 0) to (152, 0) is at 150 on the way out. On the way back it is entered at
  // its far end, 8 after the turn at 160, which gives 168.
  EXPECT_EQ(JointPlaces(*overCut), (TPlaces{50, 150, 168}));
  // The joint on the right side comes to 60 + 50 = 110, and the same bottom joint is at 10 from
  // the start at 140.
  EXPECT_EQ(JointPlaces(*rest), (TPlaces{110, 10}));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(AutoMicroConnect, FindsTheCommonLineBetweenCompensatedParts) {
  // The outlines are 1 apart, and each is cut 0.5 outside itself, so the cuts meet at x = 100.5,
  // where the shared line lies.
  const auto compensated = [](double x) {
    const auto outline = Square(x);
    outline->SetCompensation({.Size = 0.5, .Style = TCompensationStyle::Outward});
    return Part(outline);
  };
  const TCurvePtr shared = Line({100.5, -0.5}, {100.5, 100.5});
  TestDrawing drawing{compensated(0), compensated(101)};
  drawing.Portion().GetTopNode().AddGroup(drawing.Shapes(), {shared});
  TAutoMicroConnectParams params = ForAllSizes({.Amount = 4});
  params.FIsCommonLineOneTime = true;
  drawing.RunWith(kCommand, params);
  // The shared line starts at -0.5, so a joint at height 50 is 50.5 along it.
  EXPECT_EQ(JointPlaces(*shared), TPlaces{50.5});
}

}  // namespace
}  // namespace dravik::microjoints
