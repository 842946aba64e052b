/*
 * Checks the SlitReplace command, which takes a narrow slit out of a closed outline and puts a
 * single line down its middle instead. PlateWith builds a plate with a given notch, and EveryForm
 * varies start vertex, direction and curve class, since none of these may affect the result. Each
 * drawing selects everything, runs the command and is then inspected for the closed outline, the
 * centre line, the message or the undo step.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/editing/ReplaceSlitParam.h"
#include "host/kernel/Cadstrs.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::editing {
namespace {

using namespace test;

using TPoints = std::vector<TPoint2D>;

/// A 30 by 20 plate whose top side runs through `notch`.
TPoints PlateWith(const TPoints& notch) {
  // Runs clockwise from the lower left corner, so the notch has to be listed from left to right.
  TPoints points{{0, 0}, {0, 20}};
  points.insert(points.end(), notch.begin(), notch.end());
  points.insert(points.end(), {{30, 20}, {30, 0}});
  return points;
}

/// The outline from every start vertex, in both directions and both classes.
TCurveList EveryForm(TPoints points) {
  TCurveList forms;
  for (int i = 0; i < 2 * CountOf(points); ++i) {
    // After one full round of rotations the points are in their first order again, and the second
    // round walks them backwards. A plate of 8 points gives 16 rounds and 32 curves.
    if (i == CountOf(points)) std::reverse(points.begin(), points.end());
    std::rotate(points.begin(), points.begin() + 1, points.end());
    forms.insert(forms.end(), {Polygon(points), AsPolyBezier(*Polygon(points))});
  }
  return forms;
}

TEST(SlitReplace, ClosesTheMouthAndCutsTheMiddle) {
  // The mouth is closed at the lower of its two sides. In "uneven" the right side lies at 18, so
  // the line starts there and the area is 600 - 10 * 2 = 580. In "widening to the higher side" the
  // lower level runs on to the far leg at 10.1: 600 - 5.1 * 2 = 589.8. The line lies midway across
  // the mouth, not the floor.
  const struct {
    const char* Name;
    TPoints Notch;
    TLine2D CenterLine;
    double Area;
  } cases[] = {
      {"plain", {{10, 20}, {10, 12}, {10.1, 12}, {10.1, 20}}, {{10.05, 20}, {10.05, 12}}, 600},
      {"uneven", {{10, 20}, {10, 12}, {10.1, 12}, {10.1, 18}, {20, 18}, {20, 20}}, {{10.05, 18}, {10.05, 12}}, 580},
      {"widening",
       {{10, 20}, {10, 12}, {10.05, 12}, {10.05, 16}, {10.1, 16}, {10.1, 20}},
       {{10.05, 20}, {10.05, 12}},
       600},
      {"narrowing",
       {{10, 20}, {10, 12}, {10.15, 12}, {10.15, 16}, {10.1, 16}, {10.1, 20}},
       {{10.05, 20}, {10.05, 12}},
       600},
      {"widening to the higher side",
       {{5, 20}, {5, 18}, {10, 18}, {10, 12}, {10.05, 12}, {10.05, 16}, {10.1, 16}, {10.1, 20}},
       {{10.05, 18}, {10.05, 12}},
       589.8},
      {"no width", {{10, 20}, {10, 12}, {10, 20}}, {{10, 20}, {10, 12}}, 600},
      {"sharp V", {{10, 20}, {10.001, 12}, {10.002, 20}}, {{10.001, 20}, {10.001, 12}}, 600},
  };
  for (const auto& slit : cases) {
    for (const TCurvePtr& outline : EveryForm(PlateWith(slit.Notch))) {
      SCOPED_TRACE(slit.Name + (" from " + outline->GetStartPoint().ToString()));
      // Values set to be recognised again: the closed outline and the new line both have to carry
      // them.
      outline->SetChannelPort(3);
      outline->SetlayerName("CUT");
      outline->SetLineType("CONTINUOUS");
      outline->SetColorIndex(7);
      TestDrawing drawing{Outline(outline)};
      const TCurveList curves = drawing.SelectAll().Run("SlitReplace").Curves();
      ASSERT_EQ(curves.size(), 2U);
      // The sign of the area shows the direction, which the closed outline must keep.
      EXPECT_NEAR(curves[0]->Area(), std::copysign(slit.Area, outline->Area()), 1e-3);
      EXPECT_TRUE(curves[0]->GetIsClosed() && curves[0]->GetIsFill() && curves[0]->GetKind() == kOutlineKind);
      EXPECT_EQ(curves[0]->GetFilerName(), outline->GetFilerName());
      EXPECT_TRUE(curves[1]->CheckEqual(*Line(slit.CenterLine.StartPt, slit.CenterLine.EndPt), 2e-3));
      for (const TCurvePtr& curve : curves) {
        EXPECT_EQ(curve->GetChannelPort(), 3);
        EXPECT_EQ(curve->GetLayerName(), "CUT");
        EXPECT_EQ(curve->GetLineType(), "CONTINUOUS");
        EXPECT_EQ(curve->GetColorIndex(), 7);
      }
    }
  }
}

TEST(SlitReplace, LeavesWhatIsNoSlit) {
  // Both limits are exclusive. In doubles 10.2 - 10 comes out slightly below 0.2, so a bare
  // comparison would take the first notch for a slit.
  const TPoints notches[] = {
      {{10, 20}, {10, 12}, {10.2, 12}, {10.2, 20}},                      // as wide as the limit
      {{10, 20}, {10, 15}, {10.1, 15}, {10.1, 20}},                      // as deep as the limit
      {{10, 20}, {10, 28}, {10.1, 28}, {10.1, 20}},                      // a tab
      {{10, 20}, {10, 28}, {10, 20}},                                    // a spike
      {{10, 20}, {10, 12}, {11, 12}, {11, 16}, {10.1, 16}, {10.1, 20}},  // a wide pocket behind the mouth
      {{10, 20}, {10, 12}, {10, 12}, {10.1, 12}, {10.1, 20}},            // a leg without length
      {{10, 20}, {10, 12}, {10.1, 12}, {10.1, 20}, {10.1, 21}, {10.05, 19}, {10.05, 22}},  // a tooth in the mouth
  };
  for (const TPoints& notch : notches) {
    for (const TCurvePtr& outline : EveryForm(PlateWith(notch))) {
      TestDrawing drawing{outline};
      // Compares pointers, so the outline must be the same object and not a rebuilt equal one.
      // Finding no slit still commits the command rather than cancelling it.
      EXPECT_EQ(drawing.SelectAll().Run("SlitReplace").Curves(), TCurveList{outline}) << &notch - notches;
      EXPECT_TRUE(drawing.Committed()) << &notch - notches;
    }
  }
}

TEST(SlitReplace, FollowsItsParameterAndUndoes) {
  // Two slits 1 wide and 4 deep, too wide and too shallow for the default limits but within the
  // 1.5 and 3 passed below.
  TestDrawing drawing{Polygon(PlateWith({{5, 20}, {5, 16}, {6, 16}, {6, 20}, {9, 20}, {9, 16}, {10, 16}, {10, 20}}))};
  drawing.SelectAll().RunWith("SlitReplace", TReplaceSlitParam{1.5, 3});
  // The closed plate of 30 by 20 has a perimeter of 100, and each slit leaves a line of 4.
  EXPECT_NEAR(TotalLength(drawing.Curves()), 100 + 4 + 4, 1e-9);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(SlitReplace, CancelsWithoutASimpleClosedOutline) {
  // The point (25, -5) lies below the bottom side, so the closed outline crosses itself. The other
  // two shapes are an open polyline and a circle, so nothing selected qualifies.
  const TPoints notched = PlateWith({{10, 20}, {10, 12}, {10.1, 12}, {10.1, 20}, {20, 20}, {25, -5}});
  TestDrawing drawing{Polygon(notched), Polyline(notched), Circle({0, 0}, 5)};
  EXPECT_TRUE(drawing.SelectAll().Run("SlitReplace").Cancelled());
  EXPECT_TRUE(drawing.Said(Cadstrs::SNoCurveSelected));
}

}  // namespace
}  // namespace dravik::editing
