/*
 * Checks the corner solvers on bare pairs of legs, without a surrounding curve. A solver takes an
 * incoming and an outgoing segment and returns the two shortened legs plus the pieces that fill
 * the gap, or an empty optional when the corner cannot be made. Limits of size and angle come
 * first, then the geometry is checked through tangency and through points that must still lie on
 * the source legs. Restoring runs the other way, from two separated legs to the point where their
 * lines meet.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/corners/SingleCorner.h"

namespace dravik::corners {
namespace {

using enum TCornerType;

// The bulge carries the sweep, so a negative sweepDegrees gives a clockwise arc: center (0, 0),
// radius 10, start 180 and sweep -180 runs from (-10, 0) over the top to (10, 0).
TZorLwPolySegment ArcSegment(TPoint2D center, double radius, double startDegrees, double sweepDegrees) {
  const TArc2D arc{center, radius, DegToRad(startDegrees), DegToRad(sweepDegrees)};
  return {arc.StartPoint(), arc.EndPoint(), arc.Bulge()};
}

// Swapping the ends alone would put an arc on the other side of its chord, so the bulge changes
// sign too.
TZorLwPolySegment Reversed(const TZorLwPolySegment& segment) {
  return {segment.EndPt, segment.StartPt, -segment.Bulge};
}

void ExpectSmoothJoint(const TLABSegline& before, const TLABSegline& after) {
  EXPECT_TRUE(before.EndPoint().Equals(after.StartPoint(), 1e-9));
  EXPECT_TRUE(before.TangentVector(1).Equals(after.TangentVector(0), 1e-5));
}

TEST(CornerSolvers, AcceptOrRefuseByAngleAndSize) {
  // The incoming leg heads along +X, so an interior angle of 89.9 degrees is a turn of 90.1
  // degrees and the leg ends at Polar(10, 90.1 degrees).
  const auto ahead = [](double interiorDegrees) { return TPoint2D::Polar(10, DegToRad(180 - interiorDegrees)); };
  const struct {
    const char* What;
    TCornerType Type;
    TPoint2D End;
    double Size;
    bool Possible;
  } cases[] = {
      {"a fillet uses up both legs", ssOutRound, {0, 10}, 10, true},
      {"a fillet too large", ssOutRound, {0, 10}, 10.0001, false},
      {"a fillet on a straight joint", ssOutRound, {10, 0}, 1, false},
      {"size 0 on an empty leg", ssOutRound, {0, 1e-12}, 0, false},
      {"a negative size", ssInRound, {0, 10}, -1, false},
      {"a chamfer uses up both legs", ssFlat, {0, 10}, 10, true},
      {"a chamfer on a fold", ssFlat, {-10, 0}, 1, false},
      {"a notch at nearly a right angle", ssRight, ahead(89.9), 1, true},
      {"a notch at too sharp an angle", ssRight, ahead(89.8), 1, false},
      {"a relief uses up both legs", ssRelease, {0, -10}, 10, true},
      {"a relief on a fold", ssRelease, {-10, 0}, 1, false},
      {"a relief of size 0", ssRelease, {0, 0}, 0, false},
  };
  // At a right angle a fillet of radius r takes r / tan(45 degrees) = r from each leg. Radius 10
  // therefore consumes legs of length 10 exactly, and 10.0001 no longer fits.
  for (const auto& c : cases) {
    const TZorLwPolySegment in{{-10, 0}, {0, 0}};
    EXPECT_EQ(TSingleCorner::TryCorner(in, {{0, 0}, c.End}, c.Size, c.Size, c.Type).has_value(), c.Possible) << c.What;
  }
}

// Size 3 must land on the horizontal leg and size 1 on the vertical one whichever leg comes first,
// so both directions give the inner notch point (3, 1).
TEST(CornerSolvers, NotchPutsTheFirstSizeOnTheFlatterLeg) {
  const TZorLwPolySegment down{{0, 10}, {0, 0}};
  const TZorLwPolySegment right{{0, 0}, {10, 0}};
  EXPECT_EQ(TRightCorner::TryCornerLineLine(down, right, 3, 1).value().Gap[0].EndPt, (TPoint2D{3, 1}));
  EXPECT_EQ(TRightCorner::TryCornerLineLine(Reversed(right), Reversed(down), 3, 1).value().Gap[0].EndPt,
            (TPoint2D{3, 1}));
}

TEST(CornerSolvers, FilletsAreTangentToLinesAndArcsInBothDirections) {
  // The sweep of 337 degrees leaves a mouth of 23 degrees centred on the negative X axis, from
  // 168.5 to 191.5 degrees.
  const TZorLwPolySegment keyhole = ArcSegment({0, 0}, 5, 191.5, 337);
  const struct {
    const char* What;
    TZorLwPolySegment In, Out;
    double Radius;
  } cases[] = {
      {"two lines", {{-10, 0}, {0, 0}}, {{0, 0}, {-5, 9}}, 2},
      {"inside a half disc", {{-10, 0}, {10, 0}}, ArcSegment({0, 0}, 10, 0, 180), 2},
      {"outside a bump", {{-20, 0}, {-10, 0}}, ArcSegment({0, 0}, 10, 180, -180), 2},
      {"inside a lens", ArcSegment({0, -5}, 10, 30, 120), ArcSegment({0, 5}, 10, 210, 120), 2},
      {"between two bumps", ArcSegment({-6, 0}, 10, 180, -126.86989764584402),
       ArcSegment({6, 0}, 10, 126.86989764584402, -120), 2},
      {"in the horn of a crescent", ArcSegment({0, 0}, 10, 0, 180), ArcSegment({0, -10}, std::sqrt(200), 135, -90), 1},
      {"at the mouth of a keyhole", {keyhole.StartPt - TPoint2D{20, 0}, keyhole.StartPt}, keyhole, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // The second pair walks the same corner backwards, which turns a left-hand corner into a
    // right-hand one.
    for (const auto& [in, out] : {std::pair{c.In, c.Out}, {Reversed(c.Out), Reversed(c.In)}}) {
      const auto corner = TRoundCorner::TryCorner(in, out, c.Radius);
      ASSERT_TRUE(corner);
      const TLABSegline arc = corner->Gap.at(0).ToSegline();
      EXPECT_NEAR(arc.ToArc().Radius, c.Radius, 1e-9);
      ExpectSmoothJoint(corner->SegIn.ToSegline(), arc);
      ExpectSmoothJoint(arc, corner->SegOut.ToSegline());
      // Tangency alone would accept a leg that had been bent to fit, so the middle of each
      // shortened leg must still lie on its source.
      EXPECT_NEAR(in.ToSegline().GetClosedPointTo(corner->SegIn.EvalPoint(0.5)).Distance, 0, 1e-9);
      EXPECT_NEAR(out.ToSegline().GetClosedPointTo(corner->SegOut.EvalPoint(0.5)).Distance, 0, 1e-9);
    }
  }
  // A circle that touches the diameter and the arc of a half disc of radius 10 has a radius of at
  // most 5.
  EXPECT_FALSE(TRoundCorner::TryCorner(cases[1].In, cases[1].Out, 5.1)) << "wider than the half disc";
}

TEST(CornerSolvers, FilletOfCubicsIsTangentWhicheverWayTheyTurn) {
  // The sign mirrors both cubics about the X axis, so the corner turns left once and right once.
  for (const double side : {1.0, -1.0}) {
    const TBezierSegment2D in{{-30, 5 * side}, {-20, -6 * side}, {-10, 4 * side}, {0, 0}};
    const TBezierSegment2D out{{0, 0}, {4, 10 * side}, {-6, 20 * side}, {3, 30 * side}};
    const auto corner = TRoundCorner::TryCornerBezier(in, out, 3);
    ASSERT_TRUE(corner);
    ExpectSmoothJoint(corner->SegIn, corner->Gap.front());
    ExpectSmoothJoint(corner->Gap.back(), corner->SegOut);
    // The arc behind the gap must end exactly where the shortened legs do; otherwise the two entry
    // points would disagree.
    const TArc2D arc = TRoundCorner::ConnectTwoBeziersByArc(3, in, out).value().Arc;
    EXPECT_TRUE(arc.StartPoint().Equals(corner->SegIn.EndPt));
    EXPECT_TRUE(arc.EndPoint().Equals(corner->SegOut.StartPt));
  }
}

TEST(CornerSolvers, FilletOfCubicsRefusesWhatHasNone) {
  const auto in = TBezierSegment2D::Straight({-10, 0}, {0, 0});
  // Refused in turn: legs in one line, a start point 1e-5 away from the corner, a radius that
  // needs 11 from legs of length 10, and a cubic whose first two control points coincide and so
  // give no starting direction.
  EXPECT_FALSE(TRoundCorner::TryCornerBezier(in, TBezierSegment2D::Straight({0, 0}, {10, 0}), 2));
  EXPECT_FALSE(TRoundCorner::TryCornerBezier(in, TBezierSegment2D::Straight({0, 1e-5}, {0, 10}), 2));
  EXPECT_FALSE(TRoundCorner::TryCornerBezier(in, TBezierSegment2D::Straight({0, 0}, {0, 10}), 11));
  EXPECT_FALSE(TRoundCorner::TryCornerBezier(in, {{0, 0}, {0, 0}, {0, 5}, {0, 10}}, 2));
}

TEST(CornerSolvers, RestoredCornerLiesBeyondBothLegs) {
  const auto restore = [](TLine2D second, bool needRightAngle) {
    return TRestoreRightCorner::RestoreRightLineLine({{-10, 0}, {-2, 0}}, second, needRightAngle);
  };
  EXPECT_TRUE(restore({{0, 2}, {0, 10}}, true).value().Equals({0, 0}));
  EXPECT_TRUE(restore({{2, 2}, {10, 10}}, false).value().Equals({0, 0}));
  EXPECT_FALSE(restore({{2, 2}, {10, 10}}, true));
  // The lines cross at (-5, 0), inside the first leg rather than beyond its end.
  EXPECT_FALSE(restore({{-5, 2}, {-5, 10}}, true));
  // This leg runs towards the crossing, which therefore lies after its end and not before its
  // start.
  EXPECT_FALSE(restore({{0, 10}, {0, 2}}, true));
  // The lines do meet at the origin, but a turn of 5 degrees is too flat even when no right angle
  // is asked for.
  EXPECT_FALSE(restore({TPoint2D::Polar(2, DegToRad(5)), TPoint2D::Polar(9, DegToRad(5))}, false));
}

}  // namespace
}  // namespace dravik::corners
