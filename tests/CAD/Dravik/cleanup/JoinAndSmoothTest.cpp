/*
 * Drives the joining and smoothing commands on small drawings, and calls circle fitting and the
 * smoothing optimizer directly. The command tests select shapes, run a command with or without a
 * number, and compare the resulting shapes, their order and what undo restores. The polygon and
 * wave helpers supply curves whose error and density are easy to work out.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/cleanup/CurveSmoothing.h"
#include "CAD/Dravik/cleanup/SmoothOptimizer.h"
#include "host/kernel/Cadcfg.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::cleanup {
namespace {

using namespace test;

TPolylinePtr RegularPolygon(int sides, double radius = 10) {
  std::vector<TPoint2D> points;
  for (int i = 0; i < sides; ++i) points.push_back(TPoint2D::Polar(radius, i * kTwoPi / sides));
  return Polygon(points);
}

// Points follow a sine of height 5 at steps of 0.25 in x; count points make count - 1 segments.
TPolylinePtr Wave(int count) {
  std::vector<TPoint2D> points;
  for (int i = 0; i < count; ++i) points.push_back({i * 0.25, 5 * std::sin(i * 0.05)});
  return Polyline(points);
}

TEST(ConnectNear, JoinsWithinItsDistanceInThePlaceOfTheFirstPiece) {
  const auto circle = Circle({50, 50}, 5);
  TestDrawing drawing{Line({0, 0}, {10, 0}), circle, Line({10, 10}, {10, 1}), Line({10, 10}, {0, 0.05})};
  // A circle has no free ends, so there is nothing to join.
  EXPECT_TRUE(drawing.Select({circle}).Run("ConnectNear").Cancelled());
  drawing.SelectAll().Run("ConnectNear");
  ASSERT_EQ(drawing.Shapes().size(), 2U);
  // The default distance bridges the 0.05 at the origin but not the 1 between (10,0) and (10,1).
  EXPECT_FALSE(drawing.View().Selection().at(0)->GetIsClosed());
  // Undo selects the three pieces again, without the circle, which took no part.
  EXPECT_EQ(drawing.Undo().View().Selection().size(), 3U);

  drawing.SelectAll().Run("ConnectNear", 2000);
  EXPECT_TRUE(drawing.Shapes()[0]->GetIsClosed());
  EXPECT_EQ(drawing.Shapes()[1], circle);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(ConnectNear, JoinsOnlyCurvesOfOneTechnologyAndClosesALoneLoop) {
  for (const bool isMarkFirst : {false, true}) {
    // The bend's end is 0.02 from both ends of the outline's gap of 0.05 or less, so a search by
    // distance alone would pick it.
    const auto bend = Line({0, 0.02}, {-40, 0.02});
    bend->AddBendingInfo(kMarkPort);
    const TZorShapeList outline{Line({0, 0}, {100, 0}), Line({100, 0}, {100, 50}), Line({100, 50}, {0, 50}),
                                Line({0, 50}, {0, 0.05})};
    TestDrawing drawing(outline);
    drawing.Add(bend);
    drawing.Select(isMarkFirst ? TZorShapeList{bend} : outline);
    drawing.View().Select(isMarkFirst ? outline : TZorShapeList{bend});
    drawing.Run("ConnectNear");
    TCurveList curves = drawing.Curves();
    ASSERT_EQ(curves.size(), 2U) << isMarkFirst;
    EXPECT_EQ(std::erase(curves, bend), 1U);
    EXPECT_TRUE(curves[0]->GetIsClosed());
    // The sides add up to 299.95, and closing the gap adds the last 0.05.
    EXPECT_NEAR(curves[0]->Length(), 300, 1e-9);
    EXPECT_EQ(curves[0]->GetChannelPort(), 1);
    EXPECT_FALSE(curves[0]->IsBendingLine());
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }

  const auto flyGap = Line({10, 0}, {20, 0});
  // Though it touches the line at (10,0), a fly gap must stay a piece of its own.
  flyGap->SetIsFlyGap(true);
  TestDrawing gapped{Line({0, 0}, {10, 0}), flyGap};
  const TCurveList pieces = gapped.Curves();
  EXPECT_EQ(gapped.SelectAll().Run("ConnectNear").Curves(), pieces);

  const auto nearlyClosed = Polyline({{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0.05}});
  TestDrawing drawing{nearlyClosed};
  drawing.SelectAll().Run("ConnectNear");
  EXPECT_TRUE(drawing.OnlyCurve().GetIsClosed());
  EXPECT_NEAR(drawing.OnlyCurve().Length(), 300, 1e-9);
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
  EXPECT_EQ(drawing.Undo().Curves(), TCurveList{nearlyClosed});
}

TEST(Smooth, RecognisesCircles) {
  // With 36 sides the middle of a side is 10 * (1 - cos 5°) = 0.038 inside the circle, within
  // 0.05; with 12 sides it is 0.34.
  const TCirclePtr circle = FitCircleToPolyline(*RegularPolygon(36), 0.05);
  ASSERT_TRUE(circle);
  EXPECT_NEAR(circle->GetRadius(), 10, 1e-9);
  for (const auto& other : {RegularPolygon(12), Rectangle(10, 20), Polygon({{0, 0}, {1, 1}, {2, 2}}), Wave(50)})
    EXPECT_FALSE(FitCircleToPolyline(*other, 0.05));
}

TEST(Smooth, StaysWithinItsToleranceWithFewerSegments) {
  const auto wave = Wave(400);
  wave->SetChannelPort(3);
  const auto square = Rectangle(10, 10);
  TestDrawing drawing{wave, square, RegularPolygon(72)};
  const TCurveList curves = drawing.SelectAll().Run("Smooth", 20).Key(TKey::Enter).Curves();
  ASSERT_EQ(curves.size(), 3U);
  // The untouched square moves to the front because replaced curves go to the end.
  EXPECT_EQ(curves[0], square);
  EXPECT_LT(curves[1]->Geometry().Count(), 40);
  EXPECT_EQ(curves[1]->GetChannelPort(), 3);
  // The 20 given to the command means 0.02 here.
  for (const TZorPolyPoint& vertex : wave->Points()) EXPECT_LE(curves[1]->DistanceTo(vertex.Point), 0.02);
  EXPECT_TRUE(Is<TZorCircle>(curves[2]));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
}

TEST(Smooth, RemembersATypedTolerance) {
  // The sides of this polygon lie up to 0.123 inside its circle, so 0.2 gives a circle and 0.05
  // does not.
  TestDrawing drawing{RegularPolygon(20)};
  EXPECT_TRUE(drawing.Run("Smooth").Cancelled());
  EXPECT_TRUE(drawing.SelectAll().Run("Smooth").Type("0.0005").RightClick({}).Cancelled());
  EXPECT_TRUE(Is<TZorCircle>(drawing.Run("Smooth").Type("0.2").Shapes()[0]));
  // The click accepts the tolerance typed in the run before.
  EXPECT_TRUE(Is<TZorCircle>(drawing.Undo().Run("Smooth").Click({}).Shapes()[0]));
  EXPECT_FALSE(Is<TZorCircle>(drawing.Undo().Run("Smooth").Type("0.05").Shapes()[0]));
}

TEST(SmoothOptimizer, TakesOnlyDenseCurves) {
  const auto withArc = [](TPolylinePtr polyline) {
    polyline->SetBulge(3, 0.1);
    return polyline;
  };
  // Pairs sit around the limits: 6 against 7 segments for plain lines, far more once an arc is
  // present, 33 against 34 for Beziers. The large polygon has many sides, but each is about 8.7
  // long.
  const std::pair<TCurvePtr, bool> cases[] = {
      {Wave(7), false},
      {Wave(8), true},
      {withArc(Wave(100)), false},
      {withArc(Wave(600)), true},
      {RegularPolygon(72, 100), false},
      {AsPolyBezier(*Wave(34)), false},
      {AsPolyBezier(*Wave(35)), true},
  };
  for (const auto& [curve, isReplaced] : cases) {
    TestDrawing drawing{curve};
    CADConfig().Smooth.Enabled = true;
    TZorSmoothOptimizer().Optimize(drawing.Portion().GetShapes(), &CADConfig());
    // A replaced curve is a new object, so comparing addresses is enough.
    EXPECT_EQ(&drawing.OnlyCurve() != curve.get(), isReplaced) << curve->EndParam();
  }
}

}  // namespace
}  // namespace dravik::cleanup
