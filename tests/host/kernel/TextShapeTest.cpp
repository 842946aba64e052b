/*
 * Checks how a text becomes closed contours and how its bounding box follows format,
 * transformation and content. Most checks read the box of the text itself, others explode it into
 * curves and measure those, so that box and outlines are held to the same geometry. Expected sizes
 * depend on the glyphs of the font in use, which is why some tolerances are as wide as 0.1.
 */
#include <gmock/gmock.h>

#include "host/kernel/ZorText.h"
#include "tests/host/kernel/DocumentSamples.h"

namespace dravik {
namespace {

using namespace document_samples;

TCurveList Outlines(const TZorText& text) {
  TZorShapes pieces;
  text.ExplodeTo(pieces);
  return pieces.LiveCurves();
}

TEST(TextShape, ExplodesIntoClosedContoursWithEachGlyphsHolesFirst) {
  TZorDocPortion portion;
  const auto text = AddTo(portion, std::make_shared<TZorText>("B ö\r", TPoint2D{5, 5}, 20));
  text->SetChannelPort(kMarkPort);
  portion.GetShapes().ExplodeAllText();
  EXPECT_TRUE(text->IsDeleted());
  const TCurveList contours = portion.GetShapes().LiveCurves();
  std::vector<bool> fills;
  for (const TCurvePtr& contour : contours) {
    EXPECT_TRUE(contour->GetIsClosed());
    EXPECT_EQ(contour->GetChannelPort(), kMarkPort);
    fills.push_back(contour->GetIsFill());
  }
  // "B" gives two holes and its outline, "ö" one hole, its body and two dots; the space and the
  // carriage return add nothing. Index 2 below is therefore the outline of "B".
  ASSERT_THAT(fills, testing::ElementsAre(false, false, true, false, true, true, true));
  EXPECT_EQ(contours[2]->RelationWithPoint(contours[0]->GetStartPoint()), TPointRelation::Inside);
  EXPECT_NEAR(contours[2]->GetBoundBox().Height(), 20, 1e-6);
  EXPECT_TRUE(SameBox(portion.GetBoundBox(), text->GetBoundBox()));
}

TEST(TextShape, AlignsItsLinesAboutThePoint) {
  TZorText text("HH\nH", {100, 50}, 6);
  // The two lines measure 16: a height of 6 plus 10 from baseline to baseline. With the point at Y
  // 50, Baseline puts the top at 50 + 6 and Middle at 50 + 16 / 2.
  const std::pair<TTextVAlign, double> tops[] = {
      {TTextVAlign::Baseline, 56}, {TTextVAlign::Top, 50}, {TTextVAlign::Middle, 58}};
  for (const auto& [align, top] : tops) {
    text.SetFormat({.Height = 6, .HAlign = TTextHAlign::Center, .VAlign = align});
    EXPECT_NEAR(text.GetBoundBox().Max.Y, top, 1e-6);
    EXPECT_NEAR(text.GetBoundBox().Height(), 16, 1e-6);
    EXPECT_NEAR(text.GetBoundBox().CenterPoint().X, 100, 0.01);
    // The last contour is the single H of the second line, so this fails if only the block is
    // centred and not each line.
    EXPECT_NEAR(Outlines(text).back()->GetBoundBox().CenterPoint().X, 100, 0.01);
  }
  text.SetFormat({.Height = 6, .HAlign = TTextHAlign::Right, .VAlign = TTextVAlign::Bottom});
  EXPECT_NEAR(text.GetBoundBox().Max.X, 99.2, 0.1);
  EXPECT_NEAR(text.GetBoundBox().Min.Y, 52, 0.1);
}

TEST(TextShape, TransformsAsItsOutlinesDoAndKeepsItsFormatWhenOnlyMoved) {
  TZorText text("Rg", {3, 4}, 7.3);
  text.SetFormat({.Height = 7.3, .WidthFactor = 0.9, .ObliqueAngle = 15});
  text.RotateBy(0.35, {3, 4});
  for (const TMatrix2D& matrix :
       {TMatrix2D::Rotation(2, {9, 1}), TMatrix2D::Scaling(-1, 1), TMatrix2D::Scaling(2, -0.5)}) {
    const auto moved = CloneOf(text);
    moved->TransformBy(matrix);
    // Of the three matrices only the rotation is no mirror, so only there must the lettering stay
    // equal.
    EXPECT_EQ(moved->HasSameLettering(text), !matrix.IsMirror());
    const TCurveList before = Outlines(text);
    const TCurveList after = Outlines(*moved);
    for (int i = 0; i < CountOf(before); ++i) {
      // Comparing at one parameter also ties down the order, start and direction of the contours,
      // not just their shape.
      EXPECT_TRUE(after.at(i)->PointAtParam(2.5).Equals(matrix.Transform(before[i]->PointAtParam(2.5))));
    }
  }
}

TEST(TextShape, SurvivesUnknownFontsBrokenBytesAndEmptiness) {
  TZorText text("H", {1, 2}, 10);
  const TRect2D usual = text.GetBoundBox();
  text.SetFormat({.FontName = "no such font:bold"});
  EXPECT_EQ(text.GetBoundBox(), usual);
  text.SetFormat({.FontName = "DejaVu Serif"});
  EXPECT_NE(text.GetBoundBox(), usual);
  // 0xFF never occurs in UTF-8 and the last two bytes begin a sequence that is cut short. An H
  // alone is one contour, so a count above 1 shows that broken bytes still draw something.
  text.SetText("\xFFH\xE2\x82");
  EXPECT_GT(Outlines(text).size(), 1U);
  text.SetText(" \n");
  EXPECT_EQ(text.GetBoundBox(), TRect2D::Around({1, 2}));
}

}  // namespace
}  // namespace dravik
