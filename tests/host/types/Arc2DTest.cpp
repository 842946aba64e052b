/*
 * Checks arcs and circles against values known from their angles. One arc is rebuilt in four ways
 * and must come out the same, circles are met with lines and with each other, and CheckArcRelation
 * is run over a table of overlaps. Arcs carry a signed sweep, negative for clockwise, so the tests
 * cover both directions and passes through the zero angle.
 */
#include <gtest/gtest.h>

#include "host/types/Arc2D.h"

namespace dravik {
namespace {

// The sign of `to - from` is the direction, and `to` may pass 360: 350 to 420 sweeps 70 degrees
// through zero.
TArc2D Degrees(double from, double to) { return {{3, 4}, 10, DegToRad(from), DegToRad(to - from)}; }

TEST(Arc2D, EveryConstructionGivesTheSameArc) {
  for (const TArc2D& arc : {Degrees(350, 420), Degrees(20, -250), Degrees(90, 20), Degrees(10, 300)}) {
    const bool ccw = !arc.IsClockwise();
    // Two arcs of one radius and direction join the same two points; a negative radius picks the
    // one that sweeps more than half a turn.
    const double signedRadius = std::abs(arc.SweepAngle) > kPi ? -10 : 10;
    for (const TArc2D& built : {TArc2D::CreateAngle(arc.Center, 10, arc.StartAngle, FitRadian(arc.EndAngle()), ccw),
                                TArc2D::CreateCenter(arc.Center, arc.StartPoint(), arc.EndPoint(), ccw),
                                TArc2D::CreateBulge(arc.StartPoint(), arc.EndPoint(), arc.Bulge()),
                                TArc2D::CreateRadius(arc.StartPoint(), arc.EndPoint(), signedRadius, ccw)}) {
      EXPECT_TRUE(built.Center.Equals(arc.Center) && built.StartPoint().Equals(arc.StartPoint()));
      EXPECT_NEAR(built.SweepAngle, arc.SweepAngle, 1e-12);
    }
    EXPECT_TRUE(TCircle2D::Through(arc.StartPoint(), arc.EvalPoint(0.3), arc.EndPoint())->Center.Equals(arc.Center));
    // Parameters outside 0 to 1 lie on the extended arc. The longest sweep, 290, grows to 348
    // degrees, still under a full turn, so each point has one parameter.
    for (const double param : {-0.1, 0.4, 1.1}) EXPECT_NEAR(arc.ParamOfPoint(arc.EvalPoint(param)), param, 1e-12);
  }
}

TEST(Circle2D, MeetsCirclesAndInfiniteLines) {
  const TCircle2D circle{{0, 0}, 5};
  const TCircleContact secant = circle.Intersect(TLine2D{{20, 3}, {19, 3}});
  ASSERT_EQ(secant.Relation, TCircleRelation::Secant);
  // The line counts as infinite, and the points come in its direction, here towards smaller X.
  EXPECT_TRUE(secant.Points[0].Equals({4, 3}) && secant.Points[1].Equals({-4, 3}));
  EXPECT_EQ(circle.Intersect(TLine2D{{20, 5}, {19, 5}}).Relation, TCircleRelation::Tangent);
  EXPECT_EQ(circle.Intersect(TCircle2D{{6, 8}, 5}).Relation, TCircleRelation::Tangent);
  // A circle wholly inside the other also counts as apart: 1 + 2 is less than 5.
  EXPECT_EQ(circle.Intersect(TCircle2D{{1, 0}, 2}).Relation, TCircleRelation::Apart);
  EXPECT_EQ(circle.Intersect(TCircle2D{{0, 1e-7}, 5}).Relation, TCircleRelation::Coincident);
}

TEST(Arc2D, CheckArcRelationCutsAwayWhatIsShared) {
  struct TCase {
    TArc2D Other;
    bool StartOnly;
    TOverlapRelation Relation;
    // What must remain of the first arc; by default it stays whole.
    TArc2D Left = Degrees(0, 90);
  };
  using enum TOverlapRelation;
  // With 60 to 380 both ends are shared, 60 to 90 and 0 to 20, so 20 to 60 remains; with StartOnly
  // just the start is cut, leaving 20 to 90. The last row differs by 0.002 in centre and 0.003 in
  // radius, within the tolerance of 0.01, while a radius of 10.1 is not.
  const TCase cases[] = {
      {Degrees(0, 90), false, Coincide},
      {Degrees(-10, 90), false, FirstOnSecond},
      {Degrees(45, 405), false, FirstOnSecond},
      {Degrees(0, 30), false, SecondOnFirst},
      {Degrees(90, 360), false, None},
      {Degrees(-30, 30), true, Partial, Degrees(30, 90)},
      {Degrees(60, 120), false, Partial, Degrees(0, 60)},
      {Degrees(60, 120), true, None},
      {Degrees(60, 380), false, Partial, Degrees(20, 60)},
      {Degrees(60, 380), true, Partial, Degrees(20, 90)},
      {{{3, 4}, 10.1, 0, 1}, false, None},
      {{{3.002, 4}, 10.003, DegToRad(-30), DegToRad(60)}, false, Partial, Degrees(30, 90)},
  };
  for (const TCase& test : cases) {
    for (const TArc2D& other : {test.Other, test.Other.Reversed()}) {
      // Made anew for each call, because CheckArcRelation shortens its first argument.
      TArc2D arc = Degrees(0, 90);
      EXPECT_EQ(CheckArcRelation(arc, other, 0.01, test.StartOnly), test.Relation) << &test - cases;
      EXPECT_NEAR(arc.StartAngle, test.Left.StartAngle, 1e-3);
      EXPECT_NEAR(arc.SweepAngle, test.Left.SweepAngle, 1e-3);
    }
  }
}

}  // namespace
}  // namespace dravik
