/*
 * Checks the command that places a joint wherever a line drawn with two clicks crosses a contour.
 * The tests draw across a prepared drawing and compare the points where joints start on each
 * curve, first for single contours and nested parts, then for groups in which parts share an edge.
 * Joints placed by a single click and the command that clears them are tested along with it,
 * because repeated passes over one stretch must gain and lose a joint together. The last test
 * calls the worker directly with given shared edges.
 */
#include "CAD/Dravik/microjoints/manual/DrawLineMicro.h"
#include "host/kernel/Cadstrs.h"
#include "tests/CAD/Dravik/microjoints/PickedJoints.h"

namespace dravik::microjoints::picked {
namespace {

// The line runs at height 50 from x = -10 to 310, so contours are crossed on both sides unless
// they reach beyond 310.
TestDrawing& DrawAcross(TestDrawing& drawing, const drawn::TMicroParam& param) {
  return drawing.RunWith("DrawLineMicro", param).Click({-10, 50}).Click({310, 50});
}

TEST(DrawLineMicro, JointsEveryAdmittedContourItCrosses) {
  // The outer contour gets joints in all three cases. With no switch set, holes and open lines get
  // them too; the closed switch admits the hole but not the open line.
  const struct {
    microjoints::TMicroParam Param;
    TPoints OnHole;
    TPoints OnOpenLine;
  } cases[] = {{{}, {{40, 50}, {60, 50}}, {{80, 50}}},
               {{.FApplyOutershape = true}, {}, {}},
               {{.FApplyClosedShape = true}, {{40, 50}, {60, 50}}, {}}};
  for (const auto& c : cases) {
    const TCurvePtr square = Square();
    const TCurvePtr hole = Circle({50, 50}, 10);
    const TCurvePtr open = Line({80, 40}, {80, 60});
    TestDrawing drawing{square, hole, open};
    DrawAcross(drawing, {c.Param});
    EXPECT_TRUE(StartAt(square, {{0, 50}, {100, 50}}));
    EXPECT_TRUE(StartAt(hole, c.OnHole));
    EXPECT_TRUE(StartAt(open, c.OnOpenLine));
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

// Every shape here is crossed by the line, so a curve without joints was passed over on purpose.
// Refusal by a block counts at the top and also for a part inside another insert.
TEST(DrawLineMicro, OpensNestedPartsAndPassesOverWhatTakesNoTechnology) {
  TestDrawing drawing;
  drawing.Add(Square())->SetIsTechExcluded(true);
  drawing.Add(Square())->SetChannelPort(kMarkPort);
  drawing.Add(Part(Square()))->GetBlock()->SetAllowAddTech(TZorBlock::kRefusesTech);
  drawing.Add(Part(Square()))->GetBlock()->SetFlagBit(TZorBlock::kFlyScanBit, true);
  // The part is two inserts deep and moved by 200, so its joints must be found at x = 200 and 300
  // in the drawing's coordinates.
  const auto nested = drawing.Add(Block({Part(Square())})->NewInsert({200, 0}));
  const auto nestedRefusing = Part(Outline(Rectangle({100, 0}, {200, 100})));
  nestedRefusing->GetBlock()->SetAllowAddTech(TZorBlock::kRefusesTech);
  drawing.Add(Block({nestedRefusing})->NewInsert({0, 0}));
  DrawAcross(drawing, {});
  for (const TCurvePtr& curve : drawing.Curves())
    EXPECT_TRUE(StartAt(curve, curve == CurveOf(nested) ? TPoints{{200, 50}, {300, 50}} : TPoints{}));
}

TEST(DrawLineMicro, SharedEdgesGetNoLeadAndMayBeTheOnlyOnesOfAGroup) {
  for (const bool sharedOnly : {false, true}) {
    TestDrawing drawing;
    const TSquarePair pair(drawing);
    // The line stops at 310, inside this rectangle, so it gets one joint at x = 250 and none at
    // 400.
    const TCurvePtr loose = drawing.Add(Outline(Rectangle({250, 0}, {400, 100})));
    for (const TCurvePtr& curve : {pair.Shared, pair.Rim, loose}) curve->SetLeadIn(kLineLead);
    DrawAcross(drawing, {{.FOptimizeStartPoint = true, .FAddLeadIn = true}, sharedOnly});

    ASSERT_TRUE(StartAt(pair.Shared, {{100, 50}}));
    ASSERT_TRUE(StartAt(loose, {{250, 50}}));
    // All three curves have a lead, but the joint on the shared edge must not take it.
    EXPECT_EQ(pair.Shared->GetMiconList()[0].LeadIn.Kind, TLeadKind::None);
    EXPECT_EQ(loose->GetMiconList()[0].LeadIn.Length, 3);
    EXPECT_TRUE(loose->GetPathStart().Equals({250, 50}));
    // The joint goes to the path that is cut and not to the outline of the part in the group.
    EXPECT_TRUE(StartAt(CurveOf(pair.Left), {}));
    // The restarted command has the same parameters, and marks only what it would joint.
    drawing.Click({-10, 20}).Move({210, 20});
    // The second line ends at 210, before the loose rectangle. It crosses the pair at x = 0, 100
    // and 200, which gives three marks, or one if only shared edges count.
    EXPECT_EQ(std::ranges::count(drawing.View().Canvas().Strokes(), true, &TCADCanvas::TStroke::IsOnScreen),
              sharedOnly ? 1 : 3);
    EXPECT_TRUE(StartAt(pair.Rim, sharedOnly ? TPoints{} : TPoints{{0, 50}, {200, 50}}));
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(DrawLineMicro, KeepsTheStartOffTheCommonLines) {
  // The group is cut once round the left square, then what is left of the right one.
  TestDrawing drawing{Part(Square()), Part(Outline(Rectangle({100, 0}, {200, 100})))};
  const TCurvePtr left = Outline(Rectangle(100, 100));
  left->SetPathStart({50, 0});
  left->SetLeadIn(kLineLead);
  const TCurvePtr rest = Polyline({{100, 0}, {200, 0}, {200, 100}, {100, 100}});
  drawing.Portion().GetTopNode().AddGroup(drawing.Shapes(), {left, rest});
  // This line crosses nothing but the common edge at x = 100, so the only joint is one the start
  // must not move to.
  drawing.RunWith("DrawLineMicro", drawn::TMicroParam{{.FOptimizeStartPoint = true}}).Click({50, 50}).Click({150, 50});
  ASSERT_TRUE(StartAt(left, {{100, 50}}));
  EXPECT_TRUE(left->GetPathStart().Equals({50, 0})) << left->GetPathStart().ToString();
  // The lead has to stay with the unchanged start, 3 below it.
  EXPECT_TRUE(left->GetLeadInStart().Equals({50, -3})) << left->GetLeadInStart().ToString();
}

TEST(HandPlacedJoint, EveryPassOfAnOverCutSparesTheSameStretch) {
  for (const bool isDrawn : {true, false}) {
    const TCurvePtr overCut = Polyline({{100, 100}, {100, 0}, {160, 0}, {100, 0}});
    // Runs towards the left, against the first pass of the over-cut, so its joint must start at
    // the far end of the same stretch.
    const TCurvePtr rest = Polyline({{200, 100}, {200, 0}, {140, 0}});
    TestDrawing drawing{Part(Square()), Part(Outline(Rectangle({100, 0}, {200, 100})))};
    drawing.Portion().GetTopNode().AddGroup(drawing.Shapes(), {overCut, rest});
    if (isDrawn) {
      drawing.Run("DrawLineMicro").Click({150, -10}).Click({150, 10});
    } else {
      drawing.Run("MicroConnect").Click({150, 0});
    }
    // The stretch from 150 to 152 stays uncut in all three passes. The pass to the right starts it
    // at 150, and the two going left start it at 152.
    EXPECT_TRUE(StartAt(overCut, {{150, 0}, {152, 0}}));
    EXPECT_TRUE(StartAt(rest, {{152, 0}}));
    EXPECT_TRUE(drawing.UndoAndRedoRestore());

    // A click inside the stretch removes the joint from each pass at once; one left over would
    // hold nothing, as another pass would cut it.
    drawing.Run("MicroConnectClear").Click({151, 0});
    EXPECT_TRUE(StartAt(overCut, {}));
    EXPECT_TRUE(StartAt(rest, {}));
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(DrawLineMicro, ShiftSnapsTheDirection) {
  // Shift turns the line to the nearest multiple of 45 degrees, so 20 goes to 0 and 70 to 90. The
  // line starts at the centre and therefore meets the circle once, at that angle.
  const std::pair<double, double> degrees[] = {{20, 0}, {40, 45}, {70, 90}, {140, 135}, {-40, -45}, {200, 180}};
  for (const auto& [drawn, snapped] : degrees) {
    const TCurvePtr circle = Circle({0, 0}, 10);
    TestDrawing drawing{circle};
    drawing.Run("DrawLineMicro").Click({0, 0}).Click(TPoint2D::Polar(30, DegToRad(drawn)), kShift);
    EXPECT_TRUE(StartAt(circle, {TPoint2D::Polar(10, DegToRad(snapped))})) << drawn;
  }
}

TEST(DrawLineMicro, NeedsContoursAndALine) {
  TestDrawing drawing;
  EXPECT_TRUE(drawing.Run("DrawLineMicro").Cancelled());
  drawing.Add(Square());
  drawing.Run("DrawLineMicro").Click({50, 50}, kShift);
  // Pressing again on the first point gives a line without a direction to snap. The command has to
  // go on waiting.
  drawing.View().CommandManager().MouseDown(TMouseButton::Left, {50, 50}, kShift);
  EXPECT_EQ(drawing.Command().State(), TCmdState::Running);
  // A line of 0.005 is too short, and ends the command with a message.
  EXPECT_TRUE(drawing.Click({50.005, 50}).Cancelled());
  EXPECT_TRUE(drawing.Said(Cadstrs::SShapeTooSmall));
  // Confirming before a line is drawn cancels too.
  EXPECT_TRUE(drawing.Run("DrawLineMicro").Confirm().Cancelled());
}

TEST(DrawLineMicro, KnowsGivenSharedEdges) {
  TDrawLineMicro worker({}, {});
  // Gives a straight edge, the upper half of a circle around (50, 0) and a full circle around
  // (100, 0), without needing a drawing.
  worker.SetCoedgeRTree({{{0, 0}, {10, 0}}}, {{{50, 0}, 5, 0, kPi}}, {{{100, 0}, 5}});
  // A point 0.002 off the straight edge still counts as on it, and one 0.004 off does not. The arc
  // covers only 0 to 180 degrees, so (50, 5) is on it and (50, -5) is not, and the centre of a
  // circle is not on its edge.
  for (const TPoint2D on : {TPoint2D{5, 0.002}, {50, 5}, {100, -5}}) EXPECT_TRUE(worker.PtIsOnCoedges(on));
  for (const TPoint2D off : {TPoint2D{5, 0.004}, {50, -5}, {100, 0}}) EXPECT_FALSE(worker.PtIsOnCoedges(off));
}

}  // namespace
}  // namespace dravik::microjoints::picked
