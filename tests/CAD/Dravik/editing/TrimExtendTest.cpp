/*
 * Drives the Trim and Extend commands as a user would, with moves, clicks and drags on a small
 * drawing. Moving over a curve shows a preview on the canvas, and a click applies it and leaves
 * the command running for the next pick. The other shapes serve as cutting edges or boundaries,
 * and a curve can also serve as its own. ExpectRuns then checks both ends and the length of what
 * remains.
 */
#include <gtest/gtest.h>

#include "host/kernel/Cadstrs.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::editing {
namespace {

using namespace test;

// An upright line across the x axis that ends at y = 20, so it does not reach shapes drawn higher
// up.
TShapePtr Post(double x) { return Line({x, -20}, {x, 20}); }

void ExpectRuns(const TCurvePtr& curve, TPoint2D start, TPoint2D end, double length) {
  EXPECT_TRUE(curve->GetStartPoint().Equals(start)) << curve->GetStartPoint().ToString();
  EXPECT_TRUE(curve->GetEndPoint().Equals(end)) << curve->GetEndPoint().ToString();
  EXPECT_NEAR(curve->Length(), length, 1e-6);
}

TEST(TrimAndExtend, CutALineAndBringItBack) {
  TestDrawing drawing{Line({0, 0}, {100, 0}), Post(30), Post(70)};
  // A reference to the live list, so it shows the preview after each later move.
  const auto& strokes = drawing.View().Canvas().Strokes();
  drawing.Run("Trim").Move({50, 0});
  ASSERT_EQ(strokes.size(), 1U);
  // The preview is the piece that a click would remove, from 30 to 70.
  EXPECT_NEAR(strokes[0].Path.Length(), 40, 1e-9);
  EXPECT_EQ(strokes[0].Pen, (TPen{clYellow, 3}));
  drawing.Move({50, 10});
  EXPECT_TRUE(strokes.empty());
  drawing.Click({50, 0});
  ExpectRuns(drawing.Curves()[0], {0, 0}, {30, 0}, 30);
  ExpectRuns(drawing.Curves()[1], {70, 0}, {100, 0}, 30);
  EXPECT_EQ(drawing.View().CommandManager().Current()->Name(), "Trim");
  EXPECT_TRUE(drawing.UndoAndRedoRestore());

  // The first line now ends at 30. The post standing at that end does not stop it, so the next
  // boundary is at 70.
  drawing.Run("Extend").Move({20, 0});
  ASSERT_EQ(strokes.size(), 2U);
  EXPECT_EQ(strokes[0].Pen.Style, TPenStyle::psDot);
  EXPECT_EQ(strokes[1].Path.StartPoint().X, 70);
  drawing.Click({20, 0});
  ExpectRuns(drawing.Curves()[0], {0, 0}, {70, 0}, 70);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(Trim, LeavesOneCurve) {
  const struct {
    TZorShapeList Shapes;
    TPoint2D Pick, Start, End;
    double Length;
  } cases[] = {
      {{Line({0, 0}, {100, 0}), Post(30)}, {10, 0}, {30, 0}, {100, 0}, 70},
      {{Line({0, 0}, {100, 0}), Post(30)}, {90, 0}, {0, 0}, {30, 0}, 30},
      {{Line({0, 0}, {100, 0}), Post(30), Post(100)}, {90, 0}, {0, 0}, {30, 0}, 30},
      {{Line({0, 0}, {100, 0}), Post(30), Post(99.95)}, {90, 0}, {0, 0}, {30, 0}, 30},
      {{Rectangle(40, 10)}, {20, 0}, {40, 0}, {0, 0}, 60},
      {{Rectangle(40, 10)}, {20, 10}, {0, 10}, {40, 10}, 60},
      {{AsPolyBezier(*Rectangle(40, 10))}, {0, 5}, {0, 0}, {0, 10}, 90},
      {{Circle({0, 0}, 10), Post(0)}, {8, 6}, {0, 10}, {0, -10}, 10 * kPi},
      {{Circle({0, 0}, 10), Post(0)}, {-10, 0}, {0, -10}, {0, 10}, 10 * kPi},
      {{Polyline({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, -5}})}, {5, 0}, {10, 0}, {10, -5}, 45},
  };
  // A remainder of only 0.05, as beyond the post at 99.95, is dropped with the piece. A rectangle
  // without cutting edges loses the picked side: 100 - 40 = 60. The last polyline crosses itself
  // at (10, 0) and loses the 10 before it: 55 - 10 = 45.
  for (const auto& trim : cases) {
    SCOPED_TRACE(&trim - cases);
    TestDrawing drawing(trim.Shapes);
    // The number of shapes stays the same, so the trimmed curve is left in one piece.
    ASSERT_EQ(drawing.Run("Trim").Click(trim.Pick).Shapes().size(), trim.Shapes.size());
    ExpectRuns(drawing.Curves()[0], trim.Start, trim.End, trim.Length);
  }
}

TEST(Trim, RefusesAndKeepsWaiting) {
  // The two short lines both start at (0, 95) on the circle, so it is touched in one place only,
  // which is not enough to cut a piece out of it.
  TestDrawing drawing{Line({0, 0}, {100, 0}),   Post(25),           Post(50),
                      Line({0, 50}, {100, 50}), Circle({0, 90}, 5), Line({0, 95}, {9, 99}),
                      Line({0, 95}, {-9, 99})};
  const std::string before = drawing.Xml();
  // The picks are two crossings, where the line and a post meet, then a line that nothing crosses,
  // an empty spot and the circle.
  drawing.Run("Trim").Click({25, 0}).Click({50, 0}).Click({50, 50}).Click({60, 30}).Click({0, 85});
  // The drag passes over the posts at 25 and 50 at once and cuts neither.
  drawing.RightClick({40, 0}).Drag({20, 10}, {60, 12});
  EXPECT_EQ(drawing.Command().State(), TCmdState::Running);
  drawing.Move({40, 0}).Confirm();
  EXPECT_EQ(drawing.Xml(), before);
}

TEST(Trim, TakesADragAndAClickWithoutAMove) {
  TestDrawing drawing{Line({0, 0}, {100, 0}), Post(30), Post(70)};
  // The drag crosses the line at (80, 0) and removes the piece from 70 to 100. The move afterwards
  // leaves a preview of the piece around 50.
  drawing.Run("Trim").Drag({75, 5}, {85, -5}).Move({50, 0});
  ExpectRuns(drawing.Curves()[0], {0, 0}, {70, 0}, 70);
  // Pressed without a move first, so the press must find its own piece, the upper half of the
  // post, instead of using the one last hovered.
  drawing.View().CommandManager().MouseDown(TMouseButton::Left, {30, 10});
  drawing.View().CommandManager().MouseUp(TMouseButton::Left, {30, 10});
  ExpectRuns(drawing.Curves()[1], {30, -20}, {30, 0}, 20);

  // The piece that was hovered last is another one of the same curve.
  drawing.Move({50, 0}).View().CommandManager().MouseDown(TMouseButton::Left, {10, 0});
  drawing.View().CommandManager().MouseUp(TMouseButton::Left, {10, 0});
  ExpectRuns(drawing.Curves()[0], {30, 0}, {70, 0}, 40);
}

TEST(Trim, PicksNothingOnALockedOrHiddenChannel) {
  for (const int bit : {TDbTechParam::kLockedBit, TDbTechParam::kShownBit}) {
    TestDrawing source{Line({0, 0}, {100, 0}), Post(30)};
    // Sets the bit for locked but clears the bit for shown, so each round makes the channel
    // unavailable in one way.
    source.Portion().Settings.Channels[1].SetFlagBit(bit, bit == TDbTechParam::kLockedBit);
    const std::string saved = source.Xml();
    TestDrawing drawing(saved);
    EXPECT_EQ(drawing.Run("Trim").Click({50, 0}).Drag({75, 5}, {85, -5}).Xml(), saved);
  }
}

TEST(Extend, ReachesTheFirstBoundaryBeyondTheNearerEnd) {
  // A bulge is the tangent of a quarter of the angle, negative for clockwise, so this is a quarter
  // circle of radius 10 about the origin. Extending it back to (-10, 0) adds another 5 * pi.
  const auto bulged = std::make_shared<TZorLwPolyline>(
      std::vector<TZorPolyPoint>{{{0, 10}, -std::tan(kPi / 8)}, {{10, 0}}, {{10, -30}}});
  const struct {
    TZorShapeList Shapes;
    TPoint2D Pick, Start, End;
    double Length;
  } cases[] = {
      {{Line({0, 0}, {10, 0}), Post(-9), Post(-5), Post(0), Post(20)}, {2, 0}, {-5, 0}, {10, 0}, 15},
      {{Line({0, 0}, {10, 0}), Part(Outline(Circle({30, 0}, 5)))}, {8, 0}, {0, 0}, {25, 0}, 25},
      {{Arc({0, 0}, 10, 0, 60), Post(0)}, {6, 8}, {10, 0}, {0, 10}, 5 * kPi},
      {{Arc({0, 0}, 10, 0, 60), Post(0)}, {10, 0.1}, {0, -10}, TPoint2D::Polar(10, kPi / 3), 25 * kPi / 3},
      {{Arc({0, 0}, 10, 60, -60), Post(0)}, {10, 0.1}, TPoint2D::Polar(10, kPi / 3), {0, -10}, 25 * kPi / 3},
      {{Polyline({{0, 30}, {0, 0}, {10, 0}, {10, 0}}), Post(20)}, {8, 0}, {0, 30}, {20, 0}, 50},
      {{Polyline({{0, 0}, {9, 0}, {9, 9}, {5, 9}, {5, 4}})}, {5, 5}, {0, 0}, {5, 0}, 31},
      {{bulged, Line({-20, 0}, {0, 0})}, {6, 8}, {-10, 0}, {10, -30}, 10 * kPi + 30},
  };
  // A post at the end of the line itself is passed over, and the one at -5 comes before the one at
  // -9. The arc of 60 degrees grows to 90 at one end, or by 90 at the other to 150, which is 25 *
  // pi / 3. A last side without length still extends in the direction of the one before.
  for (const auto& extend : cases) {
    SCOPED_TRACE(&extend - cases);
    TestDrawing drawing(extend.Shapes);
    ExpectRuns(drawing.Run("Extend").Click(extend.Pick).Curves()[0], extend.Start, extend.End, extend.Length);
  }
}

TEST(Extend, KeepsAJointInItsPlace) {
  const auto line = Line({0, 0}, {10, 0});
  line->AddMicroConnect(0.5, 1);
  TestDrawing drawing{line, Post(40)};
  // The joint sits 5 along the line. Once the line is 40 long, its parameter has to become 5 / 40
  // to stay there.
  EXPECT_NEAR(drawing.Run("Extend").Click({9, 0}).Curves()[0]->GetMiconList().at(0).StartParam, 5.0 / 40, 1e-9);
}

TEST(Extend, SaysWhyItRefuses) {
  TestDrawing drawing{Arc({0, 0}, 10, 0, 90), Circle({50, 50}, 5), AsPolyBezier(*Line({0, 50}, {10, 50}))};
  // Four clicks give three messages: the first hits nothing and stays silent, the circle and the
  // Bezier curve cannot be extended, and the arc has no boundary ahead.
  drawing.Run("Extend").Click({30, 30}).Click({55, 50}).Click({9, 50}).Click({6, 8}).Move({6, 8});
  EXPECT_EQ(drawing.Messages(),
            (std::vector{Cadstrs::SNotSupportExtend, Cadstrs::SNotSupportExtend, Cadstrs::SCannotFindExtendBoundary}));
  ASSERT_EQ(drawing.View().Canvas().Strokes().size(), 1U);
  // Only the quarter arc itself is drawn, without an added piece.
  EXPECT_NEAR(drawing.View().Canvas().Strokes()[0].Path.Length(), 5 * kPi, 1e-9);
}

}  // namespace
}  // namespace dravik::editing
