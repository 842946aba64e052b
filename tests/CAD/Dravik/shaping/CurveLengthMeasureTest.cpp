/*
 * Drives the CurveLengthMeasure command with clicks, moves and keys, and reads the lengths from
 * its messages and from the canvas. The command stays active after a result, so the next click
 * starts a new measurement. Clicked points are taken to the curve first, which the clicks beside
 * it rely on.
 */
#include "host/app/AppSystem.h"
#include "tests/CAD/Dravik/shaping/Contours.h"

namespace dravik::test {
namespace {

TEST(CurveLengthMeasure, MeasuresEitherWayRoundAndStartsAgain) {
  TestDrawing drawing{Circle({500, 0}, 5), Rectangle(100, 60)};
  // The short way is 90 + 20 = 110. Space switches to the other way round the border of 320, which
  // leaves 210, and the same point twice measures the full border.
  EXPECT_TRUE(drawing.Run("CurveLengthMeasure").Click({10, 0}).Click({100, 20}).Said(" 110.0000"));
  EXPECT_TRUE(drawing.Click({10, -40}).Key(TKey::Space).Click({100, 20}).Said(" 210.0000"));
  AppSys().MainSettings().RichMessages = true;
  EXPECT_TRUE(drawing.Click({10, 0}).Click({10, 0}).Said(R"(\B\#008000320.0000\b\#000000)"));
  EXPECT_FALSE(drawing.RightClick({0, 0}).View().CommandManager().Current());
}

TEST(CurveLengthMeasure, MeasuresAnArcFromEitherEnd) {
  TestDrawing drawing{Arc({0, 0}, 10, 0, 180)};
  EXPECT_TRUE(drawing.Run("CurveLengthMeasure").Click({0, 10}).Click({10, 0}).Said("15.7080"));
}

TEST(CurveLengthMeasure, PreviewsThePieceIfThereIsOne) {
  TestDrawing drawing{Line({0, 0}, {100, 0})};
  const TCADCanvas& canvas = drawing.View().Canvas();
  drawing.Run("CurveLengthMeasure", 1).Click({10, 0}).Move({40, 5});
  EXPECT_NEAR(canvas.Strokes().back().Path.Length(), 30, 1e-9);
  ASSERT_EQ(canvas.Labels().size(), 4U);
  EXPECT_EQ(canvas.Labels().back().Text, "Curve length: 30.0000");

  // On an open line the start point again gives no piece, so its stroke and labels vanish and the
  // click reports nothing.
  drawing.Move({10, 5});
  EXPECT_EQ(canvas.Strokes().size(), 1U);
  EXPECT_EQ(canvas.Labels().size(), 2U);
  EXPECT_FALSE(drawing.Click({10, 5}).Said("length"));
  EXPECT_EQ(drawing.View().CommandManager().Current()->GetCmdParamToStr(), "true");
}

}  // namespace
}  // namespace dravik::test
