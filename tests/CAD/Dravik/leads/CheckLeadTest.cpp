/*
 * Runs the CheckLead command and its procedure on drawings where a lead may run into a
 * neighbouring contour. A check finds such leads, asks first for some callers, and then repairs
 * them within what LeadEditItems permits or marks them invalid; the tests read leads, marks and
 * messages back. The usual scene is a 50 by 50 square whose lead of 5 runs from (55, 25) to (50,
 * 25), with a neighbour 3 away. CADConfig is shared, so a test sets it before the run that depends
 * on it.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/leads/CheckLeadCmdParam.h"
#include "CAD/Dravik/leads/CheckLeadProcedure.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/VyNode.h"
#include "tests/CAD/Dravik/leads/LeadCheckFixtures.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::leads {
namespace {

using namespace test;

TEST(CheckLead, MarksWhenDeclinedAndShortensWhenConfirmed) {
  const TCurvePtr square = LedSquare();
  TestDrawing drawing{square, NeighbourAt(3)};
  drawing.ConfirmsDialogs = false;
  EXPECT_TRUE(drawing.Run("CheckLead").Said(Cadstrs::SLeadModifyFail));
  EXPECT_TRUE(square->GetLeadInInvalid());
  EXPECT_EQ(square->GetLeadIn().Length, 5);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());

  drawing.ConfirmsDialogs = true;
  // With position and angle fixed, length is all that may change; the repair below takes 1.5, half
  // of the gap.
  CADConfig().LeadEditItems.Movable = {.Position = false, .Angle = false};
  EXPECT_TRUE(drawing.Run("CheckLead").Said(Cadstrs::SLeadModifySuccess));
  EXPECT_FALSE(square->GetLeadInInvalid());
  EXPECT_NEAR(square->GetLeadIn().Length, 1.5, 1e-9);
  EXPECT_FALSE(drawing.View().IsProgressOpen());
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
  drawing.Undo();
  EXPECT_EQ(square->GetLeadIn().Length, 5);
}

TEST(CheckLead, LeavesASoundDrawingAloneAndClearsStaleMarks) {
  const TCurvePtr square = LedSquare();
  const TCurvePtr bare = NeighbourAt(10);
  TestDrawing drawing;
  EXPECT_TRUE(drawing.Run("CheckLead").Said(Cadstrs::SLeadCheckPassed));
  drawing.Add(square);
  drawing.Add(bare)->AddMicroConnect(0.5, 1);
  // This line and the next cross the square's lead, which reaches x = 55, but one is flagged and
  // the other removed, so neither may count as an obstacle.
  drawing.Add(Line({52, 0}, {52, 50}))->SetIsBeveLingShape(1);
  drawing.Add(Line({53, 0}, {53, 50}))->Remove();
  const std::string sound = drawing.Xml();

  // The marks are set after the XML was taken, so equal XML proves that the check cleared them.
  square->SetLeadInInvalid(true);
  bare->SetLeadInInvalid(true);
  bare->SetLeadOutInvalid(true);
  EXPECT_TRUE(drawing.Run("CheckLead").Said(Cadstrs::SLeadCheckPassed));
  EXPECT_EQ(drawing.Xml(), sound);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(CheckLead, TreatsEachPlacementWhereItLies) {
  const TBlockPtr block = Block({LedSquare()});
  const TInsertPtr left = block->NewInsert({0, 0});
  // Both inserts place the same block, but only the left one has another square in the way of its
  // lead, from x = 53 on.
  const TInsertPtr right = block->NewInsert({53, 0});
  TestDrawing drawing{left, Block({right})->NewInsert({0, 0})};
  CADConfig().LeadEditItems.Movable = {.Length = false, .Angle = false};
  EXPECT_TRUE(drawing.Run("CheckLead").Said(Cadstrs::SLeadModifySuccess));
  // The left lead moves to the middle of the bottom side while the right one stays at 53 + 55 =
  // 108, so the repair must not reach it through the shared block.
  EXPECT_TRUE(drawing.Curves()[0]->GetLeadInStart().Equals({25, -5}));
  EXPECT_TRUE(drawing.Curves()[1]->GetLeadInStart().Equals({108, 25}));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(CheckLead, StoresTurnedLeadsAsTheyWereTested) {
  for (const double kerf : {0.0, 0.1}) {
    const TCurvePtr square = LedSquare();
    square->SetCompensation({kerf, 0, TCompensationStyle::TowardScrap});
    // Parameter 1.8 is (50, 40) on the right side; after a joint of 1 the cut resumes at (50, 41),
    // where this second lead touches.
    square->AddMicroConnect(1.8, 1, 0, StraightLeadOf(5));
    TestDrawing drawing{square, NeighbourAt(3)};
    // A check from Edit marks without repairing, so the bad lead of the joint shows up here.
    EXPECT_TRUE(drawing.RunWith("CheckLead", TCheckLeadCmdParam{.FromType = TCheckFrom::Edit}).UndoAndRedoRestore());
    EXPECT_FALSE(square->ToolPath().GetMiconList().at(0).IsLeadValid);

    CADConfig().LeadEditItems.Movable = {.Position = false, .Length = false};
    EXPECT_TRUE(drawing.Run("CheckLead").Said(Cadstrs::SLeadModifySuccess));
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
    // The repaired lead runs at 100 degrees, 10 off the upward edge. Its free end is then about
    // 0.87 to the right of the contact, well inside the gap of 3.
    const TPoint2D toFreeEnd = -TPoint2D::Polar(5, DegToRad(100));
    const TZorMicroConnect joint = square->GetMiconList().at(0);
    EXPECT_TRUE(joint.IsLeadValid);
    EXPECT_TRUE(square->GetLeadInStart().Equals(TPoint2D{50 + kerf, 25} + toFreeEnd));
    EXPECT_TRUE(square->GetMicroLeadCurve(joint.LeadIn)->GetStartPoint().Equals(TPoint2D{50 + kerf, 41} + toFreeEnd));
    // A second check passes only if the leads as stored, kerf offset included, are as free as
    // those the repair tested.
    EXPECT_TRUE(drawing.Run("CheckLead").Said(Cadstrs::SLeadCheckPassed));
  }
}

TEST(CheckLead, ARepairKeepsWhatItDoesNotChange) {
  TZorLeadParam leadIn = StraightLeadOf(5);
  leadIn.OffsetPos = 0.25;
  TZorLeadParam leadOut = StraightLeadOf(1);
  leadOut.OffsetPos = -1;
  leadOut.KeepOffsetPos = true;
  leadOut.HasHole = true;
  leadOut.HoleRadius = 0.5;
  const TCurvePtr square = LedSquare(leadIn);
  square->SetLeadOut(leadOut);
  TestDrawing drawing{square, NeighbourAt(3)};
  // A lead-out rebuilt from the defaults would pick up this break, which the check of IsBreak
  // below would catch.
  CADConfig().LeadDefaults.LeadOutBreak = true;
  CADConfig().LeadEditItems.Movable = {.Position = false, .Angle = false};
  EXPECT_TRUE(drawing.Run("CheckLead").Said(Cadstrs::SLeadModifySuccess));
  EXPECT_NEAR(square->GetLeadIn().Length, 1.5, 1e-9);
  EXPECT_EQ(square->GetLeadIn().OffsetPos, 0.25);
  const TZorLeadParam kept = square->GetLeadOut();
  EXPECT_TRUE(kept.KeepOffsetPos);
  EXPECT_EQ(kept.OffsetPos, -1);
  EXPECT_FALSE(kept.IsBreak);
  EXPECT_TRUE(kept.HasHole);
  EXPECT_EQ(kept.HoleRadius, 0.5);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(CheckLead, AsksAndReportsAsItsCallerWants) {
  // The caller decides how the result is told: SetLeads reports success as a temporary message but
  // failure in a box, and Sort has a text of its own. Edit and DrawnLead do not ask, so Confirms
  // has no effect in their rows.
  const struct {
    TCheckFrom From;
    bool Confirms;
    std::string Events;
  } cases[] = {
      {TCheckFrom::CheckLead, true, "ask 0, box " + Cadstrs::SLeadModifySuccess},
      {TCheckFrom::SetLeads, true, "ask 0, status " + Cadstrs::SLeadModifySuccess},
      {TCheckFrom::SetLeads, false, "ask 0, box " + Cadstrs::SLeadModifyFail},
      {TCheckFrom::External, false, "ask 0, box " + Cadstrs::SLeadModifyFail},
      {TCheckFrom::Sort, false, "ask 0, box " + Cadstrs::SSortLeadModifyFail},
      {TCheckFrom::Edit, true, "status " + Cadstrs::SLeadModifyFail},
      {TCheckFrom::DrawnLead, true, "status " + Cadstrs::SLeadModifyFail},
  };
  for (const auto& row : cases) {
    TestDrawing drawing{LedSquare(), NeighbourAt(3)};
    std::string events;
    drawing.View().OnDialog = [&](const std::string&, const std::string& choice) {
      events += "ask " + choice + ", ";
      return row.Confirms ? 1 : 0;
    };
    drawing.View().OnTempMessage = [&](const std::string& text) { events += "status " + text; };
    AppSys().SetMessageSink([&](const std::string& text, TMessageKind) { events += "box " + text; });
    drawing.RunWith("CheckLead", TCheckLeadCmdParam{.FromType = row.From});
    EXPECT_EQ(events, row.Events);
  }
}

TEST(CheckLead, TellsTheRecordThatItWasStartedWith) {
  TestDrawing drawing;
  EXPECT_EQ(drawing.Run("CheckLead").Command().GetCmdParamToStr(), "");
  TCheckLeadCmdParam record{true, TCheckEnvironment::NestResult, TCheckFrom::Edit, 7};
  drawing.RunWith("CheckLead", record);
  // Clearing the record after the run shows that the command kept its own copy.
  record = {};
  EXPECT_EQ(drawing.Command().GetCmdParamToStr(), R"({"ApplyAll":true,"EnvironmentType":2,"FromType":3,"Pointer":7})");
}

TEST(CheckLead, ReadsThePathThatCutsACommonLineGroup) {
  // B's outline runs up along A's left side; what is left of A after B starts at B's corner.
  const TInsertPtr a = Part(Outline(Rectangle({20, 30}, {120, 50})));
  const TInsertPtr b = Part(Outline(Rectangle({0, 0}, {20, 50})));
  const TCurvePtr rest = Outline(Polyline({{20, 30}, {120, 30}, {120, 50}, {20, 50}}));
  const TCurvePtr sound = LedAt(CloneOf(b->GetBound()), {0, 25});
  TestDrawing drawing{a, b};
  drawing.Portion().GetTopNode().AddGroup({b, a}, {sound, rest});
  drawing.ConfirmsDialogs = false;
  for (const double degrees : {0.0, 135.0}) {
    // At 0 degrees the free end is (17, 30), within B; at 135 it is about (22.1, 27.9), below A
    // and to the right of B.
    rest->SetLeadIn({.Kind = TLeadKind::Line, .Angle = DegToRad(degrees), .Length = 3});
    drawing.Run("CheckLead");
    // From the left the lead comes out of B; from the lower right, out of the scrap.
    EXPECT_EQ(rest->GetLeadInInvalid(), degrees == 0) << degrees;
    EXPECT_FALSE(sound->GetLeadInInvalid());
  }
}

TEST(CheckLead, KeepsTheMarkOfAGroupPathPiercedWhereNoLeadHadRoom) {
  // What is left of A after B is pierced at B's corner, (20, 30), where its lead was left out and marked.
  const TInsertPtr a = Part(Outline(Rectangle({20, 30}, {120, 50})));
  const TInsertPtr b = Part(Outline(Rectangle({0, 0}, {20, 50})));
  const TCurvePtr rest = Outline(Polyline({{20, 30}, {120, 30}, {120, 50}, {20, 50}}));
  TestDrawing drawing{a, b};
  drawing.Portion().GetTopNode().AddGroup({b, a}, {LedAt(CloneOf(b->GetBound()), {0, 25}), rest});
  rest->SetLeadInInvalid(true);
  // The path has no lead that could be tested, so the mark itself is what makes the check fail.
  EXPECT_TRUE(drawing.Run("CheckLead").Said(Cadstrs::SLeadModifyFail));
  EXPECT_TRUE(rest->GetLeadInInvalid());
  EXPECT_TRUE(drawing.UndoAndRedoRestore());

  // Pierced on an earlier cut, it needs no lead; but after a joint at (120, 40) it had no room for one either.
  rest->SetFastPierce(true);
  EXPECT_TRUE(drawing.Run("CheckLead").Said(Cadstrs::SLeadCheckPassed));
  EXPECT_FALSE(rest->GetLeadInInvalid());
  rest->AddMicroConnect(rest->ParamAtPoint({120, 40}), 1);
  // This list is a copy, so the changed flag must be put back with AssignMiconList.
  TZorMiconList joints = rest->GetMiconList();
  joints.front().IsLeadValid = false;
  rest->AssignMiconList(joints);
  EXPECT_TRUE(drawing.Run("CheckLead").Said(Cadstrs::SLeadModifyFail));
  EXPECT_FALSE(rest->GetMiconList().front().IsLeadValid);
}

TEST(CheckLeadProcedure, KeepsPositionsWhenToldTo) {
  const TCurvePtr square = LedSquare();
  TestDrawing drawing{square, NeighbourAt(3)};
  // Movable leaves just the position free and InPlace just the length, so the result tells which
  // of the two was applied.
  CADConfig().LeadEditItems = {.Movable{.Length = false, .Angle = false}, .InPlace{.Position = false, .Angle = false}};
  auto param = TCheckLeadProcedureParam::For(drawing.View(), TCheckFrom::SetLeads);
  param.TryMaintainPos = true;
  TCheckLeadProcedureInDraw().ExecuteAction(param);
  EXPECT_TRUE(square->GetLeadInInvalid());
  // Keeping the position for one run must not be written into the shared configuration.
  EXPECT_TRUE(CADConfig().LeadEditItems.Movable.Position);

  param.AllowEditPos = false;
  TCheckLeadProcedureInDraw().ExecuteAction(param);
  // With position edits ruled out, the lead is shortened to 1.5 at the same contact.
  EXPECT_TRUE(square->GetLeadInStart().Equals({51.5, 25}));
}

TEST(CheckLeadProcedure, HasNothingToUndoBeforeItRan) {
  TCheckLeadProcedureInDraw check;
  EXPECT_NO_THROW(check.Undo());
  EXPECT_NO_THROW(check.Redo());
}

}  // namespace
}  // namespace dravik::leads
