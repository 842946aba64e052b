/*
 * Checks TZorScanLines, a shape that holds a run of straight lines, through ungrouping, drawing,
 * loading, moving and comparing, and also the ScanMark command. The lines keep the order in which
 * they are added, and the gaps between them are not stored as lines but appear when the shape is
 * drawn.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "CAD/Dravik/flycut/FlyScanParams.h"
#include "CAD/Dravik/flycut/linear/ZorScanLines.h"
#include "host/kernel/GeoGeometry.h"
#include "host/kernel/ShapeXml.h"
#include "host/runtime/Xml.h"
#include "tests/CAD/Dravik/flycut/FlyCutChecks.h"

namespace dravik::flycut {
namespace {

using namespace test;

std::shared_ptr<TZorScanLines> ScanLines(const std::vector<TLine2D>& lines) {
  auto shape = std::make_shared<TZorScanLines>();
  for (const TLine2D& line : lines) shape->AddLine(line);
  return shape;
}

TEST(ScanLinesShape, UngroupsIntoPlainLinesAndJoinsThoseThatTouch) {
  for (const double secondStart : {12, 10}) {
    const auto shape = ScanLines({{{0, 0}, {10, 0}}, {{secondStart, 0}, {20, 0}}});
    TestDrawing drawing(TestDrawing{Block({shape})->NewInsert({})}.Xml());
    drawing.SelectAll().Run("ungroup");
    EXPECT_EQ(drawing.Shapes().size(), secondStart == 12 ? 2u : 1u);
    // With a gap the lengths add up to 10 + 8 = 18; the touching pair becomes one line of 20.
    EXPECT_NEAR(TotalLength(drawing.Curves()), 30 - secondStart, 1e-9);
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
  TestDrawing mixed{Block({ScanLines({{{0, 0}, {10, 0}}}), Circle({0, 30}, 2)})->NewInsert({})};
  EXPECT_NEAR(TotalLength(mixed.SelectAll().Run("ungroup").Curves()), 10 + 4 * kPi, 1e-9);
  // Ordinary lines that touch stay separate when they are ungrouped.
  TestDrawing plain{Block({Line({0, 0}, {10, 0}), Line({10, 0}, {20, 0})})->NewInsert({})};
  EXPECT_EQ(plain.SelectAll().Run("ungroup").Shapes().size(), 2u);
}

TEST(ScanLinesShape, IsWithinTheBoundWithEachOfItsLines) {
  const TLine2D first{{0, 0}, {10, 0}};
  const TLine2D last{{20, 0}, {30, 0}};
  EXPECT_TRUE(ScanLines({first, {{12, 0}, {18, 0}}, last})->IsWithinBound());
  // The bad point is in the middle line, where a look at the first and last lines would miss it.
  for (const TPoint2D middle : {TPoint2D{std::nan(""), 0}, TPoint2D{2e9, 0}})
    EXPECT_FALSE(ScanLines({first, {{12, 0}, middle}, last})->IsWithinBound()) << middle.ToString();
}

TEST(ScanLinesShape, DrawsOnlyGapsWorthFlying) {
  // These parameters are shared, so they are reset to keep the result independent of other tests.
  FlyScanParams() = {};
  TGeoGeometry geometry;
  ScanLines({{{0, 0}, {10, 0}}, {{12, 0}, {20, 0}}, {{20.2, 0}, {30, 0}}, {{31, 9}, {40, 9}}})->Draw(geometry);
  std::string drawn;
  for (const TGeoWorldMeta& meta : geometry.Entities().at(0).Metas)
    drawn += meta.Kind == TPathKind::Cut ? '=' : meta.Path[0].IsBezier() ? '~' : '-';
  // The gap of 2 is bridged by a curve, the gap of 0.2 is left out, and the slanting one to (31,
  // 9) is a straight line.
  EXPECT_EQ(drawn, "=~==-=");
}

TEST(ScanLinesShape, LoadsLenientlyAndMovesAsAWhole) {
  const TestDrawing withPackage;
  const auto xml = LoadXmlText(R"(<ScanLines><LINE X1="10"/><Other X0="7"/><Line X0="12" X1="20"/></ScanLines>)");
  const auto shape = As<TZorScanLines>(LoadShape(xml.first_child()));
  // Missing attributes read as 0 and the Other element is skipped, which leaves 10 + 8 = 18.
  EXPECT_EQ(shape->GetSimulateLength(), 18);
  EXPECT_EQ(shape->GetKeyPoints().at(3).Index, 3);
  EXPECT_EQ(shape->GetBoundBox(), (TRect2D{{0, 0}, {20, 0}}));

  shape->ReverseDir();
  shape->RotateBy(kHalfPi, {});
  EXPECT_TRUE(shape->CheckEqual(*ScanLines({{{0, 20}, {0, 12}}, {{0, 10}, {0, 0}}}), 1e-9));
  // Only the inner end at 15 differs, so comparing the outer ends or the bounding box would not
  // notice it.
  EXPECT_FALSE(shape->CheckEqual(*ScanLines({{{0, 20}, {0, 15}}, {{0, 10}, {0, 0}}}), 1e-9));
  EXPECT_EQ(shape->GetBoundBox(), (TRect2D{{0, 0}, {0, 20}}));
  ExpectPoints({shape->VectorEnd(), TZorScanLines().VectorStart(), TZorScanLines().VectorEnd()}, {{0, -1}, {}, {}});
}

TEST(ScanMark, CommitsAndChangesNothing) {
  TestDrawing drawing{Rectangle(20, 10), Line({0, 20}, {5, 25}), ScanLines({})};
  const std::string before = drawing.Xml();
  EXPECT_TRUE(drawing.Run("ScanMark").Committed());
  EXPECT_EQ(drawing.Xml(), before);

  // As a hole grown by a kilometre: at 1 mm, more strokes than a drawing holds.
  TestDrawing huge{Rectangle({0, -1e6}, {20, 1e6})};
  const std::string hugeBefore = huge.Xml();
  // A height of two million millimetres at 1 mm a stroke comes to about two million strokes.
  EXPECT_THAT([&] { huge.Run("ScanMark"); },
              testing::ThrowsMessage<ERangeError>(testing::HasSubstr("more than a million strokes")));
  EXPECT_EQ(huge.Xml(), hugeBefore);
}

}  // namespace
}  // namespace dravik::flycut
