/*
 * Checks the OffsetNew command, which adds offset copies of selected contours, and TestComp, which
 * examines compensated tool paths. The copies follow the sources in the curve list, so the tests
 * find them by index and compare their sizes with hand-worked ones. Messages count as results too:
 * a lost copy is named, while a merely filled notch is passed over in silence.
 */
#include "host/kernel/Cadstrs.h"
#include "host/runtime/Text.h"
#include "host/view/OffsetParam.h"
#include "tests/CAD/Dravik/shaping/Contours.h"

namespace dravik::shaping {
namespace {

using namespace test;
using enum TOffsetStyle;

TEST(OffsetNew, GivesOutlinesAndHolesTheSizeAndSideOfTheStyle) {
  // Size applies to growing and Size2 to shrinking, for outlines and holes alike. Toward scrap
  // with 2 and 1, the outline grows by 2 and the hole shrinks to 9, as the scrap of a hole lies
  // inside it. The unknown style 7 uses Size2 for both. In the last row the hole grows only to 20,
  // not to the 35 that a Size of 25 alone would give.
  const struct {
    TCADOffsetParam Param;
    double OutlineOffset;
    double HoleRadius;
  } cases[] = {{{TowardScrap, 2, 1}, 2, 9},      {{Inward, 2, 1}, -1, 9},         {{Outward, 2, 1}, 2, 12},
               {{TowardMaterial, 2, 1}, -1, 12}, {{TOffsetStyle{7}, 2, 1}, 1, 9}, {{TowardMaterial, 25, 15}, -15, 20}};
  for (const auto& [param, outlineOffset, holeRadius] : cases) {
    TestDrawing drawing{Outline(Rectangle(100, 60)), Circle({50, 30}, 10)};
    drawing.SelectAll().RunWith("OffsetNew", param);
    const TCurveList curves = drawing.Curves();
    ASSERT_EQ(curves.size(), 4U);
    EXPECT_NEAR(curves[2]->GetBoundBox().Width(), 100 + 2 * outlineOffset, 1e-6);
    EXPECT_NEAR(curves[2]->Area(), (100 + 2 * outlineOffset) * (60 + 2 * outlineOffset), 1e-6);
    EXPECT_TRUE(curves[3]->CheckEqual(*Circle({50, 30}, holeRadius), 1e-9));
    EXPECT_TRUE(curves[2]->GetIsFill() && !curves[2]->IsSelected() && !curves[2]->CompensationPath());
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(OffsetNew, CopiesEveryPieceAndTellsPocketsFromOutlines) {
  // The neck is 2 wide and vanishes when both its sides move in by 2, which leaves 26 * 16 = 416
  // and 16 * 16 = 256 beside the source of 1020. Both pieces must keep the port and fill of the
  // source.
  TestDrawing pinched{OnPort(Outline(Dumbbell()), 3)};
  pinched.SelectAll().RunWith("OffsetNew", TCADOffsetParam{.Style = Inward, .Size2 = 2});
  ExpectAreas(pinched, {1020, 416, 256});
  for (const TCurvePtr& curve : pinched.Curves()) EXPECT_TRUE(curve->GetIsFill() && curve->GetChannelPort() == 3);

  // A square of 40 with a chamber of 20 by 20, open through a channel 2 wide. Growing by 2 closes
  // the channel, so the copy falls into an outline of 44 by 44 and the chamber, shrunk to 16 by
  // 16, which has to be unfilled.
  TestDrawing bay{Outline(Polygon({{0, 0},
                                   {40, 0},
                                   {40, 40},
                                   {21, 40},
                                   {21, 30},
                                   {30, 30},
                                   {30, 10},
                                   {10, 10},
                                   {10, 30},
                                   {19, 30},
                                   {19, 40},
                                   {0, 40}}))};
  bay.SelectAll().RunWith("OffsetNew", TCADOffsetParam{.Size = 2});
  ExpectAreas(bay, {1180, 44 * 44, 256});
  EXPECT_TRUE(bay.Curves().at(1)->GetIsFill());
  EXPECT_FALSE(bay.Curves().at(2)->GetIsFill());
  EXPECT_EQ(bay.Curves().at(2)->GetKind(), 0);
}

TEST(OffsetNew, FillsANotchTooNarrowForTheBeamAndNamesACurveLeftWithout) {
  // The notch is 2 mm wide: no beam of a larger kerf enters it, but an offset copy is geometry all the same.
  const std::pair<TCADOffsetParam, double> cases[] = {{{TowardScrap, 3, 1.5}, 164}, {{Outward, 2, 2}, 156}};
  for (const auto& [param, length] : cases) {
    TestDrawing drawing{Outline(Polygon({{0, 0}, {19, 0}, {19, 10}, {21, 10}, {21, 0}, {40, 0}, {40, 30}, {0, 30}}))};
    drawing.SelectAll().RunWith("OffsetNew", param);
    ASSERT_EQ(drawing.Curves().size(), 2U) << length;
    EXPECT_NEAR(drawing.Curves()[1]->Length(), length, 1e-6);
    // The sides of the copy differ by 10 and add up to half its length, so they are a quarter of
    // the length plus and minus 5: for 164 that is 46 by 36.
    EXPECT_NEAR(drawing.Curves()[1]->Area(), (length / 4 + 5) * (length / 4 - 5), 1e-6);
    EXPECT_TRUE(drawing.Messages().empty());
  }

  // Moving in by 3 from both sides needs more than the height of 4, so the first rectangle has no
  // copy and the message gives its bounds and the distance.
  TestDrawing drawing{Outline(Rectangle(10, 4)), Outline(Rectangle({20, 0}, {40, 20}))};
  drawing.SelectAll().RunWith("OffsetNew", TCADOffsetParam{.Style = Inward, .Size2 = 3});
  ASSERT_EQ(drawing.Curves().size(), 3U);
  EXPECT_NEAR(drawing.Curves()[2]->Area(), 14 * 14, 1e-6);
  EXPECT_TRUE(drawing.Said(Format(Cadstrs::SNoOffsetCopy, Cadstrs::SOutlineWord, 0.0, 0.0, 10.0, 4.0, 3.0)));
}

TEST(OffsetNew, PassesOverWhatHasNoOffset) {
  TestDrawing drawing{Line({0, 0}, {10, 0})};
  EXPECT_TRUE(drawing.SelectAll().Run("OffsetNew").Cancelled());
  EXPECT_TRUE(drawing.Messages().empty());
  EXPECT_TRUE(drawing.RunWith("OffsetNew", TCADOffsetParam{}).Cancelled());
  EXPECT_TRUE(drawing.Said(Cadstrs::SNoCurveSelected));

  // Open curves are now allowed, but a distance of 0.00001 is too small to give a copy.
  drawing.RunWith("OffsetNew", TCADOffsetParam{.Style = Outward, .Size = 0.00001, .OpenCurves = true});
  EXPECT_EQ(drawing.Curves().size(), 1U);
  drawing.Add(Circle({50, 0}, 1));
  // The circle of radius 1 disappears at 1.5 inward, so the third curve is the copy of the line,
  // on its left.
  drawing.SelectAll().RunWith("OffsetNew", TCADOffsetParam{Inward, 0.5, 1.5, 1, true});
  ASSERT_EQ(drawing.Curves().size(), 3U);
  EXPECT_TRUE(drawing.Curves()[2]->CheckEqual(*Line({0, 1.5}, {10, 1.5}), 1e-9));
  EXPECT_EQ(drawing.Command().GetCmdParamToStr(),
            R"({"NewSize":0.5,"NewSize2":1.5,"NewCorner":1,"NewStyle":2,"ClosedOnly":false})");
}

TEST(TestComp, MarksSharpVerticesAndShortSegmentsOfToolPaths) {
  const TCurvePtr outline = Outline(Rectangle(100, 60));
  TestDrawing drawing{outline, Rectangle({200, 0}, {210, 10})};
  outline->SetCompensation({1, 1, TCompensationStyle::Outward});
  EXPECT_TRUE(drawing.Run("TestComp").Cancelled());
  // The corners are rounded with radius 1, so the path has no sharp turn, its shortest segment is
  // a quarter circle of 1.570796 and its longest is the side of 100. With nothing to mark, the
  // command cancels.
  EXPECT_TRUE(drawing.Said("最大转向角0.000000° 最小微线段1.570796 最大弦长100.000000"));

  const auto markers = [&](int port) { return std::ranges::count(drawing.Shapes(), port, &TZorShape::GetChannelPort); };
  // Moving in by 29.96 leaves a path of 40.08 by 0.08, with square corners and two very short
  // sides.
  outline->SetCompensation({29.96, 0, TCompensationStyle::Inward});
  drawing.Run("TestComp");
  EXPECT_EQ(markers(7), 3);
  EXPECT_EQ(markers(9), 2);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

}  // namespace
}  // namespace dravik::shaping
