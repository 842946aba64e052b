/*
 * Runs the interactive PicMultiCut command and the selection-based multicut and breakMultiCut
 * commands on two squares that lie 2 apart. Clicks, typed points and keys go into a TestDrawing,
 * and the outcome is read back from its curves, its last insert and its XML. Joining puts the
 * squares into an insert, breaking takes them out again, and both must survive undo and redo.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/flycut/multicut/MultiCutBlock.h"
#include "CAD/Dravik/flycut/multicut/PicMultiCutParam.h"
#include "host/kernel/ZorPoint.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::flycut {
namespace {

using namespace test;

TZorShapeList TwoSquares() { return {Outline(Rectangle(10, 10)), Outline(Rectangle({12, 0}, {22, 10}))}; }

TInsertPtr LastInsert(const TestDrawing& drawing) { return OfClass<TZorInsert>(drawing.Shapes()).back(); }

void ExpectStarts(const TestDrawing& drawing, const std::vector<TPoint2D>& starts, double leadOutLength) {
  const TCurveList curves = drawing.Curves();
  // A failed ASSERT ends this helper alone; the test that called it runs on.
  ASSERT_EQ(curves.size(), starts.size());
  for (int i = 0; i < CountOf(curves); ++i) {
    EXPECT_TRUE(curves[i]->GetPathStart().Equals(starts[i])) << curves[i]->GetPathStart().ToString();
    EXPECT_EQ(curves[i]->GetLeadOut().Length, leadOutLength);
  }
}

TEST(PicMultiCut, ChainsThePicksAndBreaksUpAgainAfterLoadingAndMoving) {
  TestDrawing drawing(TwoSquares());
  drawing.RunWith("PicMultiCut", TCADPicMultiCutParam{1.0, 50, false, true});
  // The first click hits no square and becomes the free end of the lead-in; the next two pick a
  // contour and its start.
  drawing.Click({-5, 5}).Click({0, 5}).Click({12, 5}).Key(TKey::Enter);
  ExpectStarts(drawing, {{0, 5}, {12, 5}}, -1);
  EXPECT_TRUE(drawing.Curves()[0]->GetLeadInStart().Equals({-5, 5}));
  // The left side is cut downwards from (0, 5), so a lead-out length of -1 stops the cut at (0,
  // 6), 1 short of closing.
  EXPECT_TRUE(drawing.Curves()[0]->GetLeadOutEnd().Equals({0, 6}));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());

  TestDrawing loaded(drawing.Xml());
  LastInsert(loaded)->TranslateBy({100, 0});
  loaded.SelectAll().Run("breakMultiCut");
  EXPECT_EQ(loaded.Shapes().size(), 2U);
  // Breaking drops the picked starts: the corners (0, 0) and (12, 0) are starts again, moved by
  // 100.
  ExpectStarts(loaded, {{100, 0}, {112, 0}}, 0);
  for (const TCurvePtr& curve : loaded.Curves()) EXPECT_EQ(curve->GetLeadIn().Kind, TLeadKind::None);
  EXPECT_TRUE(loaded.UndoAndRedoRestore());
}

TEST(PicMultiCut, ReversesAContourThatTheWayOutWouldCrossEvenAfterAnIgnoredClick) {
  for (const bool isForbidden : {false, true}) {
    TestDrawing drawing(TwoSquares());
    // (22, 5) is about 12 from the end of the cut, beyond the limit of 8, and is ignored; (12, 8)
    // is about 4.5 away.
    drawing.RunWith("PicMultiCut", TCADPicMultiCutParam{.MaxConDistance = 8, .FobChangeDirection = isForbidden});
    // The cut ends at (10, 4), and the way to (12, 8) crosses the lead-in.
    drawing.Click({11.5, 5}).Click({10, 5}).Click({22, 5}).Click({12, 8}).Click({100, 100});
    ASSERT_TRUE(drawing.Committed());
    ExpectStarts(drawing, {{10, 5}, {12, 8}}, -1);
    const TCurvePtr first = drawing.Curves()[0];
    // Clockwise, the cut ends at (10, 6) instead, and the way to (12, 8) no longer meets the
    // lead-in.
    EXPECT_EQ(first->IsClockwise(), !isForbidden);
    EXPECT_TRUE(first->GetLeadInStart().Equals({11.5, 5}));
  }
}

TEST(PicMultiCut, CountsContoursAndNotTypedPoints) {
  TestDrawing drawing(TwoSquares());
  drawing.Run("PicMultiCut").Type("-9,9").Type("-5,5").Key(TKey::Enter);
  EXPECT_TRUE(drawing.Cancelled());
  drawing.Run("PicMultiCut").Click({-5, 5}).Click({100, 100});
  EXPECT_TRUE(drawing.Cancelled());

  // A second typed point replaces the first, so the lead-in starts at (-5, 5); the last menu item
  // commits even a single contour.
  drawing.Run("PicMultiCut").Type("-9,9").Type("-5,5").Click({0, 5});
  drawing.Command().CreateMenuItems().back().OnClick();
  ASSERT_TRUE(drawing.Committed());
  EXPECT_TRUE(LastInsert(drawing)->GetLeafCurves()[0]->GetLeadInStart().Equals({-5, 5}));
  EXPECT_FALSE(LastInsert(drawing)->IsPart());
}

TEST(PicMultiCut, PreviewsCopiesAndGivesTheSourcesBackOnCancel) {
  TestDrawing drawing(TwoSquares());
  const std::string before = drawing.Xml();
  drawing.Run("PicMultiCut").Click({-5, 5}).Click({0, 5}).Move({11, 7});
  EXPECT_EQ(drawing.Shapes().size(), 1U);
  const auto& strokes = drawing.View().Canvas().Strokes();
  ASSERT_GE(strokes.size(), 3U);
  EXPECT_TRUE(strokes[0].Path.StartPoint().Equals({0, 6}) && strokes[0].Path.EndPoint().Equals({11, 7}));
  drawing.RightClick({0, 0});
  EXPECT_EQ(drawing.Xml(), before);
  EXPECT_EQ(drawing.View().Selection(), TZorShapeList{drawing.Shapes()[0]});
}

TEST(MultiCut, GroupsTheSelectionAndBreaksWithoutMovingAnyStart) {
  TestDrawing drawing(TwoSquares());
  drawing.Curves()[0]->SetPathStart({10, 5});
  drawing.Curves()[1]->SetPathStart({22, 10});
  drawing.Add(std::make_shared<TZorPoint>());
  EXPECT_TRUE(drawing.Run("multicut").Cancelled());
  EXPECT_TRUE(drawing.Run("breakMultiCut").Cancelled());
  drawing.SelectAll().Run("multicut");
  ExpectStarts(drawing, {{10, 5}, {22, 10}}, -3);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());

  TestDrawing loaded(drawing.Xml());
  EXPECT_TRUE(CloneOf(As<TMultiCutBlock>(LastInsert(loaded)->GetBlock()))->FUseScanLineCon);
  loaded.SelectAll().Run("breakMultiCut");
  // The point was selected too but took no part in the cut, and must still be there beside the two
  // squares.
  EXPECT_EQ(loaded.Shapes().size(), 3U);
  ExpectStarts(loaded, {{10, 5}, {22, 10}}, 0);
}

}  // namespace
}  // namespace dravik::flycut
