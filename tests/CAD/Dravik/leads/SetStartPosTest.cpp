/*
 * Drives the interactive start command with clicks and moves in drawing coordinates. A click on a
 * curve puts the start there and keeps the lead's form; a click beside the curves first marks the
 * free end of a new lead, and the next click on a curve draws it. The command begins anew after
 * each change, so one run can take several. Curves are found by their tool paths, and where
 * several lie within reach a chooser asks about them.
 */
#include "CAD/Dravik/leads/uCalcShapeNearCurve.h"
#include "host/kernel/Cadstrs.h"
#include "host/view/ContourChooser.h"
#include "tests/CAD/Dravik/leads/LeadEditFixtures.h"

namespace dravik::test {
namespace {

TEST(NearCurveTool, ListsCurvesStrictlyWithinReachOfTheirToolPaths) {
  const TCurvePtr kerfed = Outline(Rectangle(50, 50));
  kerfed->SetCompensation({1, 1, TCompensationStyle::TowardScrap});
  const TCurvePtr edge = Line({50, 0}, {50, 100});
  const TCurvePtr bevel = CloneOf(edge);
  bevel->SetIsBeveLingShape(1);
  const TZorShapeList shapes{kerfed, bevel, Part(Rectangle(50, 50)), edge};
  using Tool = leads::TCaclShapeNearCurveTool;
  // The compensated path is exactly 1 away, and the reach is exclusive, so only the plain line is
  // found. The bevel and the placed part are left out at any distance tested here.
  EXPECT_EQ(Tool::GetNearestCurve(shapes, {50, 25}, 1).size(), 1);
  const auto found = Tool::GetNearestCurve(shapes, {50, 25}, 1.1);
  ASSERT_EQ(found.size(), 2);
  // The compensated curve comes first although the line is nearer, so callers must not take the
  // first entry for the nearest.
  EXPECT_EQ(found[0].Curve, kerfed);
  EXPECT_TRUE(IsAt(kerfed->ToolPath().PointAtParam(found[0].Param), {51, 25}));
  EXPECT_TRUE(Tool::GetNearestCurve(TInsertPtr{}, {}, 1).empty());
}

TEST(SetStartPos, MovesTheStartThenDrawsALeadThatTheCheckKeeps) {
  const TCurvePtr outline = LedAt(Outline(Rectangle(100, 50)), {50, 50});
  outline->SetFastPierce(true);
  TestDrawing drawing{outline};
  drawing.Run("setStartPos").Click({100, 20});
  EXPECT_TRUE(IsLed(*outline, {105, 20}, {100, 20}));
  EXPECT_TRUE(drawing.View().Style.ShowPathStart);
  drawing.Click({101.6, 10}).Click({100, 10});
  // A drawn line shorter than the limit moves the start but does not replace the lead, which stays
  // 5 long.
  EXPECT_TRUE(IsLed(*outline, {105, 10}, {100, 10})) << "16 pixels are no line";
  drawing.Click({110, 30}).Click({100, 30});
  // Drawing a lead marks the start as held and ends fast piercing for this outline.
  EXPECT_TRUE(outline->GetIsStartHeld() && !outline->GetFastPierce());
  drawing.RightClick({0, 20});
  EXPECT_FALSE(drawing.View().CommandManager().Current());
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
  EXPECT_TRUE(drawing.Run("CheckLead").Said(Cadstrs::SLeadCheckPassed));
  EXPECT_TRUE(IsLed(*outline, {110, 30}, {100, 30}));
}

TEST(SetStartPos, MarksABadLeadAndLeavesAnOpenCurveItsStart) {
  const TCurvePtr square = LedSquare();
  TestDrawing drawing{square, Line({0, 80}, {50, 80})};
  drawing.Run("setStartPos").Move({25, 80});
  EXPECT_EQ(drawing.View().Canvas().Strokes().at(0).Pen.Color, clRed);
  // The open line is shown in red and its start stays, but the click still counts as the free end
  // of the next lead, which therefore crosses the whole square.
  EXPECT_FALSE(drawing.Click({25, 80}).Committed());
  drawing.Click({25, 0});
  EXPECT_TRUE(IsLed(*square, {25, 80}, {25, 0}));
  EXPECT_TRUE(square->GetLeadInInvalid());
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(SetStartPos, CarriesTheLeadToEveryPlacementInScope) {
  const TBlockPtr block = Block({LedSquare()});
  TestDrawing drawing{block->NewInsert({0, 100}), block->NewInsert({200, 0}, kHalfPi),
                      block->NewInsert({400, 0}, 0, -1, 1)};
  const TCurveList outlines = drawing.Curves();
  // The other two outlines differ in direction and fill, so the lead has to be carried over by its
  // position in the block. There it runs from (4, -8) to (10, 0); a quarter turn makes this (8, 4)
  // to (0, 10), and the mirror image begins at (-4, -8).
  outlines[1]->ReverseDir();
  outlines[2]->SetIsFill(false);
  drawing.Run("setStartPos").Click({4, 92}).Move({10, 100});
  EXPECT_TRUE(IsAt(drawing.View().Canvas().Strokes().back().Path.EndPoint(), {396, -8}));
  drawing.Click({10, 100});
  EXPECT_TRUE(IsLed(*outlines[1], {208, 4}, {200, 10}));
  EXPECT_TRUE(IsLed(*outlines[2], {396, -8}, {390, 0}));

  // After this key only the clicked placement is changed.
  drawing.Type("1").Click({20, 100}).Click({30, 100});
  EXPECT_TRUE(IsAt(outlines[0]->GetPathStart(), {30, 100}));
  EXPECT_TRUE(IsAt(outlines[1]->GetPathStart(), {200, 10})) << "the scope outlasts the restart";
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(SetStartPos, AsksWhichOfSeveralContoursIsMeant) {
  const TCurvePtr square = LedSquare();
  const TCurvePtr neighbour = NeighbourAt(0.3);
  TestDrawing drawing{neighbour, Line({50.2, 0}, {50.2, 50}), square};
  const OfferedService<IContourChooser> chooser(std::make_shared<TContourChooser>());
  std::vector<TColor> offered;
  // Returning 0 passes on to the next contour and 1 takes the one shown. The first click asks
  // three times and changes nothing; the sixth question is the last of the second round and shows
  // the neighbour, farthest from the click.
  drawing.View().OnDialog = [&](const std::string&, const std::string&) {
    offered.push_back(drawing.View().Canvas().Strokes().back().Pen.Color);
    return offered.size() == 6 ? 1 : 0;
  };
  EXPECT_FALSE(drawing.Run("setStartPos").Click({50, 10}).Committed());
  EXPECT_EQ(offered, (std::vector{clYellow, clRed, clYellow}));
  drawing.Click({50, 40});
  EXPECT_TRUE(IsLed(*neighbour, {50.3, 40}, {50.3, 40}));
  EXPECT_TRUE(IsAt(square->GetPathStart(), {50, 25}));
}

TEST(SetStartPos, ChangesACommonLinePartOnlyTogetherWithItsPath) {
  CommonLinePair pair;
  const OfferedService<IContourChooser> chooser(std::make_shared<TContourChooser>());
  // Passes over the first contour offered on the shared edge and takes the second, the right part.
  pair.Drawing.View().OnDialog = [asked = 0](const std::string&, const std::string&) mutable { return asked++; };
  pair.Drawing.Run("setStartPos").Click({50, 20}).Click({20, 60}).Click({20, 50});
  EXPECT_TRUE(IsAt(pair.Right->GetPathStart(), {50, 20}));
  EXPECT_TRUE(IsAt(pair.RightPath->GetPathStart(), {50, 20}));
  EXPECT_TRUE(IsLed(*pair.LeftPath, {20, 60}, {20, 50}));
  EXPECT_TRUE(pair.Drawing.UndoAndRedoRestore());

  // An open path cannot take a new start, so the part must keep its own as well.
  As<TZorLwPolyline>(pair.RightPath)->SetClosed(false);
  pair.Drawing.Run("setStartPos").Click({100, 30});
  EXPECT_TRUE(IsAt(pair.Right->GetPathStart(), {50, 20}));
}

TEST(SetStartPos, CarriesTheLeadToThePathOfAGroupedPlacement) {
  const TBlockPtr block = Block({Outline(Rectangle(50, 50))});
  const TInsertPtr left = block->NewInsert({100, 0});
  const TInsertPtr right = block->NewInsert({150, 0});
  TestDrawing drawing{block->NewInsert({0, 0}), left, right};
  const TCurvePtr leftPath = CloneOf(left->GetBound());
  // The left path is closed and cuts the shared edge at x = 150, which leaves the right path open
  // with three sides. The right part therefore follows the start but gets no lead.
  drawing.Portion().GetTopNode().AddGroup({left, right},
                                          {leftPath, Polyline({{150, 0}, {200, 0}, {200, 50}, {150, 50}})});
  drawing.Run("setStartPos").Click({20, 60}).Click({20, 50});
  EXPECT_TRUE(IsLed(*leftPath, {120, 60}, {120, 50}));
  EXPECT_TRUE(IsLed(*right->GetBound(), {170, 50}, {170, 50})) << "its open path cannot take the lead";
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

}  // namespace
}  // namespace dravik::test
