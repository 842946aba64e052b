/*
 * Runs the replace and bend-shortening commands by name on small drawings and compares the shapes
 * they leave. A test builds a TestDrawing from its sources, Run or RunWith executes one command,
 * and the drawing then answers with its shapes, a cancelled state, the messages said or its XML.
 * The last test calls the bending tool directly, without a drawing.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/DravikStrs.h"
#include "CAD/Dravik/cleanup/ShortenBendingTool.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorPoint.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::cleanup {
namespace {

using namespace test;

// Hands back the pointer it was given, so a test can still recognise its own curve among the
// results.
TCurvePtr OnPort(int port, TCurvePtr curve) {
  curve->SetChannelPort(port);
  return curve;
}

TEST(CircleReplace, GivesTheEnclosingCircleOnTheSamePort) {
  // The arc gives the whole circle it lies on. The line becomes a diameter, and the 6 by 8
  // rectangle has a diagonal of 10, hence radius 5 about (3, 4).
  const std::pair<TCurvePtr, TCircle2D> cases[] = {{Arc({1, 2}, 7, 0, 30), {{1, 2}, 7}},
                                                   {Line({0, 0}, {6, 0}), {{3, 0}, 3}},
                                                   {Rectangle(6, 8), {{3, 4}, 5}},
                                                   {AsPolyBezier(*Circle({}, 200)), {{}, 200}}};
  for (const auto& [curve, expected] : cases) {
    TestDrawing drawing{OnPort(4, curve)};
    const auto circle = As<TZorCircle>(drawing.Run("CircleReplace").Shapes().at(0));
    EXPECT_TRUE(circle->GetCenterPoint().Equals(expected.Center, 1e-3));
    EXPECT_NEAR(circle->GetRadius(), expected.Radius, 1e-3);
    EXPECT_EQ(circle->GetChannelPort(), 4);
  }
  TestDrawing drawing{Line({0, 0}, {6, 0})};
  EXPECT_TRUE(drawing.RunWith("CircleReplace", TReplaceParam{.UseExtParam = true}).Cancelled());
  EXPECT_TRUE(drawing.Said(Cadstrs::SNoMatchShapeFound));
}

TEST(PointReplace, LeavesOnePointPerPlaceAndKeepsSpecksThroughRedo) {
  const auto speck = Circle({9, 9}, 0.00005);
  const auto square = Rectangle(4, 4);
  TestDrawing drawing{Circle({1, 2}, 1), Circle({1, 2}, 3), speck, square};
  const TZorShapeList shapes = drawing.RunWith("PointReplace", TReplaceParam{1, true}).Shapes();
  // Shapes compare by pointer, so speck and square must be the very objects put in, while the two
  // circles about (1, 2) leave a single point.
  ASSERT_EQ(shapes, (TZorShapeList{shapes[0], speck, square}));
  EXPECT_EQ(As<TZorPoint>(shapes[0])->GetLocation(), (TPoint2D{1, 2}));
  EXPECT_EQ(shapes[0]->GetChannelPort(), kMarkPort);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(CrossLineReplace, DrawsNothingTwice) {
  TestDrawing drawing{Circle({0, 0}, 5), Circle({8, 0}, 5)};
  EXPECT_EQ(drawing.Run("CrossLineReplace").Curves().size(), 4U);
  // Two crosses with lines of 10 would draw 40; the horizontal lines share x from 3 to 5, and that
  // stretch counts once.
  EXPECT_NEAR(TotalLength(drawing.Curves()), 38, 1e-9);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(CrossLineReplace, AFixedSizeTakesPointsToo) {
  TestDrawing drawing{Rectangle(0.02, 6), std::make_shared<TZorPoint>(TPoint2D{20, 20})};
  EXPECT_NEAR(TotalLength(drawing.RunWith("CrossLineReplace", TReplaceParam{0, true, 0.05}).Curves()), 6.1, 1e-9);
  // Undo brings the sources back, or the second run would get the crosses. At size 2 each source
  // gives two lines of 2.
  EXPECT_NEAR(TotalLength(drawing.Undo().RunWith("CrossLineReplace", TReplaceParam{0, true, 2}).Curves()), 8, 1e-9);
}

TEST(CrossLineReplace, RefusesAFixedSizeBeyondTheBound) {
  TestDrawing drawing{Rectangle(4, 4)};
  const std::string xml = drawing.Xml();
  EXPECT_TRUE(drawing.RunWith("CrossLineReplace", TReplaceParam{0, true, 1e300}).Cancelled());
  EXPECT_TRUE(drawing.Said(DravikStrs::SizeBeyondBoundMessage(1e300)));
  EXPECT_EQ(drawing.Xml(), xml);
  // What came of such crosses: circles that no drawing can hold.
  EXPECT_TRUE(drawing.Run("CircleReplace").Committed());
  EXPECT_NEAR(As<TZorCircle>(drawing.Shapes().at(0))->GetRadius(), std::sqrt(8), 1e-3);
}

// Each end loses 10 and keeps a piece of up to 100. A line of 300 gives 10 to 110 and 190 to 290;
// on 150 the two would overlap, so one piece runs from 10 to 140. A path that turns back to 50
// goes by its end points and gives 10 to 40. A line of 20 has nothing left and stays whole.
TEST(ShortenBending, LeavesPiecesNearTheEndsOfStraightMarks) {
  // The x of the ends of each piece; none where the shape stays.
  const std::pair<TCurvePtr, std::vector<double>> cases[] = {
      {Line({0, 0}, {150, 0}), {10, 140}},
      {Line({300, 0}, {0, 0}), {290, 190, 110, 10}},
      {AsPolyBezier(*Polyline({{0, 0}, {100, 0}, {300, 0}})), {10, 110, 190, 290}},
      {Polyline({{0, 0}, {100, 0}, {50, 0}}), {10, 40}},
      {Polyline({{0, 0}, {100, 0}, {15, 0}}), {}},
      {Line({0, 0}, {20, 0}), {}},
      {Polyline({{0, 0}, {100, 0}, {200, 1}}), {}},
      {Polygon({{0, 0}, {100, 0}}), {}},
      {Arc({}, 500, 0, 20), {}},
  };
  for (const auto& [curve, expected] : cases) {
    TestDrawing drawing{OnPort(kMarkPort, curve)};
    std::vector<double> ends;
    for (const TCurvePtr& piece : drawing.Run("ShortenBending").Curves()) {
      EXPECT_EQ(piece->GetChannelPort(), kMarkPort);
      // Where the shape stays, the result is the source itself, which adds no ends.
      if (piece != curve)
        ends.insert(ends.end(), {RoundTo(piece->GetStartPoint().X, -6), RoundTo(piece->GetEndPoint().X, -6)});
    }
    EXPECT_EQ(ends, expected);
    EXPECT_EQ(curve->IsDeleted(), !expected.empty());
  }
}

TEST(ShortenBending, TheToolGoesByTheMarkWhenAskedAndPassesItOn) {
  const TShortenBendingTool tool({.EdgeDis = 5, .BendingLen = 20});
  const auto line = Line({0, 0}, {100, 0});
  EXPECT_FALSE(tool.CheckShape(line, true));
  line->AddBendingInfo(2);
  line->SetlayerName("Bends");
  EXPECT_TRUE(tool.CheckShape(line, true));
  EXPECT_FALSE(tool.CheckShape(line, false));
  const TCurveList pieces = OfClass<TZorCurve>(tool.CreateNewShape(line));
  // The pieces run from 5 to 25 and from 75 to 95.
  EXPECT_NEAR(TotalLength(pieces), 40, 1e-9);
  for (const TCurvePtr& piece : pieces) EXPECT_TRUE(piece->IsBendingLine() && piece->GetLayerName() == "Bends");
}

}  // namespace
}  // namespace dravik::cleanup
