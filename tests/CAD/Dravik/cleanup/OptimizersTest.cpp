/*
 * Checks the clean-up steps in three ways: through the optimizer service, through the stack run on
 * import, and through the command for tiny shapes. Small plates with a tooth or notch on top give
 * exact areas and lengths, so the numbers tell whether a spike went. In the longer tests each step
 * works on what the one before left, and the order of calls matters.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/cleanup/RemoveOptimizers.h"
#include "CAD/Dravik/cleanup/RemoveTrivialCmdParam.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/ShapesOptimizerIntf.h"
#include "host/kernel/ZorPoint.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::cleanup {
namespace {

using namespace test;

IShapesOptimizer& Service() { return *AppSys().Supports<IShapesOptimizer>(); }

/// A plate of 100 by 50 whose top side makes a detour through `spike`.
std::vector<TPoint2D> PlateWith(const std::vector<TPoint2D>& spike) {
  // The top side runs from right to left, so the points of the spike must too, or the outline
  // would cross itself.
  std::vector<TPoint2D> points{{0, 50}, {0, 0}, {100, 0}, {100, 50}};
  points.insert(points.end(), spike.begin(), spike.end());
  return points;
}

// A negative height cuts a notch into the plate, and a width of zero gives a hairpin with no area.
std::vector<TPoint2D> Tooth(double width, double height) {
  return PlateWith({{50 + width, 50}, {50 + width, 50 + height}, {50, 50 + height}, {50, 50}});
}

/// The area and the length after the removal of spikes.
std::pair<double, double> Despiked(const TCurvePtr& curve, double parallelAngle = 1) {
  TestDrawing drawing{curve};
  // The limits are 0.2 for the width of a spike and 5 for its height.
  Service().RemoveDupSmallLine(drawing.Portion().GetShapes(), 0.2, 5, parallelAngle);
  // The winding changes the sign of the area, which does not matter here.
  return {std::abs(drawing.OnlyCurve().Area()), drawing.OnlyCurve().Length()};
}

TEST(Spikes, TeethGoAndNotchesStayFromAnyStartInEitherWinding) {
  // A spike that stays adds width * height to the area and twice its height to the length: the
  // wide tooth gives 5000 + 0.3 * 3 = 5000.9 and 300 + 6 = 306.
  const struct {
    const char* Name;
    std::vector<TPoint2D> Points;
    double Area, Length;
  } cases[] = {
      {"tooth", Tooth(0.05, 3), 5000, 300},
      {"tooth too wide to snap", Tooth(0.15, 3), 5000, 300},
      {"hairpin", Tooth(0, 3), 5000, 300},
      {"notch", Tooth(0.05, -3), 4999.85, 306},
      {"wide tooth", Tooth(0.3, 3), 5000.9, 306},
      {"long tooth", Tooth(0.05, 6), 5000.3, 312},
      {"a slot by itself", {{0, 0}, {0.15, 0}, {0.15, 4}, {0, 4}}, 0.6, 8.3},
      {"at a step", {{0, 0}, {100, 0}, {100, 53}, {99.85, 53}, {99.85, 50}, {0, 50}}, 5000, 300},
  };
  // Copied by value, since the loop below turns and reverses the points.
  for (auto c : cases) {
    for (int turn = 0; turn < 2 * CountOf(c.Points); ++turn) {
      // After one full round of starting points the winding is reversed for a second round.
      if (turn == CountOf(c.Points)) std::ranges::reverse(c.Points);
      std::ranges::rotate(c.Points, c.Points.begin() + 1);
      const auto [area, length] = Despiked(Polygon(c.Points));
      EXPECT_NEAR(area, c.Area, 1e-6) << c.Name << turn;
      EXPECT_NEAR(length, c.Length, 1e-6) << c.Name << turn;
    }
  }
}

TEST(Spikes, APolyBezierLosesThoseWhoseFirstLegIsShorter) {
  // The step's first leg goes up 3 and its second down 53, so it is removed. Reversed, the long
  // leg comes first and 0.15 * 3 = 0.45 stays.
  const auto step = Polygon({{0, 0}, {0, 50}, {99.85, 50}, {99.85, 53}, {100, 53}, {100, 0}});
  EXPECT_NEAR(Despiked(AsPolyBezier(*step)).first, 5000, 1e-6);
  step->ReverseDir();
  EXPECT_NEAR(Despiked(AsPolyBezier(*step)).first, 5000.45, 1e-6);
  // At this angle any corner passes for a hairpin.
  EXPECT_NEAR(Despiked(AsPolyBezier(*Rectangle(2, 4)), 120).first, 8, 1e-6);
}

TEST(Optimizers, TheImportStackRunsWhatIsSwitchedOn) {
  const TVPolyline2D outline = Polygon(Tooth(0.15, 3))->GetPolyline2D(1);
  TestDrawing drawing{Line({20, 20}, {20.001, 20})};
  // Halving the index adds each of the 8 sides twice, 16 lines that with the tiny one make 17.
  for (int i = 0; i < 2 * outline.SegmentCount(); ++i) drawing.Add(std::make_shared<TZorLine>(outline.Line(i / 2)));
  TZorOptimizerStack& stack = TCADDocument::FOptimizers();
  // Calling the procedure twice must not enter the optimizers twice.
  for (int call = 0; call < 2; ++call) AppSys().CallProc("InitRemoveOptimizer");
  EXPECT_EQ(stack.ListCount(), 5);

  // Without a configuration nothing runs.
  stack.Optimize(drawing.Portion().GetShapes(), nullptr);
  EXPECT_EQ(drawing.Shapes().size(), 17U);
  stack.Optimize(drawing.Portion().GetShapes(), &CADConfig());
  // Duplicates are gone and the sides joined, leaving the outline and the tiny line.
  EXPECT_EQ(drawing.Shapes().size(), 2U);
  CADConfig().RemoveTrivial.Enabled = CADConfig().SmallLine.Enabled = true;
  CADConfig().CleanUp.Advanced = false;
  stack.Optimize(drawing.Portion().GetShapes(), &CADConfig());
  // The tiny line is gone, but the tooth still adds 2 * 3 until the advanced clean-up is on.
  EXPECT_NEAR(drawing.OnlyCurve().Length(), 306, 1e-6);
  CADConfig().CleanUp.Advanced = true;
  stack.Optimize(drawing.Portion().GetShapes(), &CADConfig());
  EXPECT_NEAR(drawing.OnlyCurve().Length(), 300, 1e-6);
}

TEST(Optimizers, TheServiceRunsOneStepAtATime) {
  TestDrawing drawing{Line({0, 0}, {9, 0}), std::make_shared<TZorPoint>(TPoint2D{4, 0}),
                      Part(Rectangle({0, 5}, {9, 9}), {Line({0, 0}, {9, 0}), Line({9.5, 0}, {12, 0})})};
  TZorShapes& shapes = drawing.Portion().GetShapes();
  // Exploding the part gives five shapes, among them a second line from 0 to 9, which goes next.
  Service().Explode(shapes, true, false);
  Service().RemoveDup(shapes, 0.01);
  EXPECT_EQ(shapes.GetCountActive(), 4);
  Service().RemoveDupPoint(shapes, 0.01);
  EXPECT_EQ(shapes.GetCountActive(), 3);
  // Bridges the 0.5 between 9 and 9.5, making one line of 12. Without it two shapes would count as
  // tiny, not one; the rectangle, 26 round, stays.
  Service().connectnear(shapes, 1, 0);
  Service().RemoveTrivial(shapes, 20);
  EXPECT_TRUE(drawing.Said("Tiny shapes removed: 1 "));
  EXPECT_TRUE(drawing.OnlyCurve().GetIsClosed());
}

TEST(RemoveTrivial, RemovesWhatIsSmallerThanItsSize) {
  TestDrawing drawing{Line({0, 0}, {0.005, 0}), Line({0, 1}, {0.5, 1}), Rectangle(5, 5)};
  EXPECT_EQ(drawing.Run("RemoveTrivial").Shapes().size(), 2U);
  // The default size takes the line of 0.005 but not that of 0.5, so a second run finds nothing.
  EXPECT_TRUE(drawing.Run("RemoveTrivial").Cancelled());
  EXPECT_EQ(drawing.RunWith("RemoveTrivial", TRemoveTrivialCmdParam{1}).Shapes().size(), 1U);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

}  // namespace
}  // namespace dravik::cleanup
