/*
 * Runs the Coedge command on a test drawing as a user would, by selecting shapes and calling it by
 * name, then checks the drawing it leaves. Equal touching rectangles are walked as a grid, while
 * other neighbours get common cuts and an outline. The tests also follow the order of shapes in
 * the drawing, undo and redo, holes, cancelling and the hook through which a derived command picks
 * the walk of a grid.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/commonline/groups/CoedgeCombineCmd.h"
#include "CAD/Dravik/commonline/groups/RectCoedgeBoundStrategy.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorInsert.h"
#include "host/view/CommandRegistry.h"
#include "tests/CAD/Dravik/commonline/groups/Cells.h"
#include "tests/kit/CutCoverage.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::test {
namespace {

using namespace commonline;
using namespace commonline::groups;

TEST(CoedgeCommand, WalksAGridAndUndoes) {
  const TZorShapeList cells = Cells(2, 3);
  TestDrawing drawing(cells);
  drawing.SelectAll().Run("Coedge");
  ASSERT_EQ(drawing.Shapes().size(), 1U);
  const TInsertPtr insert = As<TZorInsert>(drawing.Shapes().front());
  EXPECT_EQ(insert->GetChannelPort(), 1);
  const TCurveList path = drawing.Curves();
  // The first cell is cut whole, and later ones leave out sides that are already cut: 250 lacks a
  // side of 50, 200 one of 100, and 150 both. The sum, 1300, is three horizontals of 300 and four
  // verticals of 100.
  ASSERT_EQ(Lengths(path), (std::vector<double>{300, 250, 250, 200, 150, 150}));
  for (const TCurvePtr& contour : path) {
    EXPECT_EQ(contour->GetIsClosed(), contour == path.front());
    EXPECT_EQ(contour->GetFastPierce(), contour != path.front());
  }
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
  EXPECT_TRUE(insert->IsSelected());
  EXPECT_EQ(drawing.Undo().Shapes(), cells);
  EXPECT_TRUE(insert->GetBlock()->IsDeleted());
}

TEST(CoedgeCommand, PutsEachGroupWhereItsFirstPartStood) {
  const TShapePtr bystander = Circle({500, 0}, 10);
  TestDrawing drawing{Cell(0), bystander, Cell(1000), Rectangle({100, 10}, {160, 40}),
                      Rectangle({1100, 10}, {1160, 40})};
  drawing.SelectAll().Run("Coedge");
  const TZorShapeList shapes = drawing.Shapes();
  // Each pair becomes one insert in the place of its first part, so the circle keeps its index of
  // 1 between them.
  ASSERT_EQ(shapes.size(), 3U);
  EXPECT_EQ(shapes[1], bystander);
  const std::vector<TInsertPtr> inserts = OfClass<TZorInsert>(shapes);
  EXPECT_NE(inserts[0]->GetBlock()->GetName(), inserts[1]->GetBlock()->GetName());
  for (const int i : {0, 1}) {
    const TCurveList path = inserts[i]->GetLeafCurves();
    // The parts share y 10 to 40, a cut of 30. The outline is 300 + 180 - 2 * 30 = 420 long, and
    // its area is 5000 + 1800 = 6800.
    ASSERT_EQ(Lengths(path), (std::vector<double>{30, 420}));
    EXPECT_TRUE(path[0]->GetStartPoint().Equals({1000.0 * i + 100, 10}));
    EXPECT_TRUE(path[1]->GetPathStart().Equals({1000.0 * i + 100, 40}));
    EXPECT_TRUE(path[1]->GetIsClosed());
    EXPECT_NEAR(std::abs(path[1]->Area()), 6800, 1e-6);
  }
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(CoedgeCommand, CutsOnTheMiddleOfAGap) {
  TestDrawing drawing(Cells(1, 3, 0.4));
  const TCurveList path = drawing.SelectAll().Run("Coedge").Curves();
  // The row is 3 * 100 + 2 * 0.4 = 300.8 wide, so its outline measures 2 * (300.8 + 50) = 701.6.
  // The first gap, from 100 to 100.4, has its middle at 100.2.
  ASSERT_EQ(Lengths(path), (std::vector<double>{50, 50, 701.6}));
  EXPECT_NEAR(path[0]->GetStartPoint().X, 100.2, 1e-9);
  EXPECT_NEAR(path[1]->GetStartPoint().X, 200.6, 1e-9);
  EXPECT_TRUE(path[2]->GetIsClosed());
}

TEST(CoedgeCommand, CutsTheEndsOfSidesBetweenStaggeredPartsSpacedApart) {
  // A's top from x 35.993 to 36.922, and B2's bottom from 36.193 to 37.122, lie beside no common segment.
  TestDrawing drawing{Rectangle({0, 0}, {36.922, 46.37}), Rectangle({37.122, 0}, {92.439, 46.37}),
                      Rectangle({0, 46.57}, {35.993, 88.32}), Rectangle({36.193, 46.57}, {92.349, 88.32})};
  const TCurveList before = drawing.Curves();
  const TCurveList path = drawing.SelectAll().Run("Coedge").Curves();
  EXPECT_TRUE(drawing.Committed());
  EXPECT_TRUE(drawing.Messages().empty());
  const TCutCoverage coverage = MeasureCoverage(before, path, 0.15);
  EXPECT_NEAR(coverage.Never.Length, 0, 1e-6) << coverage.FirstFault();
}

TEST(CoedgeCommand, KeepsHolesAndCutsThemBeforeTheOutline) {
  for (const double gap : {0.0, 0.4}) {
    TestDrawing drawing{Part(Cell(0), {Circle({50, 25}, 5)}), Part(Cell(100 + gap), {Circle({150, 25}, 5)})};
    // The original contours have to be read before the command runs, since it replaces the parts
    // in the drawing.
    const TCurveList before = drawing.Curves();
    const TCurveList path = drawing.SelectAll().Run("Coedge").Curves();
    ASSERT_EQ(path.size(), 4U);
    EXPECT_EQ(MeasureCoverage(before, path, 0.5).FirstFault(), "");
    EXPECT_TRUE(Is<TZorCircle>(path.front()));
    EXPECT_FALSE(Is<TZorCircle>(path.back()));
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(CoedgeCommand, CancelsWithAMessageOnlyForAnEmptySelection) {
  // A gap of 1 is just too wide for a common side, so the second run finds nothing to combine and
  // cancels without a word.
  TestDrawing drawing(Cells(1, 3, 1));
  EXPECT_TRUE(drawing.Run("Coedge").Cancelled());
  EXPECT_TRUE(drawing.Said("within 1 mm"));
  EXPECT_TRUE(drawing.SelectAll().Run("Coedge").Cancelled());
  EXPECT_TRUE(drawing.Messages().empty());
}

class TBoundLastCmd : public TCADCoedgeCombineCmd {
 public:
  // Static, because the command is registered by its type and the test has no instance to set it
  // on. It keeps its value between runs, so the test sets it before each one.
  static inline bool GoesOn = true;

 protected:
  TRectCombineType GetRectCoedgeParam(TRectCoedgeParam& param) override {
    param.Strategy = NewStrategy<TRectCoedgeBoundLastStrategy>;
    return GoesOn ? TRectCombineType::Grid : TRectCombineType::Cancelled;
  }
};

TEST(CoedgeCommand, AsksItsHookHowToWalkAGrid) {
  TestDrawing drawing(Cells(1, 2));
  CommandRegistry().RegisterCommand<TBoundLastCmd>("BoundLastCoedge");
  TBoundLastCmd::GoesOn = false;
  EXPECT_TRUE(drawing.SelectAll().Run("BoundLastCoedge").Cancelled());
  TBoundLastCmd::GoesOn = true;
  // The shared side now comes first and the boundary of 500 last. The selection has outlived the
  // cancelled run, so nothing is selected again.
  EXPECT_EQ(Lengths(drawing.Run("BoundLastCoedge").Curves()), (std::vector<double>{50, 500}));
}

}  // namespace
}  // namespace dravik::test
