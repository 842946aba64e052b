/*
 * Runs the commands AutoCurveStop, ClearMicon and ExplodeMicon on small drawings and compares what
 * they leave on the curves. Joints and stop points share one list per curve, GetMiconList, and
 * StartAt compares the points at which its entries begin. A pause at a lead-in is not in that
 * list: it is the IsBreak flag of the lead. RunWith hands a command its parameters, while Run
 * leaves it to its defaults. UndoAndRedoRestore ends in the state after the command, so a test can
 * go on from there with the next command or with a further Undo.
 */
#include "CAD/Dravik/leads/ClearMiconParam.h"
#include "CAD/Dravik/microjoints/stops/AutoCurveStopParam.h"
#include "host/kernel/ZorPolyBezier.h"
#include "tests/CAD/Dravik/microjoints/PickedJoints.h"

namespace dravik::microjoints::picked {
namespace {

using leads::TClearMiconParam;

constexpr TCADAutoCurveStopParam kRightAngles{.MaxAngle = kHalfPi};

// The joint starts in the middle of the bottom side, parameter 0.5 or point (50, 0), and is 2
// long. The point {50, 0} in the expectations below stands for it.
TCurvePtr SquareWithJoint() {
  const TCurvePtr square = Square();
  square->AddMicroConnect(0.5, 2);
  return square;
}

TEST(AutoCurveStop, StopsAtCornersAndOutlastsTheClearingOfJoints) {
  for (const TCurvePtr& square : {SquareWithJoint(), TCurvePtr(AsPolyBezier(*Square()))}) {
    // The cubic form is made from a plain square, so it has to get its joint here, while the first
    // square already has one.
    if (square->GetMiconList().empty()) square->AddMicroConnect(0.5, 2);
    TestDrawing drawing{square};
    drawing.RunWith("AutoCurveStop", kRightAngles);
    // The corner at (0, 0), where the contour begins, gets no stop, so four corners give three
    // stops next to the joint.
    EXPECT_TRUE(StartAt(square, {{50, 0}, {100, 0}, {100, 100}, {0, 100}}));
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
    drawing.Run("ClearMicon");
    EXPECT_TRUE(StartAt(square, {{100, 0}, {100, 100}, {0, 100}}));
    EXPECT_TRUE(drawing.UndoAndRedoRestore());

    // No corner is sharp enough by default, so the old stops only go; after that there is nothing to do.
    EXPECT_TRUE(drawing.Run("AutoCurveStop").Committed());
    EXPECT_TRUE(StartAt(square, {}));
    EXPECT_TRUE(drawing.Run("AutoCurveStop").Cancelled());
  }
}

// A parameter counts sides of 100, so the joint at 3.99 starts at (0, 1) and runs 2 across the
// seam, over the corner (0, 0). The one at 0.99 starts at (99, 0) and covers (100, 0). The joint
// at 2 only begins at the corner (100, 100), which does not count as covering it, so that corner
// keeps its stop.
TEST(AutoCurveStop, LeavesOutCornersUnderJointsAlsoAcrossTheSeam) {
  const auto square = Square();
  // With the path starting at (100, 50), the corner at the origin is no longer the start of the
  // cut, and only the joint over it can keep a stop away.
  square->SetPathStartParam(1.5);
  square->AddMicroConnect(3.99, 2);
  square->AddMicroConnect(0.99, 2);
  square->AddMicroConnect(2, 2);
  TestDrawing drawing{square};
  drawing.RunWith("AutoCurveStop", kRightAngles);
  EXPECT_TRUE(StartAt(square, {{100, 100}, {0, 100}}, TMiconKind::StopPoint));
}

TEST(AutoCurveStop, PausesOnlyAtLeadInsThatExist) {
  const TCurvePtr withLead = Circle({0, 0}, 10);
  const TCurvePtr without = Circle({50, 0}, 10);
  withLead->SetLeadIn(kLineLead);
  withLead->AddMicroConnect(0.3, 1, 0, kLineLead);
  withLead->AddMicroConnect(0.6, 1);
  TestDrawing drawing{withLead, without};
  // Even an angle limit of kPi puts no stop on a circle, which has no corners, so the flags on the
  // leads are all that may change.
  drawing.RunWith("AutoCurveStop", TCADAutoCurveStopParam{.LeadInStop = true, .MaxAngle = kPi});
  EXPECT_TRUE(withLead->GetLeadIn().IsBreak);
  EXPECT_TRUE(withLead->GetMiconList().at(0).LeadIn.IsBreak);
  EXPECT_FALSE(withLead->GetMiconList().at(1).LeadIn.IsBreak);
  EXPECT_FALSE(without->GetLeadIn().IsBreak);
  EXPECT_TRUE(StartAt(without, {}));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
  // The default parameters ask for no pause, and the command then takes an earlier one off again.
  drawing.Run("AutoCurveStop");
  EXPECT_FALSE(withLead->GetLeadIn().IsBreak);
}

// The three shapes added besides the pair are a part that refuses technology, a part with the fly
// scan flag and a remnant. None of them may be treated, or the first run would commit instead of
// cancelling.
TEST(AutoCurveStop, TreatsTheGroupsPathOnlyOnRequest) {
  TestDrawing drawing;
  const TSquarePair pair(drawing);
  drawing.Add(Part(Square()))->GetBlock()->SetAllowAddTech(TZorBlock::kRefusesTech);
  drawing.Add(Part(Square()))->GetBlock()->SetFlagBit(TZorBlock::kFlyScanBit, true);
  drawing.Add(Square())->SetIsRemnant(true);
  EXPECT_TRUE(drawing.RunWith("AutoCurveStop", kRightAngles).Cancelled());
  drawing.RunWith("AutoCurveStop", TCADAutoCurveStopParam{.MaxAngle = kHalfPi, .IsApplyCoedge = true});
  // The rim runs round both squares, 200 by 100, so the points (100, 0) and (100, 100) where they
  // meet are no corners of it.
  EXPECT_TRUE(StartAt(pair.Rim, {{200, 0}, {200, 100}, {0, 100}}));
  EXPECT_TRUE(StartAt(CurveOf(pair.Left), {}));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(AutoCurveStop, StopsThePartInEveryPlacementAndInItsBlock) {
  // One placement selected, or nothing: the block, the placement, one in another portion and one inside a placement
  // of an assembly all get the corners' stops.
  for (const bool isOneSelected : {true, false}) {
    const TInsertPtr first = Part(SquareWithJoint());
    const TBlockPtr block = first->GetBlock();
    TestDrawing drawing{first, block->NewInsert({200, 0})};
    const TInsertPtr assembly = Block({block->NewInsert({0, 0})})->NewInsert({0, 600});
    drawing.Add(assembly);
    drawing.Document().AddPortion(std::make_shared<TZorDocPortion>()).GetShapes().Add(block->NewInsert({0, 300}));
    const auto elsewhere = OfClass<TZorInsert>(drawing.Document().Portions().at(1)->GetShapes().All());
    // These curves are fetched before the command and read again after Undo and Redo, so the
    // change has to reach these very objects; replacing them by new curves would leave the old
    // counts here.
    const TCurveList copies{block->GetShapes().LiveCurves().at(0), CurveOf(first), CurveOf(elsewhere.at(0)),
                            assembly->GetLeafCurves().at(0)};

    if (isOneSelected) drawing.Select({first});
    drawing.RunWith("AutoCurveStop", kRightAngles);
    for (const TCurvePtr& copy : copies) {
      // One joint that was there before and three corner stops make 4; Undo goes back to the joint
      // alone.
      EXPECT_EQ(CountOf(copy->GetMiconList()), 4) << isOneSelected << copy->GetBoundBox().Min.ToString();
    }
    drawing.Undo();
    for (const TCurvePtr& copy : copies) EXPECT_EQ(CountOf(copy->GetMiconList()), 1);
    drawing.Redo();
    for (const TCurvePtr& copy : copies) EXPECT_EQ(CountOf(copy->GetMiconList()), 4);
  }
}

TEST(ClearMicon, EachKindLeavesTheRest) {
  // The square has a joint at (50, 0), a stop at (70, 0) and a pausing lead-in. Only the kind
  // StopPoint takes the pause away; All empties the list but leaves the lead-in pausing.
  const struct {
    TMiconKind Kind;
    TPoints Left;
    bool StillPauses;
  } cases[] = {
      {TMiconKind::All, {}, true}, {TMiconKind::Joint, {{70, 0}}, true}, {TMiconKind::StopPoint, {{50, 0}}, false}};
  for (const auto& c : cases) {
    const TCurvePtr square = SquareWithJoint();
    square->AddMicroConnect(0.7, 0, kStop);
    TZorLeadParam pausing = kLineLead;
    pausing.IsBreak = true;
    square->SetLeadIn(pausing);
    TestDrawing drawing{square};
    drawing.RunWith("ClearMicon", TClearMiconParam{.ClearType = c.Kind});
    EXPECT_TRUE(StartAt(square, c.Left));
    EXPECT_EQ(square->GetLeadIn().IsBreak, c.StillPauses);
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

// By the expected values, range 0 clears the whole first portion, 1 clears both portions, and 2
// clears the selected curve alone. The numbers 3 and 9 act as 2 does.
TEST(ClearMicon, KeepsToItsRange) {
  // Whether the joint is left on the selected curve, on another of the portion, and on one of a second portion.
  const std::pair<int, std::vector<bool>> cases[] = {{0, {false, false, true}},
                                                     {1, {false, false, false}},
                                                     {2, {false, true, true}},
                                                     {3, {false, true, true}},
                                                     {9, {false, true, true}}};
  for (const auto& [range, expected] : cases) {
    const TCurveList curves{SquareWithJoint(), SquareWithJoint(), SquareWithJoint()};
    TestDrawing drawing{curves[0], curves[1]};
    drawing.Document().AddPortion(std::make_shared<TZorDocPortion>()).GetShapes().Add(curves[2]);
    drawing.Select({curves[0]}).RunWith("ClearMicon", TClearMiconParam{static_cast<TCmdApplyRange>(range)});
    std::vector<bool> left;
    for (const TCurvePtr& curve : curves) left.push_back(!curve->GetMiconList().empty());
    EXPECT_EQ(left, expected) << range;
  }
}

// In a group the shared path loses its joint while the member's own curve keeps the one it has. A
// part that refuses technology and a bevelled curve are passed over as well.
TEST(ClearMicon, ClearsPartsAndGroupPathsButNotWhatRefuses) {
  TestDrawing drawing;
  const TSquarePair pair(drawing, Part(SquareWithJoint()));
  pair.Shared->AddMicroConnect(0.5, 2);
  const auto plain = drawing.Add(Part(SquareWithJoint()));
  const auto refusing = drawing.Add(Part(SquareWithJoint()));
  refusing->GetBlock()->SetAllowAddTech(TZorBlock::kRefusesTech);
  const auto bevelled = drawing.Add(Part(SquareWithJoint()));
  CurveOf(bevelled)->SetIsBeveLingShape(2);

  drawing.Run("ClearMicon");
  for (const TCurvePtr& cleared : {pair.Shared, CurveOf(plain)}) EXPECT_TRUE(StartAt(cleared, {}));
  for (const TInsertPtr& kept : {pair.Left, refusing, bevelled}) EXPECT_TRUE(StartAt(CurveOf(kept), {{50, 0}}));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(ClearMicon, ClearsThePartInEveryPlacementAndInItsBlock) {
  for (const TCmdApplyRange range : {TCmdApplyRange::Selection, TCmdApplyRange::CurrentPortion}) {
    const TInsertPtr first = Part(SquareWithJoint());
    const TBlockPtr block = first->GetBlock();
    TestDrawing drawing{first, block->NewInsert({200, 0}), block->NewInsert({400, 0})};
    drawing.Document().AddPortion(std::make_shared<TZorDocPortion>()).GetShapes().Add(block->NewInsert({0, 300}));
    const auto placements = OfClass<TZorInsert>(drawing.Shapes());
    const auto others = OfClass<TZorInsert>(drawing.Document().Portions().at(1)->GetShapes().All());
    const TInsertPtr assembly = Block({block->NewInsert({0, 0})})->NewInsert({0, 600});
    drawing.Document().Portions().at(1)->GetShapes().Add(assembly);
    // The list others was filled before the assembly was added, so its first entry is the plain
    // placement at (0, 300). Clearing one selected placement must still reach the block, the other
    // portion and the insert nested in the assembly.
    TCurveList joined{block->GetShapes().LiveCurves().at(0), CurveOf(others.at(0)), assembly->GetLeafCurves().at(0)};
    for (const TInsertPtr& placement : placements) joined.push_back(CurveOf(placement));

    drawing.Select({placements.at(1)}).RunWith("ClearMicon", TClearMiconParam{range});
    for (const TCurvePtr& curve : joined) EXPECT_TRUE(StartAt(curve, {})) << curve->GetBoundBox().Min.ToString();
    drawing.Undo();
    for (const TCurvePtr& curve : joined) EXPECT_EQ(curve->GetMiconList().size(), 1U);
    drawing.Redo();
    for (const TCurvePtr& curve : joined) EXPECT_TRUE(curve->GetMiconList().empty());
  }
}

TEST(ExplodeMicon, LeavesThePiecesBetweenTheJoints) {
  const auto square = Square();
  const auto plain = Circle({300, 0}, 10);
  for (const double middle : {0.5, 1.5, 2.5, 3.5}) square->AddMicroConnect(middle, 2);
  TestDrawing drawing{square, plain};
  EXPECT_TRUE(drawing.Select({plain}).Run("ExplodeMicon").Cancelled());

  drawing.SelectAll().Run("ExplodeMicon");
  TCurveList pieces = drawing.Curves();
  // The circle has no joint and stays as it is among the results, so it is taken out before the
  // pieces are measured.
  EXPECT_EQ(std::erase(pieces, plain), 1U);
  // Four joints of 2 are cut out of a perimeter of 400, which leaves 392.
  EXPECT_NEAR(TotalLength(pieces), 392, 1e-9);
  for (const TCurvePtr& piece : pieces) EXPECT_FALSE(piece->GetIsClosed());
  EXPECT_TRUE(drawing.UndoAndRedoRestore());

  // Undo brings the square and its joints back, so that the command can run a second time, now
  // started through the view's command manager.
  drawing.Undo().SelectAll();
  EXPECT_TRUE(drawing.View().CommandManager().ExecuteAction("ExplodeMicon"));
  EXPECT_TRUE(square->IsDeleted());
}

}  // namespace
}  // namespace dravik::microjoints::picked
