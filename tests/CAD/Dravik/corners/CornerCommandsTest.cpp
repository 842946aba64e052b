/*
 * Drives the corner commands through a test drawing as a user would, with selection, clicks, drags
 * and keys, and compares the resulting curves with areas and lengths worked out by hand. Commands
 * on a selection act when run, except Rounding, which waits for Confirm; the single-corner
 * commands stay active and treat a corner for each click. Most tests end with UndoAndRedoRestore,
 * so a change that a command fails to record shows up there. Messages and the strokes on the
 * canvas cover the cases in which no curve changes.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "CAD/Dravik/corners/BevelCornerParam.h"
#include "host/kernel/Cadstrs.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::corners {
namespace {

using enum TCornerType;
using namespace test;

// The second field is the radius, which flat and notched corners leave at 0.
TBevelCornerParam Bevel(TCornerType type, double length = 0, double width = 0) { return {type, 0, length, width}; }

auto CountArcs(const TZorCurve& curve) {
  return std::ranges::count_if(curve.Geometry().Segments(), &TLABSegline::IsArc);
}

double AreaLostToFillet(double radius) { return (1 - kPi / 4) * radius * radius; }

TEST(Rounding, FilletsEveryCornerOnceConfirmed) {
  TestDrawing drawing{Rectangle(100, 60)};
  drawing.SelectAll().Run("Rounding", Thousandths(5));
  EXPECT_FALSE(drawing.Committed());
  drawing.Confirm();
  // Four shortened sides and four arcs, at one parameter unit a segment.
  EXPECT_EQ(drawing.OnlyCurve().EndParam(), 8);
  EXPECT_EQ(CountArcs(drawing.OnlyCurve()), 4);
  EXPECT_NEAR(drawing.OnlyCurve().Area(), 5978.540, 1e-3);
  EXPECT_NEAR(drawing.OnlyCurve().Length(), 311.416, 1e-3);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
  EXPECT_TRUE(drawing.OnlyCurve().IsSelected());
  EXPECT_TRUE(drawing.Undo().OnlyCurve().IsSelected());
}

TEST(Rounding, LeavesClosedContoursOfTheRightArea) {
  // On a square of 10 the fillets of 5 meet and leave a full circle of area 25 * pi. The parameter
  // -5 yields fillets of radius 1. A side of 8 cannot hold two fillets that each take 5 of it.
  const struct {
    TShapePtr Source;
    int Param;
    double Area;
  } cases[] = {
      {AsPolyBezier(*Rectangle(100, 60)), 5000, 6000 - 4 * AreaLostToFillet(5)},
      {Rectangle(10, 10), 5000, 25 * kPi},
      {AsPolyBezier(*Rectangle(10, 10)), 5000, 25 * kPi},
      {Rectangle(10, 10), -5, 100 - 4 * AreaLostToFillet(1)},
      // Each short side has room for one fillet only.
      {Rectangle(100, 8), 5000, 800 - 2 * AreaLostToFillet(5)},
      {AsPolyBezier(*Polygon({{0, 0}, {100, 0}, {100, 0}, {100, 60}, {0, 60}})), 5000, 6000 - 4 * AreaLostToFillet(5)},
  };
  for (const auto& c : cases) {
    TestDrawing drawing{c.Source};
    drawing.SelectAll().Run("Rounding", c.Param).Confirm();
    EXPECT_TRUE(drawing.OnlyCurve().GetIsClosed());
    EXPECT_NEAR(drawing.OnlyCurve().Area(), c.Area, 0.005);
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(Rounding, CancelsWithoutACuttingPolyline) {
  const auto marking = Rectangle(10, 10);
  marking->SetChannelPort(kMarkPort);
  const auto remnant = Rectangle(20, 20);
  remnant->SetIsRemnant(true);
  // None of the three qualifies: one is on the marking port, one is a remnant, and the circle has
  // no corner.
  TestDrawing drawing{marking, remnant, Circle({0, 0}, 5)};
  EXPECT_TRUE(drawing.SelectAll().Run("Rounding").Cancelled());
  EXPECT_TRUE(drawing.RunWith("AutoBevelCorner", Bevel(ssFlat, 1, 1)).Cancelled());
}

TEST(Rounding, FailureLosesNoCurve) {
  // The second lies beyond the range in which cubics can be offset.
  TestDrawing drawing{Rectangle(100, 60), AsPolyBezier(*Rectangle(1e12, 1e12))};
  // Nor is it within the bound, so no file holds the drawing: its curves are compared with copies.
  drawing.KeepsSnapshots = false;
  TZorShapeList before;
  // The copies are taken before the command runs, as it may have changed the first curve by the
  // time the second one fails.
  for (const TCurvePtr& curve : drawing.Curves()) before.push_back(CloneOf(curve));
  EXPECT_THROW(drawing.SelectAll().Run("Rounding").Confirm(), Exception);
  const TCurveList after = drawing.Curves();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(after[i]->CheckEqual(*before[i], 0)) << i;
}

TEST(AutoBevelCorner, NotchesEveryCornerAndOneClickRestoresOne) {
  TestDrawing drawing{Rectangle(100, 60)};
  drawing.SelectAll().RunWith("AutoBevelCorner", Bevel(ssRight, 3, 1));
  EXPECT_EQ(drawing.Command().GetCmdParamToStr(), R"({"Type":3,"Radius":0.0,"AL":3.0,"AW":1.0})");
  // Each corner gains two segments, 4 + 4 * 2. A notch of 3 by 1 removes an area of 3 but leaves
  // the length at 320, because it swaps 3 + 1 for 1 + 3.
  EXPECT_EQ(drawing.OnlyCurve().EndParam(), 12);
  EXPECT_NEAR(drawing.OnlyCurve().Area(), 5988, 1e-9);
  EXPECT_NEAR(drawing.OnlyCurve().Length(), 320, 1e-9);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());

  // (97, 1) is the inner point of the notch at (100, 0). Restoring it drops two segments and gives
  // back 3 of area.
  drawing.RunWith("BevelCorner", Bevel(ssRestoreRight)).Click({97, 1});
  EXPECT_EQ(drawing.OnlyCurve().EndParam(), 10);
  EXPECT_NEAR(drawing.OnlyCurve().Area(), 5991, 1e-9);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(AutoBevelCorner, ChamfersInnerCornersThatHaveRoomAndCutsNoRelief) {
  TestDrawing drawing{Polyline({{0, 0}, {10, 0}, {10, 10}, {11, 10}}), Polyline({{0, 20}, {5, 20}, {10, 20}})};
  drawing.SelectAll().RunWith("AutoBevelCorner", Bevel(ssFlat, 1, 2));
  EXPECT_TRUE(drawing.Said("1 treated, 1 passed over"));
  // The corner at (10, 0) loses 1 before it and 2 after it. The one at (10, 10) stays, as the
  // segment after it is 1 long and would need 2. The second polyline runs straight through its
  // middle point, so it has no corner to treat.
  EXPECT_EQ(drawing.Curves()[0]->GetPolyline2D(1), (TVPolyline2D{{{0, 0}, {9, 0}, {10, 2}, {10, 10}, {11, 10}}}));
  EXPECT_EQ(drawing.Curves()[1]->EndParam(), 1);
  EXPECT_TRUE(drawing.RunWith("AutoBevelCorner", Bevel(ssRelease, 1)).Said("0 treated, 2 passed over"));
}

TEST(AutoRoundCorner, RoundsTheLivePolylinesInTheirPlaces) {
  const auto tight = Rectangle(1, 1);
  const auto removed = Rectangle(50, 50);
  // A second value of 1 turns the closing segment into a half circle over (0, 20), which meets the
  // straight side in two corners.
  const auto halfDisc = std::make_shared<TZorLwPolyline>(std::vector<TZorPolyPoint>{{{-20, 0}}, {{20, 0}, 1}}, true);
  TestDrawing drawing{Polygon({{0, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 0}}), tight, removed,
                      Polyline({{0, 0}, {10, 0}, {10, 10}}), halfDisc};
  // Removed after it was placed in the drawing, so it is still a member there but must be neither
  // rounded nor returned.
  removed->Remove();
  const TCurveList curves = drawing.Run("AutoRoundCorner").Curves();
  ASSERT_EQ(curves.size(), 4U);
  EXPECT_NEAR(curves[0]->Area(), 6000 - 4 * AreaLostToFillet(2), 1e-9);
  // Compares pointers: a square of 1 has no room for a radius of 2, so the very same object stays
  // in place.
  EXPECT_EQ(curves[1], tight);
  // The path of 20 loses 2 on either side of the corner and gains a quarter circle of radius 2,
  // which is pi long.
  EXPECT_NEAR(curves[2]->Length(), 16 + kPi, 1e-9);
  // The half circle itself and a fillet at either end of it.
  EXPECT_EQ(CountArcs(*curves[3]), 3);
  EXPECT_TRUE(curves[3]->IsOn({0, 20}));
  // Undo has to bring back the object itself and not an equal copy; redo is held to the same for
  // the whole list.
  EXPECT_EQ(drawing.Undo().Curves().back(), halfDisc);
  EXPECT_EQ(drawing.Redo().Curves(), curves);
}

TEST(AutoRoundCorner, RoundsACornerAtARepeatedVertexOnce) {
  // Repeated points make segments of no length, in the middle of the outline or across its closing
  // point. Taken as sides, they would leave the corner without room or have it rounded twice.
  for (const TPolylinePtr& polygon : {Polygon({{0, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 60}, {0, 60}}),
                                      Polygon({{0, 0}, {0, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 0}, {0, 0}})}) {
    TestDrawing drawing{polygon};
    const TZorCurve& rounded = *drawing.Run("AutoRoundCorner").Curves().front();
    EXPECT_EQ(CountArcs(rounded), 4);
    EXPECT_NEAR(rounded.Area(), 6000 - 4 * AreaLostToFillet(2), 1e-9);
  }
}

TEST(CornerCommands, KeepTheKerfOfAnOpenPieceOnItsSide) {
  for (const std::string command : {"Rounding", "AutoRoundCorner", "RoundCorner"}) {
    // The inner corner of a counter-clockwise outline, which by itself turns clockwise.
    const TCurvePtr piece = Polygon({{0, 0}, {40, 0}, {40, 20}, {20, 20}, {20, 40}, {0, 40}})->Sub(2, 4);
    piece->SetCompensation({0.5, 0, TCompensationStyle::Outward});
    TestDrawing drawing{piece};
    drawing.SelectAll().Run(command, Thousandths(2));
    // The three commands finish differently: one needs a confirmation, one a click, and
    // AutoRoundCorner neither.
    if (command == "Rounding") drawing.Confirm();
    if (command == "RoundCorner") drawing.Click({20, 20});
    EXPECT_EQ(CountArcs(drawing.OnlyCurve()), 1) << command;
    EXPECT_NEAR(drawing.OnlyCurve().CompensationPath()->GetStartPoint().Y, 20.5, 1e-9) << command;
  }
}

TEST(ReleaseCorner, CutsThreeQuartersOfACircleAboutTheCorner) {
  for (const bool clockwise : {false, true}) {
    TestDrawing drawing{Rectangle(100, 60)};
    if (clockwise) drawing.OnlyCurve().ReverseDir();
    drawing.Run("ReleaseCorner", Thousandths(5)).Click({100, 0});
    const TZorCurve& curve = drawing.OnlyCurve();
    // (104, -4) lies just off the circle on the diagonal away from the rectangle, so its nearest
    // parameter falls on the arc and the floor gives that segment's index.
    const TArc2D arc = curve.Geometry()[Floor(curve.ParamAtPoint({104, -4}))].ToArc();
    EXPECT_TRUE(arc.Center.Equals({100, 0}));
    EXPECT_NEAR(arc.Length(), 5 * DegToRad(270), 1e-9);
    // Three quarters of a disc of radius 5 add 58.905 to 6000. The sign is dropped because a
    // reversed curve has a negative area.
    EXPECT_NEAR(std::abs(curve.Area()), 6058.905, 1e-3);
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(ReleaseCorner, CutsIntoThePartAndNeverGrowsIt) {
  // An L-shaped outline and an L-shaped hole, each with outer corners and one inner corner.
  const std::vector<TPoint2D> outline{{0, 0}, {100, 0}, {100, 30}, {60, 30}, {60, 60}, {0, 60}};
  const std::vector<TPoint2D> hole{{10, 10}, {40, 10}, {40, 20}, {20, 20}, {20, 40}, {10, 40}};
  const double relief = 0.75 * kPi * 2 * 2;
  const struct {
    bool IsOutline;
    TPoint2D Corner;
    double Growth;
  } cases[] = {{true, {100, 0}, 0}, {true, {60, 30}, -relief}, {false, {10, 10}, relief}, {false, {20, 20}, 0}};
  for (const auto& [isOutline, corner, growth] : cases) {
    for (const bool clockwise : {false, true}) {
      SCOPED_TRACE(testing::Message() << corner.ToString() << (clockwise ? " clockwise" : ""));
      const TPolylinePtr curve = isOutline ? Outline(Polygon(outline)) : Polygon(hole);
      if (clockwise) curve->ReverseDir();
      const double area = std::abs(curve->Area());
      TestDrawing drawing{curve};
      drawing.Run("ReleaseCorner", Thousandths(2)).Click(corner);
      EXPECT_EQ(drawing.Said(Cadstrs::SCannotReleaseCorner), growth == 0);
      EXPECT_NEAR(std::abs(drawing.OnlyCurve().Area()), area + growth, 1e-6);
    }
  }
}

TEST(RoundCorner, RestartsAndRemembersItsRadius) {
  TestDrawing drawing{Rectangle(100, 60)};
  // The right click ends the command without rounding (100, 60), which leaves that corner for the
  // second run.
  drawing.Run("RoundCorner", Thousandths(3)).Click({0, 0}).Click({100, 0}).RightClick({100, 60});
  EXPECT_FALSE(drawing.View().CommandManager().Current());
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
  // Runs without a parameter, so the 3 must come from the run before.
  drawing.Run("RoundCorner").Click({100, 60});
  EXPECT_NEAR(drawing.OnlyCurve().Area(), 6000 - 3 * AreaLostToFillet(3), 1e-9);
}

TEST(SingleCornerCommands, SayWhyAClickDidNothingAndKeepWaiting) {
  const auto marking = Rectangle({200, 0}, {300, 60});
  marking->SetChannelPort(kMarkPort);
  TestDrawing drawing{AsPolyBezier(*Rectangle(100, 60)), marking};
  EXPECT_EQ(drawing.Run("RoundCorner").Click({50, 30}).Click({200, 0}).Messages().size(), 1U);
  // (50, 0) is on the curve but in the middle of a side, where there is no corner to round.
  EXPECT_TRUE(drawing.Click({50, 0}).Said(Cadstrs::SCannotRoundCorner));
  EXPECT_TRUE(drawing.Run("ReleaseCorner").Click({0, 0}).Said(Cadstrs::SCannotReleaseCorner));
  drawing.RunWith("BevelCorner", Bevel(ssRestoreRight)).Click({0, 0});
  EXPECT_TRUE(drawing.Said(Cadstrs::SCannotRestoreRight));
  EXPECT_EQ(drawing.Command().State(), TCmdState::Running);
  // Since no click changed anything, confirming counts as a cancellation.
  EXPECT_TRUE(drawing.Confirm().Cancelled());
}

TEST(BevelCorner, PreviewsTheNotchAndShiftSwapsItsSidesForGood) {
  TestDrawing drawing{Rectangle(100, 60)};
  // Holds a reference to the canvas's own list, so the checks below see the strokes after each
  // move without asking again.
  const auto& strokes = drawing.View().Canvas().Strokes();
  drawing.RunWith("BevelCorner", Bevel(ssRight, 3, 1)).Move({99, 0});
  ASSERT_EQ(strokes.size(), 1U);
  EXPECT_EQ(strokes[0].Pen.Style, TPenStyle::psDash);
  // The notch takes 3 from the side that arrives at the corner and 1 from the side that leaves it;
  // Shift exchanges the two.
  EXPECT_EQ(strokes[0].Path.Sample(1), (TVPolyline2D{{{97, 0}, {97, 1}, {100, 1}}}));
  drawing.Key(TKey::Shift).Move({99, 0});
  EXPECT_EQ(strokes.at(0).Path.Sample(1), (TVPolyline2D{{{99, 0}, {99, 3}, {100, 3}}}));
  drawing.Move({50, 30});
  EXPECT_TRUE(strokes.empty());

  drawing.Click({100, 0}).Click({0, 60});
  drawing.View().CommandManager().Current()->CreateMenuItems().at(0).OnClick();
  drawing.Click({0, 0});
  // The swap outlasts the clicks and the menu item: at (0, 0) the notch takes 1 from the arriving
  // side and 3 from the leaving one, so its inner point is (3, 1) and not (1, 3).
  for (const TPoint2D inner : {TPoint2D{99, 3}, {1, 57}, {3, 1}}) EXPECT_TRUE(drawing.OnlyCurve().IsOn(inner));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(BevelCorner, EscapeClearsThePreviewAndLeavesTheCurveAsItWas) {
  TestDrawing drawing{Rectangle(100, 60)};
  const std::string before = drawing.Xml();
  drawing.RunWith("BevelCorner", Bevel(ssRight, 3, 1)).Move({99, 0});
  ASSERT_FALSE(drawing.View().Canvas().Strokes().empty());
  EXPECT_TRUE(drawing.Key(TKey::Escape).Cancelled());
  EXPECT_TRUE(drawing.View().Canvas().Strokes().empty());
  EXPECT_EQ(drawing.Xml(), before);
  // A cancelled preview must not leave an empty step for undo.
  EXPECT_EQ(drawing.View().CommandManager().UndoCount(), 0);
}

TEST(BevelCorner, DraggedBoxRestoresACornerThatAClickCannot) {
  TestDrawing drawing{Circle({5, 2}, 1), Polygon({{8, 0}, {100, 0}, {50, 50}, {5, 5}})};
  // This drag of 0.4 crosses the slanted side, which passes x 6.98 at that height, and is still
  // refused.
  drawing.RunWith("BevelCorner", Bevel(ssRestoreRight)).Drag({6.7, 1.7}, {7.1, 1.7});
  EXPECT_TRUE(drawing.Said(Cadstrs::SCannotRestoreRight));

  TCADCommandManager& manager = drawing.View().CommandManager();
  // The button is pressed and released by hand here, so the strokes can be examined while the box
  // is still open.
  manager.MouseDown(TMouseButton::Left, {-1, -1});
  const auto& strokes = drawing.Move({10, 10}).View().Canvas().Strokes();
  ASSERT_EQ(strokes.size(), 2U);
  EXPECT_TRUE(strokes[0].IsOnScreen);
  // The sides next to the cut, extended beyond (8, 0) and (5, 5), meet at the origin. The restored
  // triangle has an area of 100 * 50 / 2 = 2500.
  EXPECT_NEAR(strokes[1].Path.DistTo({0, 0}), 0, 1e-9);
  manager.MouseUp(TMouseButton::Left, {10, 10});
  EXPECT_NEAR(drawing.Curves().back()->Area(), 2500, 1e-9);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(CornerRing, ReachesEveryPlacementAndUndoGivesEachItsOwnBack) {
  const TCornerRingParams ring{.MaxAngle = 2, .RingSize = 3, .Kind = 1};
  const TBlockPtr block = Block({Rectangle(10, 10)});
  const TInsertPtr selected = block->NewInsert({0, 0});
  const TInsertPtr other = block->NewInsert({20, 0});
  // Gives the second placement a ring of its own, which undo must bring back in place of a common
  // earlier value.
  other->GetLeafCurves()[0]->SetCornerRing({.RingSize = 9, .Kind = 2});
  const auto loose = Rectangle({40, 0}, {50, 10});
  TestDrawing drawing{selected, other, loose};

  const auto countRings = [&](const TCornerRingParams& wanted) {
    return std::ranges::count(drawing.Curves(), wanted, &TZorCurve::GetCornerRing);
  };
  drawing.Select({selected, loose}).RunWith("CornerRing", ring);
  // Two curves were selected, but the ring also reaches the block's other placement, which makes
  // three.
  EXPECT_EQ(countRings(ring), 3);
  EXPECT_EQ(drawing.Command().GetCmdParamToStr(), RecordToText(ring));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
  drawing.Select({other}).Run("CornerRing");
  // Without a parameter the default ring is set on both placements, while the loose rectangle
  // keeps the earlier one.
  EXPECT_EQ(countRings({}), 2);
}

TEST(CornerRing, PassesOverMarkingsAndFlyCuts) {
  const auto marking = Rectangle(10, 10);
  marking->SetChannelPort(kMarkPort);
  const TBlockPtr flyCut = Block({Rectangle(10, 10)});
  flyCut->SetFlagBit(TZorBlock::kFlyScanBit, true);
  // The last block holds a copy of the marking, so a marking has to be recognised inside a
  // placement as well as on its own.
  TestDrawing drawing{marking, flyCut->NewInsert({0, 0}), Block({CloneOf(marking)})->NewInsert({0, 0})};
  EXPECT_TRUE(drawing.SelectAll().Run("CornerRing").Cancelled());
  EXPECT_TRUE(drawing.Said(Cadstrs::SNoCurveSelected));
}

}  // namespace
}  // namespace dravik::corners
