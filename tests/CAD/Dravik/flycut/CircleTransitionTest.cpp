/*
 * Checks the geometry behind circle flights without running a command: tangents between circles,
 * smooth ways between two directed points, the choice of flight, obstacles, and the recognition of
 * round curves. The tests call the classes directly on shapes whose answers can be worked out by
 * hand. A circle's path start and turning sense together fix where a flight leaves and which way
 * it heads. The shared FlyScanParams() are reset before the choice of flight is tested.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/flycut/FlyScanParams.h"
#include "CAD/Dravik/flycut/circles/CircleConnection.h"
#include "CAD/Dravik/flycut/circles/CircleList.h"
#include "CAD/Dravik/flycut/circles/FuzzyCircle.h"
#include "CAD/Dravik/flycut/circles/TransitionLine.h"
#include "host/kernel/ZorText.h"
#include "tests/kit/Shapes.h"

namespace dravik::flycut {
namespace {

using namespace test;

// Changes the circle it is given and returns the same one, so calls can be nested.
TCirclePtr StartingAt(TCirclePtr circle, TPoint2D start) {
  circle->SetPathStart(start);
  return circle;
}

// A bulge is the tangent of a quarter of the arc's angle, positive for counterclockwise: 1 is a
// half circle and 0 a straight side. The polyline stays open even when its ends meet.
TPolylinePtr Bulged(std::vector<TZorPolyPoint> points) { return std::make_shared<TZorLwPolyline>(std::move(points)); }

// The corners, not the sides, lie on the radius, the first one at (radius, 0).
TPolylinePtr RegularPolygon(int corners, double radius) {
  std::vector<TPoint2D> points;
  points.reserve(corners);
  for (int i = 0; i < corners; ++i) points.push_back(TPoint2D::Polar(radius, kTwoPi * i / corners));
  return Polygon(points);
}

TEST(CircleConnection, RunsInTheCuttingDirectionOfBothCircles) {
  // The two low bits give the four pairs of turning senses. The centres are about 19.6 apart and
  // the radii add up to 7, so the crossing tangents needed for opposite senses exist too.
  for (const int senses : {0, 1, 2, 3}) {
    const auto a = Circle({1, 2}, 2);
    const auto b = Circle({20, 7}, 5);
    a->SetClockWise(senses & 1);
    b->SetClockWise(senses & 2);
    const TLine2D line = TCircleConnection(*a, *b).ConnLine;
    EXPECT_TRUE(a->IsOn(line.StartPt) && b->IsOn(line.EndPt)) << senses;
    EXPECT_TRUE(a->TangentAfter(a->ParamAtPoint(line.StartPt)).Equals(line.GetDirection())) << senses;
    EXPECT_TRUE(b->TangentAfter(b->ParamAtPoint(line.EndPt)).Equals(line.GetDirection())) << senses;
  }
}

TEST(CircleConnection, ThrowsWhenEitherCircleLiesInsideTheOther) {
  const auto large = Circle({0, 0}, 5);
  // The tangent length is the square root of d² - (r1 - r2)². Centres 3 apart with radii 5 and 2
  // give 0, the last distance that works; at 2.9 the root would be of a negative number.
  EXPECT_NEAR(TCircleConnection(*large, *Circle({3, 0}, 2)).ConnLine.Length(), 0, 1e-9);
  EXPECT_THROW(TCircleConnection(*large, *Circle({2.9, 0}, 2)), Exception);
  EXPECT_THROW(TCircleConnection(*Circle({2.9, 0}, 2), *large), Exception);
  EXPECT_THROW(TCircleConnection(*large, *large), Exception);
}

TEST(TransitionLine, FindsTheShortestSmoothWay) {
  // With radius 2 the U covers a drop of 10: two quarter turns take 4 of it and add 2 pi of
  // length, and 6 are straight. Going round the corner to (10, 10) would take 16 + pi, while two
  // turns of 45 degrees joined by a straight of sqrt(128) take about 14.46.
  const struct {
    TPoint2D End, Direction;
    double Length;
  } cases[] = {
      {{10, 0}, {-1, 0}, 17.094},                // an S
      {{0, 4}, {-1, 0}, kTwoPi},                 // one half circle
      {{0, -10}, {-1, 0}, 6 + kTwoPi},           // a U
      {{10, 10}, {0, 1}, std::sqrt(128) + kPi},  // shorter than round the corner
      {{10, 0}, {1, 0}, 10},
  };
  for (const auto& [end, direction, length] : cases) {
    SCOPED_TRACE(end.ToString());
    double radius = 2;
    const auto way = TTransitionLineFunc().CalcTransitionLine({0, 0}, {1, 0}, end, direction, radius);
    ASSERT_TRUE(way);
    EXPECT_NEAR(way->Length(), length, 1e-3);
    EXPECT_TRUE(way->GetEndPoint().Equals(end));
    EXPECT_TRUE(way->TangentAfter(0).Equals({1, 0}) && way->TangentBefore(way->EndParam()).Equals(direction));
    // The joints inside the way must not bend; both ends are checked above.
    for (int i = 1; i < way->EndParam(); ++i) EXPECT_TRUE(way->TangentBefore(i).Equals(way->TangentAfter(i)));
  }
}

TEST(TransitionLine, ShrinksTheRadiusUntilAWayFits) {
  TTransitionLineFunc search;
  double radius = 2;
  EXPECT_FALSE(search.CalcTransitionLine({0, 0}, {1, 0}, {0, 3}, {-1, 0}, radius));
  search.FMinRadius = 0.1;
  EXPECT_TRUE(search.CalcTransitionLine({0, 0}, {1, 0}, {0, 3}, {-1, 0}, radius));
  // The search writes the radius it settled on back to the caller. A half turn has to fit into a
  // span of 3: radius 2 needs 4 and 1.6 needs 3.2, while 1.28, which is 2 * 0.8 * 0.8, needs 2.56.
  EXPECT_NEAR(radius, 1.28, 1e-9);
}

TEST(CalcConnect, TakesTheFirstKindOfFlightThatFits) {
  FlyScanParams() = {};
  TFlyObstacles holes;
  const TCircleList list({}, true, false, holes);
  const auto from = StartingAt(Circle({0, 0}, 2), {0, -2});
  const auto flightTo = [&](TPoint2D center, TPoint2D start) {
    return list.CalcConnect(*from, *StartingAt(Circle(center, 2), start));
  };
  EXPECT_TRUE(Is<TZorLine>(flightTo({20, 0}, {20, -2})));
  EXPECT_TRUE(Is<TZorPolyBezier>(flightTo({20, 5}, {20, 3})));
  // The ends are 14 apart in y. Two quarter turns of radius 1 use up 2 of that and are pi long
  // together, which leaves 12 straight.
  EXPECT_NEAR(flightTo({0, 10}, {0, 12})->Length(), 12 + kPi, 1e-9);
  // Straight back takes two half turns, more than the arcs may turn.
  EXPECT_NEAR(flightTo({-20, 0}, {-20, -2})->Length(), 22, 1e-9);
}

TEST(FlyObstacles, ExemptOnlyTheStartOfAFlight) {
  const TCurvePtr straight = Line({0, -2}, {20, -2});
  const TCurvePtr halfTurn = Bulged({{{0, -2}, 1}, {{0, 6}}});
  // A touch at the start of a flight does not count, but one at its end does, and so does running
  // along an obstacle. The bulge from (5, 0) to (15, 0) dips to y = -5, so its arc meets the
  // flight though its chord does not. The half turn passes (4, 2) and cuts the rectangle at about
  // (3.46, 0) and (3.46, 4). The last arc is a quarter of the half that is not flown: it shares
  // only the start, yet counts as crossed.
  const struct {
    const char* Name;
    TCurvePtr Flight;
    TShapePtr Obstacle;
    bool IsCrossed;
  } cases[] = {
      {"line across", straight, Line({10, -5}, {10, 5}), true},
      {"line at the start", straight, Line({0, -5}, {0, 5}), false},
      {"line at the end", straight, Line({20, -5}, {20, 5}), true},
      {"line along", straight, Line({-5, -2}, {5, -2}), true},
      {"circle left", straight, Circle({0, 0}, 2), false},
      {"circle grazed", straight, Circle({10, 0}, 2), true},
      {"polyline along", straight, Polyline({{-5, -2}, {5, -2}}), true},
      {"doubled side", straight, Polyline({{9, -5}, {9, 5}, {9, -5}, {9, 5}}), true},
      {"outline around", straight, Rectangle({-5, -5}, {25, 5}), false},
      {"bulge across", straight, Bulged({{{5, 0}, 1}, {{15, 0}}}), true},
      {"box of a text", straight, std::make_shared<TZorText>("L", TPoint2D{8, -8}, 10), true},
      {"arc leaving a circle", halfTurn, Circle({0, 0}, 2), false},
      {"arc on a circle", halfTurn, Circle({0, 2}, 4), true},
      {"arc through a side", halfTurn, Rectangle({3, 0}, {9, 4}), true},
      {"other half of the arc's circle", halfTurn, Bulged({{{0, -2}, -0.4142135623730951}, {{-4, 2}}}), true},
  };
  for (const auto& [name, flight, obstacle, isCrossed] : cases) {
    TFlyObstacles holes;
    holes.Add(obstacle);
    EXPECT_EQ(holes.CheckCrossWithHoles(flight, 1), isCrossed) << name;
    EXPECT_FALSE(holes.CheckCrossWithHoles(flight, 0)) << name;
  }
}

TEST(TransLineCamValid, AllowsAWiderTurnWhileOneAxisLeads) {
  TFlyObstacles holes;
  const TCircleList list({}, true, true, holes);
  const auto isValid = [&](double degrees, double length) {
    const TPoint2D end = TPoint2D::Polar(length, DegToRad(degrees));
    // The centre lies 100 to the left of the line's end, so the line arrives along the circle's
    // tangent and the whole turn is at the start.
    const auto to = StartingAt(Circle(end + end.RotateCcw90().Stretch(100), 100), end);
    return list.TransLineCamValid(*StartingAt(Circle({0, 100}, 100), {0, 0}), *to, *Line({0, 0}, end));
  };
  // At 30 degrees a line of 10 goes 8.66 in x and 5 in y. At 45 degrees the two are equal, and
  // that is refused already. The last line does not turn and is refused for its length of 0.3.
  EXPECT_TRUE(isValid(30, 10));
  EXPECT_FALSE(isValid(45, 10));
  EXPECT_FALSE(isValid(60, 10));
  EXPECT_FALSE(isValid(0, 0.3));
}

TEST(FuzzyCircle, TakesRoundCurvesAndLeavesPolygons) {
  const auto endsMeet = Bulged({{{5, 0}, 1}, {{-5, 0}, 1}, {{5, 0}}});
  // The corners of the polygons lie exactly on radius 5, so their distance from the centre cannot
  // tell the octagon from a circle. The square on its corner even has the circle's 10 by 10
  // bounding box.
  const struct {
    const char* Name;
    TShapePtr Shape;
    bool IsCircle;
  } cases[] = {
      {"two arcs", endsMeet, true},
      {"Beziers", AsPolyBezier(*Circle({0, 0}, 5)), true},
      {"16 facets", RegularPolygon(16, 5), true},
      {"octagon", RegularPolygon(8, 5), false},
      {"square on its corner", RegularPolygon(4, 5), false},
      {"square", Rectangle(10, 10), false},
      {"open", Bulged({{{5, 0}, 1}, {{-5, 0}}}), false},
  };
  for (const auto& [name, shape, isCircle] : cases) {
    shape->SetChannelPort(3);
    const TCirclePtr circle = CreateFuzzyCircle(shape, 0.01);
    ASSERT_EQ(circle != nullptr, isCircle) << name;
    if (!circle) continue;
    EXPECT_TRUE(circle->CheckEqual(*Circle({0, 0}, 5), 1e-3)) << name;
    EXPECT_EQ(circle->GetChannelPort(), 3);
  }
  // Reading the curve as a circle must not close the source, although its ends meet.
  EXPECT_FALSE(endsMeet->GetIsClosed());
}

TEST(FuzzyCircle, LiesOnTheToolPath) {
  const TCurvePtr arcs = std::make_shared<TZorLwPolyline>(std::vector<TZorPolyPoint>{{{5, 0}, 1}, {{-5, 0}, 1}}, true);
  for (const TCurvePtr& hole : TCurveList{arcs, AsPolyBezier(*Circle({0, 0}, 5))}) {
    for (const auto& [style, radius] :
         {std::pair{TCompensationStyle::Inward, 4.8}, {TCompensationStyle::Outward, 5.2}}) {
      // Both styles are set on the same hole, so the second replaces the first.
      hole->SetCompensation({.Size = 0.2, .Style = style});
      const TCirclePtr circle = CreateFuzzyCircle(hole, 0.01);
      ASSERT_NE(circle, nullptr);
      // Compares tool paths rather than the circles themselves: radius 5 with 0.2 of compensation
      // gives 4.8 inward and 5.2 outward.
      EXPECT_TRUE(circle->ToolPath().CheckEqual(*Circle({0, 0}, radius), 2e-3)) << circle->GetRadius();
    }
  }
}

}  // namespace
}  // namespace dravik::flycut
