/*
 * Checks joints and stop points placed by hand, first through the hit test alone and then through
 * the MicroConnect, MicroConnectClear and CurveBreak commands fed with moves, clicks and typed
 * text. A curve parameter holds the segment number before the point and the position on that
 * segment after it, so 0.3 on the 100 square is {30, 0}. Strokes reads the preview by pen colour:
 * yellow for a joint that fits, red for one that overlaps, blue for one that a click would delete.
 * A command restarts after a click, so chained clicks are separate edits. In the group tests an
 * edit has to reach both the part's own contour and the cutting path over it.
 */
#include "CAD/Dravik/DravikStrs.h"
#include "CAD/Dravik/microjoints/MicroParam.h"
#include "CAD/Dravik/microjoints/manual/CalcMicroOnCurve.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorPoint.h"
#include "host/view/ContourChooser.h"
#include "tests/CAD/Dravik/microjoints/PickedJoints.h"
#include "tests/kit/OfferedService.h"

namespace dravik::microjoints::picked {
namespace {

// Asks for a lead-in and a moved start at once, so that one click on a shared edge shows whether
// both are held back there.
constexpr TMicroParam kWithLeadAndStart{.FOptimizeStartPoint = true,
                                        .FAddLeadIn = true,
                                        .FAddLeadInType = 1,
                                        .FUserLeadInType = 1,
                                        .FUserLeadInLength = 3,
                                        .FUserLeadInAngle = kHalfPi};

// Reduces each stroke of that colour to the line from its first point to its last, which hides any
// bend at a corner. A matching stroke needs at least one segment.
std::vector<TLine2D> Strokes(TestDrawing& drawing, TColor color) {
  std::vector<TLine2D> chords;
  for (const auto& stroke : drawing.View().Canvas().Strokes()) {
    const auto points = stroke.Path.Segments();
    if (stroke.Pen.Color == color) chords.push_back({points.front().PointByParam(0), points.back().PointByParam(1)});
  }
  return chords;
}

// Direction counts: a chord drawn from the far end of the joint back to its start does not match.
bool IsChord(const TLine2D& chord, TPoint2D from, TPoint2D to) {
  return chord.StartPt.Equals(from) && chord.EndPt.Equals(to);
}

TEST(JointHitTest, FollowsTheTrueSpanOverVerticesAndTheSeam) {
  const TCurvePtr square = Square();
  // This joint runs from {98, 0} round the corner to {100, 2}, and the next from {0, 2} over the
  // seam to {2, 0}. A test that compared parameters within one segment would miss the picks at
  // {100, 1} and {1, 0}.
  square->AddMicroConnect(0.98, 4);
  square->AddMicroConnect(3.98, 4);
  square->AddMicroConnect(2.5, 1);
  square->AddMicroConnect(1.5, 0, kStop);
  const auto joint = TMiconKind::Joint;
  const auto stop = TMiconKind::StopPoint;
  const struct {
    TPoint2D Pick;
    // Joint mode passes over stop points, as {100, 49.5} shows, while stop mode finds joints as
    // well.
    TMiconKind Mode;
    // In joint mode without tolerance this is the length that a new joint would take up from the
    // pick: from {97, 0} a size of 2 reaches {99, 0} and so runs into the joint at 98. With
    // tolerance it is the reach past the end of a joint: {2.4, 0} is 0.4 beyond {2, 0} and hits at
    // 0.5, {2.6, 0} does not.
    double Size;
    bool UseTolerance;
    std::optional<double> Hit;
  } cases[] = {
      {{100, 1}, joint, 0.5, false, 0.98}, {{1, 0}, joint, 0.5, false, 3.98},    {{0, 1}, joint, 0.5, false, 3.98},
      {{2.4, 0}, joint, 0.5, false, {}},   {{2.4, 0}, joint, 0.5, true, 3.98},   {{2.6, 0}, joint, 0.5, true, {}},
      {{0, 2.4}, stop, 0.5, true, 3.98},   {{97, 0}, joint, 2, false, 0.98},     {{52, 100}, joint, 5, false, 2.5},
      {{100, 49.5}, joint, 2, true, {}},   {{100, 49.5}, stop, 0.75, true, 1.5}, {{100, 50}, stop, 0, false, 1.5},
      {{49.5, 100}, stop, 0, false, 2.5},  {{97, 0}, stop, 2, false, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TCalcMicroOnCurve(c.Mode).GetPtIsOnMicroConnectParam(c.Pick, *square, c.Size, c.UseTolerance), c.Hit)
        << c.Pick.ToString();
  }
}

// One pick on the first insert must act on all three. The local point {30, 0} lands on {300, 30}
// in the turned insert and on {470, 0} in the mirrored one, where the joint also runs the other
// way.
TEST(MicroConnect, PreviewsAddsAndDeletesOnEveryPlacement) {
  const TBlockPtr block = Block({Square()});
  const auto first = block->NewInsert({0, 0});
  const auto turned = block->NewInsert({300, 0}, kHalfPi);
  const auto mirrored = block->NewInsert({500, 0}, 0, -1, 1);
  TestDrawing drawing{first, turned, mirrored};

  drawing.Run("MicroConnect").Move({30, 0.2});
  const auto legal = Strokes(drawing, clYellow);
  ASSERT_EQ(legal.size(), 3U);
  EXPECT_TRUE(IsChord(legal[1], {300, 30}, {300, 32}));

  drawing.Click({30, 0});
  EXPECT_TRUE(StartAt(CurveOf(first), {{30, 0}}));
  EXPECT_TRUE(StartAt(CurveOf(turned), {{300, 30}}));
  EXPECT_TRUE(StartAt(CurveOf(mirrored), {{470, 0}}));
  EXPECT_EQ(CurveOf(turned)->GetMiconList()[0].Size, 2);
  // A joint of size 2 from 28.5 would end at 30.5, inside the one that starts at 30, so it is
  // refused. At 31 the pointer is on the joint itself and the preview turns to deletion.
  EXPECT_EQ(Strokes(drawing.Move({28.5, 0}), clRed).size(), 3U);
  const auto doomed = Strokes(drawing.Move({31, 0}), clBlue);
  ASSERT_EQ(doomed.size(), 3U);
  EXPECT_TRUE(IsChord(doomed[2], {470, 0}, {468, 0}));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());

  drawing.Run("MicroConnect").Click({31, 0});
  for (const TCurvePtr& curve : drawing.Curves()) EXPECT_TRUE(StartAt(curve, {}));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

// A joint from 30 to 32 would overlap the one at 31.5 on the picked insert and the one from 29 to
// 31 on the full insert. Only the reversed insert has room, so the refusal on the picked curve may
// not end the whole edit.
TEST(MicroConnect, AnOverlappingPickStillReachesThePlacementsWithRoom) {
  const TBlockPtr block = Block({Square()});
  const auto picked = block->NewInsert({0, 0});
  const auto reversed = block->NewInsert({200, 0});
  const auto full = block->NewInsert({400, 0});
  CurveOf(picked)->AddMicroConnect(0.315, 2);
  CurveOf(full)->AddMicroConnect(0.29, 2);
  CurveOf(reversed)->ReverseDir();
  TestDrawing drawing{picked, reversed, full};

  drawing.Run("MicroConnect").Click({30, 0});
  EXPECT_TRUE(StartAt(CurveOf(picked), {{31.5, 0}}));
  EXPECT_TRUE(StartAt(CurveOf(reversed), {{230, 0}}));
  EXPECT_TRUE(StartAt(CurveOf(full), {{429, 0}}));

  // The typed scope outlasts the restart.
  drawing.Type("1").Click({60, 0}).Click({70, 0});
  // The picked insert now has its joints at 31.5, 60 and 70, while the full one was out of scope
  // for both clicks and keeps its single joint.
  EXPECT_EQ(CurveOf(picked)->GetMiconList().size(), 3U);
  EXPECT_EQ(CurveOf(full)->GetMiconList().size(), 1U);
}

TEST(MicroConnect, PreviewsOnTheToolPath) {
  const auto square = Square();
  square->SetCompensation({.Size = 0.2, .Style = TCompensationStyle::TowardScrap});
  TestDrawing drawing{square};
  drawing.Run("MicroConnect").Move({30, 0.1});
  // The preview follows the compensated path 0.2 outside the outline, but the joint is stored on
  // the contour itself, at {30, 0}.
  EXPECT_TRUE(IsChord(Strokes(drawing, clYellow).at(0), {30, -0.2}, {32, -0.2}));
  drawing.Click({30, 0.1}).Move({31, 0});
  EXPECT_TRUE(StartAt(square, {{30, 0}}));
  EXPECT_TRUE(IsChord(Strokes(drawing, clBlue).at(0), {30, -0.2}, {32, -0.2}));
}

TEST(MicroConnect, TypedSettingsGiveALeadMoveTheStartAndOutlastTheRestart) {
  const auto square = Square();
  square->SetFastPierce(true);
  // It lies in the way of the first joint's lead.
  TestDrawing drawing{square, Outline(Rectangle({20, -20}, {40, -1}))};
  drawing.Run("MicroConnect");
  EXPECT_FALSE(drawing.View().CommandManager().UserCommand(R"({"MicroDis": 9})"));
  // The angle is typed in degrees and stored in radians, so 90 must arrive as kHalfPi.
  drawing.Type(R"({"SetPathStart": true, "SetLeadIn": true, "LeadInByUser": true, "MicroDis": 1,
                   "LeadInType": 1, "LeadInLength": 3, "LeadInAngle": 90})");
  drawing.Click({30, 0});
  // The start moves to the joint and the lead goes to the curve's own lead-in, which is flagged
  // invalid because of the outline below it. The fast pierce stays, unlike in the next test, where
  // the joint at the start has no lead.
  EXPECT_TRUE(square->GetPathStart().Equals({30, 0}));
  EXPECT_NEAR(square->GetLeadIn().Angle, kHalfPi, 1e-12);
  EXPECT_TRUE(square->GetLeadInInvalid());
  EXPECT_TRUE(square->GetFastPierce());

  // Nothing is typed again, so size 1 and length 3 can only come from the settings kept over the
  // restart.
  drawing.Click({100, 50});
  EXPECT_EQ(square->GetMiconList().at(1).Size, 1);
  EXPECT_EQ(square->GetMiconList().at(1).LeadIn.Length, 3);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(MicroConnect, AJointAtTheCutStartRulesOutAFastPierce) {
  const auto square = Square();
  square->SetFastPierce(true);
  TestDrawing drawing{square};
  drawing.Run("MicroConnect").Click({0, 0});
  EXPECT_FALSE(square->GetFastPierce());
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

// The twin has the same size as the picked square and follows the addition at the same relative
// place, while the narrower rectangle does not. The second click falls inside the new joint and
// deletes it on the picked curve alone.
TEST(MicroConnect, SimilarCurvesFollowAnAdditionButNoDeletion) {
  const TCurvePtr picked = Square();
  const TCurvePtr twin = Rectangle({200, 0}, {300, 100});
  const TCurvePtr other = Rectangle({400, 0}, {450, 100});
  TestDrawing drawing{picked, twin, other};
  CADConfig().SetBoolean("MicroConApplyToSimilar", true);
  drawing.Run("MicroConnect").Click({30, 0}).Click({31, 0});
  EXPECT_TRUE(StartAt(picked, {}));
  EXPECT_TRUE(StartAt(twin, {{230, 0}}));
  EXPECT_TRUE(StartAt(other, {}));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(MicroConnect, RefusesWhatIsNotCutAndEndsOnRequest) {
  const auto marked = Square();
  marked->SetChannelPort(kMarkPort);
  const auto open = Line({0, 200}, {50, 200});
  TestDrawing drawing{marked, open, std::make_shared<TZorPoint>(TPoint2D{200, 0})};
  const std::string before = drawing.Xml();
  // These are a marked curve, the very end of an open line, where no length is left for a joint,
  // and an empty spot. All three are passed over without a message.
  drawing.Run("MicroConnect").Click({30, 0}).Click({50, 200}).Click({50, 50});
  EXPECT_TRUE(drawing.Messages().empty());
  EXPECT_TRUE(drawing.Click({200, 0}).Said(Cadstrs::SCmdNotSupportText));
  EXPECT_EQ(drawing.Command().State(), TCmdState::Running);
  EXPECT_TRUE(drawing.RightClick({20, 200}).Cancelled());
  EXPECT_TRUE(drawing.Run("MicroConnect").Confirm().Cancelled());
  // With this setting a left click on the open line ends the command, even at a spot with room for
  // a joint.
  CADConfig().SetBoolean("CancleMicroCon", true);
  EXPECT_TRUE(drawing.Run("MicroConnect").Click({20, 200}).Cancelled());
  EXPECT_EQ(drawing.Xml(), before);
}

TEST(MicroConnectClear, OnlyDeletesAndAlwaysCommits) {
  const auto square = Square();
  square->AddMicroConnect(0.3, 2);
  square->AddMicroConnect(0.6, 0, kStop);
  TestDrawing drawing{square};
  // The stop point at 60 is not a target here, 32.6 still catches the joint ending at 32, and 80
  // hits nothing. All three clicks count as undo steps, including the two that change nothing.
  drawing.Run("MicroConnectClear").Click({60, 0}).Click({32.6, 0}).Click({80, 0});
  EXPECT_TRUE(StartAt(square, {{60, 0}}));
  EXPECT_EQ(drawing.View().CommandManager().UndoCount(), 3);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(CurveBreak, PlacesStopsAndPausesAtTheCutStart) {
  const auto square = Square();
  square->AddMicroConnect(0.3, 2);
  TestDrawing drawing{square};
  // The pick on the joint and the second pick at 60 add nothing, so a repeated click neither
  // duplicates nor removes a stop. At the cut start the pause goes into the lead-in and not into
  // the list.
  drawing.Run("CurveBreak").Click({31, 0}).Click({60, 0}).Click({60, 0}).Click({70, 0}).Click({0, 0});
  EXPECT_TRUE(StartAt(square, {{30, 0}, {60, 0}, {70, 0}}));
  EXPECT_TRUE(square->GetLeadIn().IsBreak);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());

  // Shift turns the click into a deletion of stops and of the pause at the start; the joint at 30
  // is left alone.
  drawing.Run("CurveBreak").Click({60.5, 0}, kShift).Click({0, 0}, kShift).Click({31, 0}, kShift);
  EXPECT_TRUE(StartAt(square, {{30, 0}, {70, 0}}));
  EXPECT_FALSE(square->GetLeadIn().IsBreak);
}

TEST(MicroConnectInGroup, EditsThePathAndKeepsLeadsOffTheSharedEdge) {
  TestDrawing drawing;
  const TSquarePair pair(drawing);
  drawing.RunWith("MicroConnect", kWithLeadAndStart).Click({100, 40}).Click({150, 0});
  ASSERT_TRUE(StartAt(pair.Shared, {{100, 40}}));
  ASSERT_TRUE(StartAt(pair.Rim, {{150, 0}}));
  // A joint on the shared edge gets no lead, while the one on the rim gets its line lead and
  // becomes the start of the path.
  EXPECT_EQ(pair.Shared->GetMiconList()[0].LeadIn.Kind, TLeadKind::None);
  EXPECT_EQ(pair.Rim->GetMiconList()[0].LeadIn.Kind, TLeadKind::Line);
  EXPECT_TRUE(pair.Rim->GetPathStart().Equals({150, 0}));
  EXPECT_TRUE(StartAt(CurveOf(pair.Left), {{100, 40}}));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());

  drawing.Run("MicroConnect").Click({100, 41});
  EXPECT_TRUE(StartAt(pair.Shared, {}));
  EXPECT_TRUE(StartAt(CurveOf(pair.Left), {}));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(MicroConnectInGroup, KeepsThePartsOwnStartOffTheSharedEdge) {
  TestDrawing drawing;
  const TSquarePair pair(drawing);
  const TCurvePtr own = CurveOf(pair.Left);
  // The part starts away from the shared edge with a lead of its own. The joint at {100, 40} must
  // be added to it without pulling that start onto the edge.
  own->SetPathStart({50, 0});
  own->SetLeadIn(kLineLead);
  drawing.RunWith("MicroConnect", kWithLeadAndStart).Click({100, 40});
  ASSERT_TRUE(StartAt(own, {{100, 40}}));
  EXPECT_TRUE(own->GetPathStart().Equals({50, 0})) << own->GetPathStart().ToString();
}

TEST(MicroConnectInGroup, TheChosenPartDecidesAndNoChoiceChangesNothing) {
  const OfferedService<IContourChooser> chooser(std::make_shared<TContourChooser>());
  TestDrawing drawing;
  const TSquarePair pair(drawing);
  std::vector<std::string> prompts;
  drawing.View().OnDialog = [&](const std::string&, const std::string& prompt) {
    prompts.push_back(prompt);
    // Only the second question is answered with 1, which puts the joint on the right part. Both
    // questions about the deletion get 0, so no part is chosen and the joint stays.
    return prompts.size() == 2 ? 1 : 0;
  };
  drawing.Run("MicroConnect").Click({100, 40});
  EXPECT_TRUE(StartAt(CurveOf(pair.Left), {}));
  EXPECT_TRUE(StartAt(CurveOf(pair.Right), {{100, 40}}));

  drawing.Click({100, 41});
  EXPECT_EQ(prompts, (std::vector<std::string>{"", "", DravikStrs::SSelectPartToDel, DravikStrs::SSelectPartToDel}));
  EXPECT_TRUE(StartAt(pair.Shared, {{100, 40}}));
}

// The chosen square is one of two inserts of a block, so its joint at {100, 40} must also appear
// on the far insert, shifted by 500.
TEST(MicroConnect, AChosenPartOutsideAGroupTakesItsBatchAlong) {
  const OfferedService<IContourChooser> chooser(std::make_shared<TContourChooser>());
  const TBlockPtr block = Block({Square()});
  const auto far = block->NewInsert({500, 0});
  TestDrawing drawing{block->NewInsert({0, 0}), Part(Outline(Rectangle({100, 0}, {150, 100}))), far};
  drawing.Run("MicroConnect").Click({100, 40});
  EXPECT_TRUE(StartAt(CurveOf(far), {{600, 40}}));
}

TEST(MicroConnectInGroup, PlacementsThatMeetInOnePointGiveThePathOneJoint) {
  TestDrawing drawing;
  const TBlockPtr block = Block({Square()});
  // The second insert is turned by half a circle about the centre of the pair. The local point
  // {100, 50} falls on the same spot in both, so the path may take it only once, whereas {30, 0}
  // also lands on {170, 100} and gives the rim two joints.
  const TSquarePair pair(drawing, block->NewInsert({0, 0}), block->NewInsert({200, 100}, kPi));
  drawing.Run("MicroConnect").Click({100, 50}).Click({30, 0});
  EXPECT_TRUE(StartAt(pair.Shared, {{100, 50}}));
  EXPECT_TRUE(StartAt(pair.Rim, {{30, 0}, {170, 100}}));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

// A joint of 450 does not fit on the square's 400 but does on the rim's 600, so a refusal by the
// part may not cancel the edit of the path.
TEST(MicroConnectInGroup, CommitsWhenOnlyThePathTakesTheJoint) {
  TestDrawing drawing;
  const TSquarePair pair(drawing);
  // Longer than the part's own contour.
  EXPECT_TRUE(drawing.RunWith("MicroConnect", TMicroParam{.FMiconSize = 450}).Click({30, 0}).Committed());
  EXPECT_TRUE(StartAt(pair.Rim, {{30, 0}}));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

// With the start at {30, 0} only the path begins there and not the part's contour, so the pause
// has to be decided by the path.
TEST(CurveBreakInGroup, PausesAtTheStartOfThePath) {
  // The part's own contour starts at the first point too.
  for (const TPoint2D start : {TPoint2D{0, 0}, {30, 0}}) {
    TestDrawing drawing;
    const TSquarePair pair(drawing);
    pair.Rim->SetPathStart(start);
    drawing.Run("CurveBreak").Click(start);
    EXPECT_TRUE(pair.Rim->GetLeadIn().IsBreak);
    EXPECT_TRUE(StartAt(pair.Rim, {}));
    drawing.Click(start, kShift);
    EXPECT_FALSE(pair.Rim->GetLeadIn().IsBreak);
  }
}

}  // namespace
}  // namespace dravik::microjoints::picked
