/*
 * Runs the CombineArea command on overlapping, ring-shaped and separate contours. The expected
 * areas come from adding the shapes by hand, and they also show that the sources are gone, since
 * ExpectAreas compares the whole drawing.
 */
#include "tests/CAD/Dravik/shaping/Contours.h"

namespace dravik::test {
namespace {

TEST(CombineArea, UnitesTheOutlinesAndKeepsTheHole) {
  const TCurvePtr hole = Circle({5, 5}, 2);
  // The squares overlap in 10 by 10, so the union has 400 + 400 - 100 = 700 and a border of 80 +
  // 80 - 40 = 120. One is reversed, as winding must not turn the union into a difference.
  TestDrawing drawing{OnPort(Rectangle(20, 20), 3), Reversed(Rectangle({10, 10}, {30, 30})), hole};
  drawing.SelectAll().Run("CombineArea");
  ExpectAreas(drawing, {700, 4 * kPi});
  EXPECT_FALSE(hole->IsDeleted());
  const TCurvePtr united = drawing.Curves().back();
  EXPECT_NEAR(united->Length(), 120, 1e-9);
  EXPECT_EQ(united->GetChannelPort(), 3);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
  EXPECT_TRUE(united->IsSelected());
}

TEST(CombineArea, MakesAHoleOfWhatTheContoursEnclose) {
  // Four bars form a ring of 30 by 30 around a gap of 10 by 10. The border of 120 must be filled,
  // that of 40 not.
  TestDrawing drawing{Outline(Rectangle(30, 10)), Rectangle(10, 30), Rectangle({20, 0}, {30, 30}),
                      Rectangle({0, 20}, {30, 30})};
  drawing.SelectAll().Run("CombineArea");
  ExpectAreas(drawing, {900, 100});
  for (const TCurvePtr& curve : drawing.Curves()) EXPECT_EQ(curve->GetIsFill(), curve->Length() > 100);
}

TEST(CombineArea, RemovesOnlyTheClosedLabelsInside) {
  const TCurvePtr inside = OnPort(Circle({0, 0}, 1), kMarkPort);
  const TCurvePtr open = OnPort(Line({2, 0}, {3, 0}), kMarkPort);
  const TCurvePtr outside = OnPort(Circle({20, 0}, 1), kMarkPort);
  // The outside label lies within the common bounds of the three contours but in none of them.
  TestDrawing drawing{
      Circle({0, 0}, 10), Rectangle({-50, -50}, {-40, 50}), Rectangle({40, -50}, {50, 50}), inside, open, outside};
  drawing.SelectAll().Run("CombineArea");
  EXPECT_TRUE(inside->IsDeleted());
  EXPECT_EQ(drawing.Curves().size(), 5U);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(CombineArea, LeavesWhatItCannotUnite) {
  struct TClosedLine : TZorLine {
    using TZorLine::TZorLine;
    bool GetIsClosed() const override { return true; }
  };
  // Neither a line that calls itself closed nor a polygon of two points has an area to unite.
  const auto other = std::make_shared<TClosedLine>(TPoint2D{0, 0}, TPoint2D{5, 0});
  TestDrawing drawing{other, Polygon({{0, 5}, {10, 15}})};
  EXPECT_TRUE(drawing.Run("CombineArea").Cancelled());
  EXPECT_TRUE(drawing.SelectAll().Run("CombineArea").Committed());
  EXPECT_EQ(drawing.Curves().size(), 2U);
}

}  // namespace
}  // namespace dravik::test
