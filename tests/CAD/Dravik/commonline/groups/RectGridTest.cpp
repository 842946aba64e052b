/*
 * Tests the walks over a grid of equal rectangles: which shapes count as a grid, in what order and
 * from where each strategy cuts them, and how the resulting block survives a file. The fixture's
 * Walk prepares the grid, looks the strategy up by name and returns the block, and Path reduces
 * that to its live curves. CountCuts turns curves into a tally of stretches, by which whole
 * families of grids are compared with their drawn cells.
 */
#include <map>

#include <gtest/gtest.h>

#include "CAD/Dravik/commonline/groups/RectCoedgeBlock.h"
#include "CAD/Dravik/commonline/groups/RectCoedgeCombine.h"
#include "CAD/Dravik/commonline/groups/RectCoedgeStrategyManager.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/runtime/Text.h"
#include "tests/CAD/Dravik/commonline/groups/Cells.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::test {
namespace {

using namespace commonline;
using namespace commonline::groups;

using enum TRectCoedgeCorner;

class RectGrid : public testing::Test {
 protected:
  static TBlockPtr Walk(const TZorShapeList& cells, const char* strategy, TRectCoedgeCorner corner, double bridge = 0) {
    TRectCoedgeCombine grid;
    // Prepare has to accept the cells before they can be walked. One grid gives one group, and
    // at(0) throws if there is none.
    EXPECT_TRUE(grid.Prepare(cells));
    TCommonResults results;
    grid.RectCoedgeCombine({corner, RectCoedgeStrategyManager().FindStrategy(strategy), bridge}, results);
    return results.at(0).Block;
  }

  static TCurveList Path(const TZorShapeList& cells, const char* strategy, TRectCoedgeCorner corner,
                         double bridge = 0) {
    return Walk(cells, strategy, corner, bridge)->GetShapes().LiveCurves();
  }

  TestDrawing FDrawing;
};

/// How often each stretch of 10 mm is cut, by the doubled coordinates of its middle.
std::map<TPoint, int> CountCuts(const TCurveList& curves) {
  // Rounding absorbs the hundredths that a bridge shifts a cut by: a segment from 0 to 49.99 makes
  // 5 steps, and its first middle, 4.999, gets the key 10 just as 5 does. A piece under 5 makes no
  // step, so a caller has to check the total length as well.
  std::map<TPoint, int> cuts;
  for (const TCurvePtr& curve : curves) {
    for (const TLABSegline& segment : curve->Geometry().Segments()) {
      const int steps = Round(segment.Length() / 10);
      for (int i = 0; i < steps; ++i) {
        const TPoint2D middle = Lerp(segment.StartPoint(), segment.EndPoint(), (i + 0.5) / steps);
        ++cuts[{Round(2 * middle.X), Round(2 * middle.Y)}];
      }
    }
  }
  return cuts;
}

TEST_F(RectGrid, EveryWalkCutsEachLineOnce) {
  // Sizes 1 to 35 give all grids up to 6 by 6 but the single cell, which is no grid: size 8 makes
  // 2 rows and 3 columns.
  for (int size = 1; size < 36; ++size) {
    const int rows = size / 6 + 1;
    const int columns = size % 6 + 1;
    const TZorShapeList cells = Cells(rows, columns);
    std::map<TPoint, int> once = CountCuts(OfClass<TZorCurve>(cells));
    for (auto& [place, count] : once) count = 1;
    // The mixed spelling is deliberate test input: a strategy is found whatever the case of its
    // name.
    for (const char* strategy : {"Snake", "stair", "BOUNDFIRST", "BoundLast"}) {
      for (const TRectCoedgeCorner corner : {rcTopLeft, rcTopRight, rcBottomRight, rcBottomLeft}) {
        for (const double bridge : {0, 10}) {
          SCOPED_TRACE(
              Format("{} {}x{} corner {} bridge {}", strategy, rows, columns, static_cast<int>(corner), bridge));
          const TCurveList path = Path(cells, strategy, corner, bridge);
          // One row of two cells has 2 * 2 * 100 + 3 * 1 * 50 = 550. The length catches scraps
          // that CountCuts skips, and the tally below catches a miss offset by a double cut.
          ASSERT_NEAR(TotalLength(path), (rows + 1) * columns * 100 + (columns + 1) * rows * 50, 1e-6);
          ASSERT_TRUE(CountCuts(path) == once);
        }
      }
    }
  }
}

TEST_F(RectGrid, BridgeRunsOnIntoTheNextUnitAndIsLimitedByTheCell) {
  // A bridge of 80 is cut down to 49.99. The first curve takes 150 of the first cell and 49.99 of
  // the next, the second the remaining 150, and the third 250 - 49.99 = 200.01.
  const TCurveList path = Path(Cells(1, 2), "Snake", rcTopLeft, 80);
  ASSERT_EQ(Lengths(path), (std::vector<double>{199.99, 150, 200.01}));
  EXPECT_TRUE(path[0]->GetEndPoint().Equals({149.99, 50}));
  EXPECT_TRUE(path[1]->GetStartPoint().Equals({100, 50}));
  EXPECT_TRUE(path[2]->GetStartPoint().Equals({149.99, 50}));
  EXPECT_FALSE(path[0]->GetFastPierce());
  EXPECT_TRUE(path[1]->GetFastPierce());
}

TEST_F(RectGrid, StairCutsEachUnitsHolesFirstAlongTheDiagonals) {
  TZorShapeList parts;
  for (const TCurvePtr& cell : OfClass<TZorCurve>(Cells(3, 3)))
    parts.push_back(Part(cell, {Circle(cell->GetBoundBox().CenterPoint(), 5)}));
  const TCurveList path = Path(parts, "Stair", rcTopLeft);
  ASSERT_EQ(path.size(), 18U);
  std::vector<int> units;
  // Even places hold a hole and odd ones the outline of the same cell. A hole centred at (150, 75)
  // belongs to unit 1 * 3 + 1 = 4. The order expected below follows the diagonals 0, then 1 3,
  // then 6 4 2, then 5 7, then 8.
  for (int i = 0; i < 18; i += 2) {
    ASSERT_TRUE(Is<TZorCircle>(path[i]));
    const TPoint2D center = path[i]->GetBoundBox().CenterPoint();
    units.push_back(Floor(center.Y / 50) * 3 + Floor(center.X / 100));
  }
  EXPECT_EQ(units, (std::vector{0, 1, 3, 6, 4, 2, 5, 7, 8}));
}

TEST_F(RectGrid, BoundaryComesFirstOrLastAndIsPiercedInFull) {
  const TCurvePtr first = Path(Cells(2, 2), "BoundFirst", rcTopRight).front();
  const TCurvePtr lastOfTwoRows = Path(Cells(2, 2), "BoundLast", rcTopLeft).back();
  const TCurvePtr lastOfThreeRows = Path(Cells(3, 2), "BoundLast", rcTopLeft).back();
  EXPECT_TRUE(first->GetStartPoint().Equals({200, 0}));
  EXPECT_TRUE(lastOfTwoRows->GetStartPoint().Equals({0, 100}));
  EXPECT_TRUE(lastOfThreeRows->GetStartPoint().Equals({200, 150}));
  for (const TCurvePtr& bound : {first, lastOfTwoRows, lastOfThreeRows})
    EXPECT_TRUE(bound->GetIsClosed() && !bound->GetFastPierce());
}

TEST_F(RectGrid, RecognisesOnlyClosedEqualRectanglesThatTouch) {
  const std::vector<TPoint2D> corners{{100, 0}, {200, 0}, {200, 50}, {100, 50}};
  // Repeating the first vertex closes the shape and makes it acceptable, while the same four
  // corners left open are refused.
  const TPolylinePtr repeating = Polyline(corners);
  repeating->AddPoint(corners.front());
  const TPolylinePtr bulged = Cell(100);
  bulged->SetBulge(3, -0.1);
  const TPolylinePtr unfinished = Polyline(corners);
  unfinished->AddPoint({100, 10});
  const struct {
    const char* Name;
    TZorShapeList Others;
    bool IsGrid;
  } cases[] = {
      {"alone", {}, false},
      {"small gap", {Cell(100.005)}, true},
      {"gap", {Cell(100.02)}, false},
      {"out of line", {Cell(100, 0.001)}, false},
      {"shuffled", {Cell(100, 50), Cell(0, 50), Cell(100)}, true},
      {"short row", {Cell(100), Cell(0, 50)}, false},
      {"shifted row", {Cell(100), Cell(1, 50), Cell(101, 50)}, false},
      {"other size", {Rectangle({100, 0}, {199, 50})}, false},
      {"repeated vertex", {repeating}, true},
      {"open polyline", {Polyline(corners)}, false},
      {"bulge", {bulged}, false},
      {"poly-Bezier", {AsPolyBezier(*Cell(100))}, true},
      {"open poly-Bezier", {AsPolyBezier(*unfinished)}, false},
      {"part", {Part(Cell(100))}, true},
      {"plain insert", {Block({Cell(100)})->NewInsert({})}, false},
      {"empty insert", {Block({})->NewInsert({})}, false},
  };
  for (const auto& [name, others, isGrid] : cases) {
    TZorShapeList shapes = others;
    // The cell at the origin comes last, so a grid must be recognised whatever the order of its
    // cells.
    shapes.push_back(Cell(0));
    EXPECT_EQ(TRectCoedgeCombine().Prepare(shapes), isGrid) << name;
  }
}

TEST_F(RectGrid, BlockKeepsItsClassInAFileAndReadsFastPierceFromBothBits) {
  const TBlockPtr block = Walk(Cells(1, 2), "BoundLast", rcTopLeft);
  const std::vector<TPolylinePtr> contours = OfClass<TZorLwPolyline>(block->GetShapes().Live());
  for (const TPolylinePtr& contour : contours) contour->SetFlagBit(8, true);
  // All contours have bit 8, but only this one has bit 9 too. After loading it alone may read as
  // fast pierced, so one bit is not enough.
  contours[1]->SetFlagBit(9, true);
  FDrawing.Add(block->NewInsert({}));

  TestDrawing loaded(FDrawing.Xml());
  const TBlockPtr copy = loaded.Document().BlockByName("RectCoedgeBlock");
  ASSERT_TRUE(Is<TRectCoedgeBlock>(copy));
  EXPECT_TRUE(copy->IsFlyScan());
  EXPECT_FALSE(copy->GetShapes().GetShape(0)->GetFastPierce());
  EXPECT_TRUE(copy->GetShapes().GetShape(1)->GetFastPierce());
}

}  // namespace
}  // namespace dravik::test
