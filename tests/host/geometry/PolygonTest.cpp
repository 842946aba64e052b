/*
 * Checks polygon predicates, crossings, hulls, enclosing circles, simplification, circle fitting
 * and bisectors on small shapes with known answers. AllForms expands several case tables into
 * closed, rotated and reversed variants, so one expected answer has to hold whichever vertex or
 * direction a polygon starts with. Enclosing circles are compared with a brute-force search over
 * seeded random points.
 */
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/geometry/CircleFit.h"
#include "host/geometry/GeometryUtils.h"
#include "host/geometry/PointSets.h"
#include "host/geometry/PolygonAlgorithms.h"
#include "host/geometry/PolylineSimplify.h"

namespace dravik {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TVPolyline2D Box(double left, double bottom, double right, double top) {
  return TVPolyline2D::FromRect({{left, bottom}, {right, top}});
}

/// The closed polygon from each of its vertices and in both directions.
std::vector<TVPolyline2D> AllForms(std::vector<TPoint2D> vertices) {
  // Each pass adds two forms, so n vertices give 2n. The reversed form is also turned by 0.7
  // radians, which takes axis-parallel sides off the axes. An empty list gives no forms, so such a
  // case would check nothing.
  std::vector<TVPolyline2D> forms;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    std::rotate(vertices.begin(), vertices.begin() + 1, vertices.end());
    TVPolyline2D form{vertices};
    form.Add(vertices.front());
    forms.push_back(form);
    form.Reverse();
    forms.push_back(form.Transformed(TMatrix2D::Rotation(0.7)));
  }
  return forms;
}

struct TPolygonCase {
  const char* Name;
  bool Expected;
  std::vector<TPoint2D> Vertices;
};

TEST(VPolyline2D, IsRect) {
  const TPolygonCase cases[] = {
      {"plain", true, {{0, 0}, {4, 0}, {4, 2}, {0, 2}}},
      {"further vertices", true, {{0, 0}, {1, 0}, {4, 0}, {4, 0}, {4, 2}, {0, 2}}},
      {"parallelogram", false, {{0, 0}, {4, 0}, {5, 2}, {1, 2}}},
      {"trapezium", false, {{0, 0}, {4, 0}, {3, 2}, {1, 2}}},
      {"flat", false, {{0, 0}, {4, 0}, {4, 0}, {0, 0}}},
      {"L", false, {{0, 0}, {4, 0}, {4, 1}, {2, 1}, {2, 2}, {0, 2}}},
  };
  for (const auto& [name, expected, vertices] : cases)
    for (const TVPolyline2D& form : AllForms(vertices)) EXPECT_EQ(form.IsRect(), expected) << name;
  EXPECT_FALSE(TVPolyline2D{cases[0].Vertices}.IsRect());
}

TEST(VPolyline2D, CrossingsAreOrderedAndChosen) {
  const TLine2D line{{-10, 5}, {30, 5}};
  // The line meets x = 0 before x = 10, yet (10, 5) comes first: the order follows the box's
  // outline, not the line.
  EXPECT_EQ(Box(0, 0, 10, 10).CrossWith(line).Points.at(0).Point, (TPoint2D{10, 5}));
  // Here the order follows the line: x = 0 is 10 of its 40 units from the start, hence 0.25.
  EXPECT_EQ(Box(0, 0, 10, 10).CrossingsAlong(line).Points.at(0).ParamA, 0.25);
  EXPECT_EQ(Box(0, 0, 10, 10).NearestCrossPoint(Box(5, 5, 15, 15), {0, 20}), (TPoint2D{5, 10}));
  EXPECT_EQ(Box(0, 0, 10, 10).NearestCrossPoint(Box(10, 0, 20, 10), {0, 5}), (TPoint2D{10, 5}));
  EXPECT_FALSE(Box(0, 0, 10, 10).NearestCrossPoint(Box(2, 2, 3, 3), {0, 0}));

  const auto disc = [](double x, double chord) {
    return TLABPolyline({TLABSegline(TCircle2D{{x, 0}, 5})}).Sample(chord);
  };
  for (const double chord : {0.01, 0.0001}) {
    // Circles of radius 5 with centres 6 apart meet at x = 3, y = 4 and y = -4. Sampling the
    // second one more finely must not add or lose a crossing.
    const TCrossings lens = disc(0, 0.001).CrossWith(disc(6, chord));
    ASSERT_EQ(lens.Points.size(), 2U);
    EXPECT_TRUE(lens.Points[0].Point.Equals({3, 4}, 0.02));
  }
}

TEST(VPolyline2D, OnePointAndHoles) {
  EXPECT_EQ((TVPolyline2D{{{3, 4}}}).DistTo({0, 0}), 5);
  EXPECT_EQ(Box(0, 0, 10, 10).DistTo({5, 8}), 2);
  const TVHPolygon frame{{Box(0, 0, 10, 10), Box(2, 2, 8, 8)}};
  EXPECT_EQ(frame.Area(), 64);
  EXPECT_EQ(frame.RelationWithPoint({1, 2}), TPointRelation::Inside);
  EXPECT_EQ(frame.RelationWithPoint({5, 5}), TPointRelation::Outside);
  // The point is 0.05 into the hole, but within the tolerance of 0.1 the boundary takes precedence
  // over outside.
  EXPECT_EQ(frame.RelationWithPoint({2.05, 5}, 0.1), TPointRelation::OnBoundary);
}

TEST(Polygons, ASimpleOneMayTouchItselfButNotCross) {
  // A path may run back along itself or touch a vertex or side, as long as it does not pass to the
  // other side. In the stretch case two parts overlap from x = 3 to 5, and one of them arrives
  // from below and leaves above. Going twice round fails without any such crossing.
  const TPolygonCase cases[] = {
      {"slit", true, {{0, 0}, {0, 20}, {10, 20}, {10, 12}, {10, 20}, {30, 20}, {30, 0}}},
      {"bent slit", true, {{0, 0}, {0, 9}, {5, 9}, {5, 5}, {7, 3}, {5, 5}, {5, 7}, {5, 9}, {9, 9}, {9, 0}}},
      {"keyhole", true, {{0, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 3}, {3, 3}, {3, 6}, {6, 6}, {3, 3}, {0, 3}}},
      {"pinched", true, {{0, 0}, {10, 0}, {10, 5}, {5, 0}, {0, 5}}},
      {"bow tie", false, {{0, 0}, {9, 4}, {9, 0}, {0, 2}}},
      {"crossing at a vertex", false, {{0, 0}, {1, 1}, {5, 5}, {5, -3}, {1, 1}, {0, 2}}},
      {"crossing along a stretch",
       false,
       {{0, 1}, {2, 0}, {6, 0}, {9, 3}, {9, 9}, {-5, 9}, {-5, -5}, {5, -5}, {5, 0}, {3, 0}, {3, 4}}},
      {"slit through the far side", false, {{0, 0}, {0, 9}, {5, 9}, {5, -3}, {5, 9}, {9, 9}, {9, 0}}},
      {"twice round", false, {{0, 0}, {4, 0}, {0, 4}, {0, 0}, {4, 0}, {0, 4}}},
      {"flat", false, {{0, 0}, {4, 0}}},
      {"not a number", false, {{0, 0}, {4, 0}, {kNaN, 4}}},
  };
  for (const auto& [name, expected, vertices] : cases)
    for (const TVPolyline2D& form : AllForms(vertices)) EXPECT_EQ(TPolygonBasicAlgo::IsSimple(form), expected) << name;
  EXPECT_FALSE(TPolygonBasicAlgo::IsSimple({}));
}

TEST(Polygons, Containment) {
  const TVPolyline2D cup{{{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}}};
  // Corners alone do not decide: those of the box from 1 to 8 lie in the cup, while its top side
  // at y = 8 spans the hollow. Touching is allowed, being equal is not.
  const TPolygonCase cases[] = {
      {"clear", true, Box(1, 1, 2, 8).Points},
      {"touching from inside", true, Box(0, 0, 9, 3).Points},
      {"corners inside, sides not", false, Box(1, 1, 8, 8).Points},
      {"in the hollow", false, Box(3, 3, 6, 9).Points},
      {"equal", false, cup.Points},
      {"empty", false, {}},
  };
  for (const auto& [name, expected, vertices] : cases)
    EXPECT_EQ(TPolygonBasicAlgo::PolyContains(cup, {vertices}, 1e-8), expected) << name;
}

/// By trying every pair and triple.
double SmallestEnclosingRadius(const std::vector<TPoint2D>& points) {
  // The smallest circle has two of the points as a diameter or passes through three, so trying
  // those centres suffices. Each centre gets the radius that reaches the farthest point, so a
  // wrong candidate comes out too large, never too small.
  double best = std::numeric_limits<double>::infinity();
  const auto tryCenter = [&](TPoint2D center) {
    double reach = 0;
    for (const TPoint2D point : points) reach = std::max(reach, center.DistanceTo(point));
    best = std::min(best, reach);
  };
  for (int i = 0; i < CountOf(points); ++i) {
    for (int j = 0; j <= i; ++j) {
      tryCenter(MidPoint(points[i], points[j]));
      for (int k = 0; k < j; ++k)
        if (const auto circle = TCircle2D::Through(points[i], points[j], points[k])) tryCenter(circle->Center);
    }
  }
  return best;
}

TEST(PointSets, HullAndSmallestCircleOfGridPoints) {
  std::mt19937 random(3);
  for (int round = 0; round < 300; ++round) {
    std::vector<TPoint2D> points(1 + round % 12);
    // Whole coordinates from 0 to 5 make duplicates and collinear points frequent; odd rounds lie
    // a million units out, where rounding weighs more.
    for (TPoint2D& point : points) point = {round % 2 * 1e6 + random() % 6, 1.0 * (random() % 6)};
    const TVPolyline2D hull = TConvexHullCalculator::CalcConvexHull(points);
    const TCircle2D circle = TPointsBasicAlgo::FindMinCircle(points).value();
    EXPECT_NEAR(circle.Radius, SmallestEnclosingRadius(points), 1e-8);
    for (const TPoint2D point : points) {
      EXPECT_LE(circle.Center.DistanceTo(point), circle.Radius + 1e-8);
      EXPECT_NE(hull.RelationWithPoint(point), TPointRelation::Outside);
      // Each point must lie on or to the left of each side, which makes the hull convex and
      // counter-clockwise. Whole coordinates keep the products exact, so zero needs no tolerance.
      for (int i = 0; i < hull.SegmentCount(); ++i)
        EXPECT_GE(hull.Line(i).Vector().CrossMul(point - hull.Points[i]), 0);
    }
    std::reverse(points.begin(), points.end());
    EXPECT_EQ(TPointsBasicAlgo::FindMinCircle(points), circle);
  }
  const TVPolyline2D ring = TLABPolyline({TLABSegline(TCircle2D{{1e6, 7}, 50})}).Sample(1e-5);
  EXPECT_NEAR(TPointsBasicAlgo::FindMinCircle(ring.Points)->Radius, 50, 1e-8);
  EXPECT_FALSE(TPointsBasicAlgo::FindMinCircle({{kNaN, 0}}));
}

TEST(PointSets, FindsANearPointBehindFarOnesOfTheSameColumn) {
  TVPoint2DList list({{9, 0}, {kNaN, 0}, {5, 50}, {4, -50}, {6, 1}, {-9, 0}});
  // (4, -50) and (5, 50) are also within 3 in X but far off in Y; (6, 1) is about 2.24 away.
  EXPECT_EQ(list.IndexOfByXY({4, 0}, 3), 4);
  list.SortByXY();
  EXPECT_EQ(list.IndexOfByXY({4, 0}, 3), 3);
  EXPECT_EQ(list.IndexOfByXY({0, 0}, 3), -1);
  list.Add({0, 1});
  EXPECT_EQ(list.IndexOfByXY({0, 0}, 3), 6);
}

TEST(Simplify, StaysWithinTheToleranceAndKeepsSpikesAndAreas) {
  const TVPolyline2D ring = TLABPolyline({TLABSegline(TCircle2D{{0, 0}, 10})}).Sample(1e-4);
  TVPolyline2D coarse = ring;
  TVPolylineOptimizer::Simplify(coarse, 0.05);
  EXPECT_TRUE(coarse.IsClosed());
  EXPECT_LT(coarse.Count(), 66);
  for (const TPoint2D point : ring.Points) EXPECT_LE(coarse.DistTo(point), 0.05);
  // (9, 0) is on the line through both ends but 4 beyond the last point, so distance must be
  // measured to the segment.
  EXPECT_EQ(DPSimplify({{0, 0}, {3, 0}, {9, 0}, {5, 0}}, 0.1), (std::vector<TPoint2D>{{0, 0}, {9, 0}, {5, 0}}));
  // The box is thinner than the tolerance, and dropping its corners would leave no area.
  TVPolyline2D sliver = Box(0, 0, 10, 0.01);
  TVPolylineOptimizer::Simplify(sliver, 0.1);
  EXPECT_EQ(sliver, Box(0, 0, 10, 0.01));
}

TEST(CircleFit, JudgesWholeSegments) {
  const TArc2D full{{1e6, -20}, 10, 0.3, -kTwoPi};
  const TLABPolyline arcs({full.Sub(0, 0.1), full.Sub(0.1, 1)});
  const TLABPolyline polygon(arcs.Sample(0.01));
  TLABPolyline cubics;
  for (const TBezierSegment2D& cubic : TLABSegline(full).ToBeziers(0.003)) cubics.Add(cubic);
  // The sampled polygon has its vertices on the circle, so the centre comes out sharp although the
  // sides sag by up to 0.01, which 0.011 just admits.
  for (const auto& [chain, error] : {std::pair{arcs, 1e-8}, {polygon, 1e-8}, {cubics, 0.003}}) {
    const auto circle = FitCircle(chain, 0.011);
    ASSERT_TRUE(circle);
    EXPECT_TRUE(circle->Center.Equals(full.Center, error));
    EXPECT_NEAR(circle->Radius, 10, error);
  }
  EXPECT_FALSE(FitCircle(polygon, 0.005));
  EXPECT_FALSE(FitCircle(arcs.Transformed(TMatrix2D::Scaling(1, 1.01)), 0.01));
  // Lying within the tolerance of some circle is not enough: a box smaller than the tolerance, two
  // turns, a turn and back, and a gap are refused.
  EXPECT_FALSE(FitCircle(TLABPolyline(Box(0, 0, 0.01, 0.01)), 0.1));
  EXPECT_FALSE(FitCircle(TLABPolyline({full, full}), 0.01));
  EXPECT_FALSE(FitCircle(TLABPolyline({full, full.Reversed()}), 0.01));
  EXPECT_FALSE(FitCircle(arcs.Sub(0, 1.9), 0.01));
  EXPECT_FALSE(FitCircle({}, 0.01));
}

TEST(GeometryUtils, TheBisectorStartsAtTheVertexAndHalvesTheSmallerAngle) {
  const TPoint2D vertex{3, 4};
  // Near a straight angle the unit legs almost cancel, so normalising their sum would lose far
  // more than 1e-12. Legs of 5 and 2 expose a bisector weighted by length.
  for (const double angle : {0.0, 1.0, -1.0, 3.0, -3.0, kPi - 1e-9}) {
    const TLine2D bisector =
        TGeometryUtils::CalcAngleBisector(vertex + TPoint2D{5, 0}, vertex, vertex + TPoint2D::Polar(2, angle));
    EXPECT_EQ(bisector.StartPt, vertex);
    EXPECT_TRUE(bisector.Vector().Equals(TPoint2D::Polar(1, angle / 2), 1e-12)) << angle;
  }
}

}  // namespace
}  // namespace dravik
