/*
 * Tests the removal of duplicates as a user command: draw, select, run, then compare the number,
 * order and lengths of what is left. Lines on one axis make overlaps easy to read, and tables
 * cover the pairings of lines, arcs, polylines and points. A curve inside another disappears,
 * while one that sticks out is shortened at its end. Most drawings are also undone and redone to
 * show that trimming can be taken back.
 */
#include <gtest/gtest.h>

#include "host/kernel/Cadcfg.h"
#include "host/kernel/ZorPoint.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::cleanup {
namespace {

using namespace test;

// The ends may be given in falling order, which draws the line backwards.
TCurvePtr OnAxis(double from, double to) { return Line({from, 0}, {to, 0}); }

TShapePtr Point(double x, double y) { return std::make_shared<TZorPoint>(TPoint2D{x, y}); }

TCurvePtr Bulged(std::vector<TZorPolyPoint> points) { return std::make_shared<TZorLwPolyline>(std::move(points)); }

TEST(RemoveDup, RemovesAndTrimsLinesAndUndoes) {
  const TCurvePtr last = OnAxis(0, 100);
  TestDrawing drawing{OnAxis(0, 100), OnAxis(60, 150), OnAxis(10, 20), last};
  drawing.SelectAll().Run("RemoveDup", 10);
  ASSERT_EQ(drawing.Curves().size(), 2U);
  // Of the two equal lines the later one survives.
  EXPECT_EQ(drawing.Curves()[0], last);
  // The line from 60 to 150 keeps 100 to 150, so 100 + 50 are left of 300.
  EXPECT_NEAR(TotalLength(drawing.Curves()), 150, 1e-9);
  EXPECT_TRUE(drawing.Curves()[1]->IsSelected());
  // The count fits the equal line, the inner one and the one that was trimmed.
  EXPECT_TRUE(drawing.Said("removed: 3 "));
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
  EXPECT_NEAR(TotalLength(drawing.Undo().Curves()), 300, 1e-9);
}

TEST(RemoveDup, TrimsOnlyEnds) {
  // The length of one degree of arc at radius 10; the flat arc's 10 of these equal 0.1° at radius
  // 1000.
  const double degree = DegToRad(1) * 10;
  const auto upperHalf = [&] { return Bulged({{{10, 0}, 1}, {{-10, 0}}}); };
  // Lengths follow the drawing's order after the run, where a trimmed curve comes behind the
  // untouched ones. The line from 5 to 35 loses 5-10 and 30-35 to the polyline and is listed
  // second with 20. A line covered in its middle stays whole, as trimming would break it in two.
  const struct {
    const char* Name;
    TZorShapeList Shapes;
    std::vector<double> Lengths;
  } cases[] = {
      {"the inner line first", {OnAxis(20, 10), OnAxis(0, 100)}, {100}},
      {"lines that touch", {OnAxis(0, 10), OnAxis(10, 30)}, {10, 20}},
      {"a line trimmed twice", {OnAxis(0, 10), OnAxis(20, 35), OnAxis(30, 5)}, {10, 15, 10}},
      {"arcs against each other", {Arc({}, 10, 0, 90), Arc({}, 10, 150, -120)}, {90 * degree, 60 * degree}},
      {"an arc met at both ends", {Arc({}, 10, 0, 300), Arc({}, 10, 270, 120)}, {300 * degree, 60 * degree}},
      {"a flat arc by its chord", {Line({-9, 1000}, {0, 1000}), Arc({}, 1000, 90.1, -0.2)}, {9, 10 * degree}},
      {"a line off a polyline's sides",
       {OnAxis(5, 35), Polyline({{0, 0}, {7, 0}, {10, 0}, {10, 5}, {30, 5}, {30, 0}, {40, 0}})},
       {50, 20}},
      {"a line's middle", {Rectangle(10, 10), OnAxis(-5, 15)}, {40, 20}},
      {"an arc off a polyline's arcs", {upperHalf(), Arc({}, 10, 45, 180)}, {180 * degree, 45 * degree}},
      {"polylines with a common end",
       {Polyline({{0, 5}, {0, 0}, {10, 0}}), Polyline({{20, 7}, {20, 0}, {4, 0}, {0, 0}})},
       {15, 17}},
      {"polylines with common arcs",
       {upperHalf(), Bulged({{{0, -15}}, {{0, -10}, -1}, {{0, 10}}})},
       {180 * degree, 5 + 90 * degree}},
      {"the open one gives way", {Polyline({{5, 0}, {20, 0}, {20, 3}}), Rectangle(10, 10)}, {40, 13}},
      {"closed neighbours", {Rectangle(10, 10), Rectangle({10, 0}, {30, 10})}, {40, 60}},
      {"equal poly-Beziers", {AsPolyBezier(*Circle({}, 10)), AsPolyBezier(*Circle({}, 10))}, {360 * degree}},
      {"a circle and a polyline", {Circle({}, 10), upperHalf()}, {360 * degree, 180 * degree}},
      {"a polyline that runs back", {Polyline({{0, 0}, {10, 0}, {3, 0}})}, {10}},
      {"inserts", {Part(Rectangle(10, 10)), Part(Rectangle(10, 10))}, {40, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TestDrawing drawing(c.Shapes);
    const TCurveList curves = drawing.SelectAll().Run("RemoveDup").Curves();
    ASSERT_EQ(curves.size(), c.Lengths.size());
    // The tolerance leaves room for the flat arc, which is matched against a line and not against
    // an equal arc.
    for (int i = 0; i < CountOf(curves); ++i) EXPECT_NEAR(curves[i]->Length(), c.Lengths[i], 1e-3);
    EXPECT_TRUE(drawing.UndoAndRedoRestore());
  }
}

TEST(RemoveDup, NeverGivesUpACutForAMarkNorAMarkForAnUncutLine) {
  // Left is the number of shapes that remain. It is 1 if the other shape lies within the kept one,
  // and 2 if it sticks out or is of another kind.
  const struct {
    TShapePtr Kept, Other;
    int Left;
  } cases[] = {
      {OnAxis(0, 10), OnAxis(0, 10), 1},
      {OnAxis(0, 10), OnAxis(2, 8), 1},
      {OnAxis(0, 10), OnAxis(-5, 15), 2},
      {OnAxis(0, 10), OnAxis(5, 15), 2},
      {OnAxis(0, 10), Polyline({{5, 0}, {15, 0}, {15, 5}}), 2},
      {Point(5, 0), OnAxis(0, 10), 2},
      {Point(5, 0), Point(5, 0), 1},
  };
  for (const auto& c : cases) {
    // The first port of each pair outranks the second: cut before mark, cut before uncut, mark
    // before uncut.
    for (const auto& [keptPort, otherPort] : {std::pair(2, kMarkPort), {1, kUncutPort}, {kMarkPort, kUncutPort}}) {
      for (const bool isKeptFirst : {true, false}) {
        // Each combination needs fresh copies, because the run may delete or trim the shapes and
        // the table is used again.
        const TShapePtr kept = CloneOf(c.Kept);
        const TShapePtr other = CloneOf(c.Other);
        kept->SetChannelPort(keptPort);
        other->SetChannelPort(otherPort);
        TestDrawing drawing{isKeptFirst ? kept : other, isKeptFirst ? other : kept};
        // Without this setting points are left alone, and the case of two equal points would keep
        // both.
        CADConfig().RemoveDup.RemovePoints = true;
        EXPECT_EQ(CountOf(drawing.SelectAll().Run("RemoveDup").Shapes()), c.Left) << &c - cases;
        EXPECT_FALSE(kept->IsDeleted()) << &c - cases;
      }
    }
  }
}

TEST(RemoveDup, KeepsCurvesOfPiecesShorterThanTheTolerance) {
  TestDrawing drawing;
  std::vector<TPoint2D> fine;
  for (int i = 0; i < 100; ++i) {
    // Each piece of 0.004 is drawn twice, so half of them must go while the short neighbours stay,
    // leaving 100 * 0.004 = 0.4.
    for (int copy = 0; copy < 2; ++copy) drawing.Add(Line({i * 0.004, 20}, {(i + 1) * 0.004, 20}));
    fine.push_back({5, 3 - i * 0.004});
  }
  fine.insert(fine.end(), {{5, 0}, {8, 0}});
  drawing.Add(Rectangle(10, 10));
  drawing.Add(Polyline(fine));
  // The polyline loses its last side, 5 to 8, to the rectangle and keeps the upright 3; the
  // rectangle keeps its 40.
  EXPECT_NEAR(TotalLength(drawing.SelectAll().Run("RemoveDup").Curves()), 0.4 + 40 + 3, 1e-6);
}

TEST(RemoveDup, LeavesJointsWhereTheyWere) {
  const auto polyline = Polyline({{0, 0}, {10, 0}, {20, 0}, {20, 10}});
  // The joints lie at (5,0) and (20,5). The rectangle covers the axis from 0 to 15, so the first
  // goes with the trimmed part.
  polyline->AddMicroConnect(0.5, 1);
  polyline->AddMicroConnect(2.5, 1);
  TestDrawing drawing{Rectangle(15, -10), polyline};
  const TCurvePtr trimmed = drawing.SelectAll().Run("RemoveDup").Curves().back();
  ASSERT_EQ(trimmed->GetMiconList().size(), 1U);
  // Checked as a point because parameters count vertices: with the start of the polyline gone, the
  // same place has another number.
  EXPECT_TRUE(trimmed->PointAtParam(trimmed->GetMiconList()[0].StartParam).Equals({20, 5}));
}

TEST(RemoveDup, RemovesPointsOnlyWhenConfigured) {
  const TZorShapeList shapes{Point(1, 0), Point(2, 0), OnAxis(0, 10), Point(3, 0), Point(5, 5), Point(5, 5)};
  TestDrawing drawing(shapes);
  // By default even equal points stay.
  EXPECT_EQ(drawing.SelectAll().Run("RemoveDup").Shapes(), shapes);
  CADConfig().RemoveDup.RemovePoints = true;
  // A later curve takes only one earlier point with it.
  EXPECT_EQ(drawing.Run("RemoveDup").Shapes(), (TZorShapeList{shapes[1], shapes[2], shapes[5]}));
}

TEST(RemoveDup, NeedsASelectionAndTakesItsTolerance) {
  TestDrawing drawing{OnAxis(0, 10), Line({0, 0.3}, {10, 0.3})};
  EXPECT_TRUE(drawing.Run("RemoveDup").Cancelled());
  // Started as an action, the command also reports that it has nothing to work on.
  EXPECT_FALSE(drawing.View().CommandManager().ExecuteAction("RemoveDup"));
  // The action succeeds, yet both lines remain for the runs below, since 0.3 is beyond the default
  // tolerance.
  EXPECT_TRUE(drawing.SelectAll().View().CommandManager().ExecuteAction("RemoveDup"));
  // So large a number does not merge the lines, though they are just 0.3 apart.
  EXPECT_EQ(drawing.Run("RemoveDup", 100000).Shapes().size(), 2U);
  EXPECT_EQ(drawing.Run("RemoveDup", 500).Shapes().size(), 1U);
  // The number is given in thousandths, so 500 becomes 0.5, enough to span the 0.3.
  EXPECT_EQ(drawing.Command().GetCmdParamToStr(), R"({"Tolerance":0.5})");
}

}  // namespace
}  // namespace dravik::cleanup
