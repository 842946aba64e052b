/*
 * Checks CrossSegments, which returns the shared points and shared stretches of two line, arc or
 * cubic segments. Random pairs are compared with dense sampling, then laid against each other to
 * force tangency, smooth joints and overlaps. A table covers the degenerate cases, near the origin
 * and far from it. Random rounds are built from their round number, which SCOPED_TRACE prints, so
 * a failing round can be found again. Most tests rely on ExpectOnBoth and PointsNear to judge a
 * crossing.
 */
#include <gtest/gtest.h>

#include "host/types/Crossings.h"
#include "tests/host/types/SegmentSamples.h"

namespace dravik {
namespace {

constexpr int kKinds = TRandomSegments::kKinds;
constexpr int kRounds = 200;
constexpr TPoint2D kFarAway{1e6, -1e6};
const TBezierSegment2D kArch{{0, 0}, {0, 40}, {30, 40}, {30, 0}};  // Its top is (15, 30).

// A full block of kKinds * kKinds rounds keeps one origin, so that `round` and `round / kKinds`
// run through each pair of kinds there before the origin changes.
TPoint2D OriginOfRound(int round) { return round / (kKinds * kKinds) % 2 == 0 ? TPoint2D{} : kFarAway; }

void ExpectOnBoth(const TLABSegline& a, const TLABSegline& b, const TCrossing& at, double tol) {
  EXPECT_TRUE(at.ParamA >= 0 && at.ParamA <= 1 && at.ParamB >= 0 && at.ParamB <= 1);
  EXPECT_LE(a.PointByParam(at.ParamA).DistanceTo(at.Point), tol);
  EXPECT_LE(b.PointByParam(at.ParamB).DistanceTo(at.Point), tol);
}

// Works on a copy, so `shared` keeps its points for further checks.
std::vector<TCrossing> PointsNear(const TCrossings& shared, TPoint2D point, double reach) {
  std::vector<TCrossing> near = shared.Points;
  std::erase_if(near, [&](const TCrossing& at) { return !at.Point.Equals(point, reach); });
  return near;
}

/// Where a walk along `a` passes from one side of `b` to the other, to within a step.
std::vector<TPoint2D> SideChanges(const TLABSegline& a, const TLABSegline& b) {
  constexpr int kSteps = 100;
  const std::vector<TPoint2D> walk = DensePoints(a, kSteps);
  const std::vector<TPoint2D> fence = DensePoints(b, kSteps);
  // Each pointer stands for two neighbouring points, so the point after it must exist too. The
  // product is negative only if the chord's ends lie strictly on opposite sides; a touch does not
  // count.
  const auto straddles = [](const TPoint2D* chord, const TPoint2D* line) {
    const auto side = [&](const TPoint2D& p) {
      return (line[1].X - line[0].X) * (p.Y - line[0].Y) - (line[1].Y - line[0].Y) * (p.X - line[0].X);
    };
    return side(chord[0]) * side(chord[1]) < 0;
  };
  std::vector<TPoint2D> changes;
  // The first chord is left out, and the last index read is kSteps - 1.
  for (int i = 1; i + 1 < kSteps; ++i) {
    for (int j = 1; j + 1 < kSteps; ++j) {
      // Both tests are needed: one alone also accepts a chord that crosses the other's line beyond
      // its ends.
      if (!straddles(&walk[i], &fence[j]) || !straddles(&fence[j], &walk[i])) continue;
      const TLine2D step{walk[i], walk[i + 1]};
      const TLine2D rail{fence[j], fence[j + 1]};
      // Chords that graze each other prove nothing about the curves.
      if (const auto point = step.Cross(rail, 0.2)) changes.push_back(*point);
    }
  }
  return changes;
}

TEST(CrossSegments, AgreesWithDenseSampling) {
  int sampled = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    TRandomSegments random(round, OriginOfRound(round));
    const TLABSegline a = random.Segment(round);
    const TLABSegline b = random.Segment(round / kKinds);
    const TCrossings shared = CrossSegments(a, b);
    EXPECT_TRUE(shared.Overlaps.empty());
    // Swapping the arguments may change the order of the points but not their number.
    EXPECT_EQ(CrossSegments(b, a).Points.size(), shared.Points.size());
    double lastParam = -1;
    for (const TCrossing& at : shared.Points) {
      ExpectOnBoth(a, b, at, 1e-7);
      // `exchange` hands back the previous parameter and stores this one, so the points must
      // strictly ascend along `a`. The initial -1 lets a crossing at 0 pass.
      EXPECT_GT(at.ParamA, std::exchange(lastParam, at.ParamA));
    }
    // This goes one way only: each sampled side change needs a crossing close by, while a crossing
    // without a side change, such as a tangency, is no error.
    for (const TPoint2D change : SideChanges(a, b)) {
      EXPECT_FALSE(PointsNear(shared, change, 0.5).empty());
      ++sampled;
    }
  }
  // Without this, the test would also pass if the sampling found next to nothing to compare.
  EXPECT_GT(sampled, kRounds / 3);
}

/// `b` moved so that at `paramB` it runs along `a` at `paramA`, `gap` to the left of it.
TLABSegline LaidAgainst(const TLABSegline& a, double paramA, const TLABSegline& b, double paramB, double gap) {
  const TPoint2D along = a.TangentVector(paramA);
  const TPoint2D pivot = b.PointByParam(paramB);
  // The turn is about the pivot, which therefore stays where it is, and the move can be computed
  // from its old place. In the other order the turn would carry the point away from `a`.
  return b.Transformed(TMatrix2D::Rotation(along.AngleFrom(b.TangentVector(paramB)), pivot)
                           .Then(TMatrix2D::Translation(a.PointByParam(paramA) + along.RotateCcw90() * gap - pivot)));
}

TEST(CrossSegments, TangencyIsOnePointOnEitherSideOfExactContact) {
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    TRandomSegments random(round, OriginOfRound(round));
    const TLABSegline a = random.Segment(round);
    const TLABSegline b = random.Segment(round / kKinds);
    // Two lines laid along each other would overlap instead of touching at a point.
    if (a.IsLine() && b.IsLine()) continue;
    // Stays away from the ends, so the contact lies inside both segments.
    const double paramA = random.Number(0.2, 0.8);
    const double paramB = random.Number(0.2, 0.8);
    // Depending on the side, a tiny gap lets the curves cut twice close together or miss each
    // other altogether. Both must still be reported as a single tangent point.
    for (const double gap : {0.0, 5e-7, -5e-7}) {
      const TCrossings shared = CrossSegments(a, LaidAgainst(a, paramA, b, paramB, gap));
      const auto isTangent = [](const TCrossing& at) { return at.IsTangent; };
      // An assertion, because the next line dereferences what `find_if` returns and needs a match.
      ASSERT_EQ(std::count_if(shared.Points.begin(), shared.Points.end(), isTangent), 1) << gap;
      const TPoint2D found = std::find_if(shared.Points.begin(), shared.Points.end(), isTangent)->Point;
      // Counts the points of both sorts, so an ordinary crossing left beside the tangent one would
      // fail.
      EXPECT_EQ(PointsNear(shared, found, 0.02).size(), 1U);
      // Curves of much the same curvature may come closer than the gap a little further on.
      EXPECT_LE(found.DistanceTo(a.PointByParam(paramA)), gap == 0 ? 1e-4 : 0.1);
      EXPECT_TRUE(shared.Overlaps.empty());
    }
  }
}

TEST(CrossSegments, SmoothJointIsOnePointAtTheEnds) {
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    TRandomSegments random(round, OriginOfRound(round));
    const TLABSegline a = random.Segment(round).Sub(0, 0.9);
    // Puts the start of `b` on the end of `a` with the same direction and no gap.
    const TLABSegline b = LaidAgainst(a, 1, random.Segment(round / kKinds).Sub(0, 0.9), 0, 0);
    const TCrossings shared = CrossSegments(a, b);
    const std::vector<TCrossing> near = PointsNear(shared, a.EndPoint(), 0.01);
    ASSERT_EQ(near.size(), 1U);
    // Compared exactly: a joint must be reported at the very ends, not at 0.9999999.
    EXPECT_EQ(near[0].ParamA, 1);
    EXPECT_EQ(near[0].ParamB, 0);
    EXPECT_TRUE(shared.Overlaps.empty());
  }
}

TEST(CrossSegments, PartsOfOneCurveOverlapWhicheverWayTheyRun) {
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    TRandomSegments random(round, OriginOfRound(round));
    const TLABSegline whole = random.Segment(round);
    const double from = round % 3 == 0 ? 0 : random.Number(0.05, 0.45);
    // At most 0.9, below the 0.95 where `b` ends, so the overlap always runs to the end of `a`.
    const double to = random.Number(0.5, 0.9);
    const TLABSegline a = whole.Sub(0, to);
    const TLABSegline b = round % 2 == 0 ? whole.Sub(from, 0.95) : whole.Sub(0.95, from);
    const TCrossings shared = CrossSegments(a, b);
    ASSERT_EQ(shared.Overlaps.size(), 1U);
    const auto [first, last] = shared.Overlaps[0];
    // `a` covers 0 to `to` of the whole curve, so its parameters are scaled. With `from` 0.3 and
    // `to` 0.6 the overlap starts at ParamA 0.5, and 0.5 * 0.6 gives 0.3 again.
    EXPECT_NEAR(first.ParamA * to, from, 1e-7);
    EXPECT_EQ(last.ParamA, 1);
    // Overlaps are given in the direction of `a`; in odd rounds `b` runs backwards and its
    // parameters fall.
    EXPECT_EQ(first.ParamB < last.ParamB, round % 2 == 0);
    ExpectOnBoth(a, b, first, 1e-6);
    ExpectOnBoth(a, b, last, 1e-6);
    for (const TCrossing& at : shared.Points) EXPECT_LT(at.ParamA * to, from - 1e-4);  // Only a loop adds one.
  }
}

TEST(CrossSegments, TellsDegenerateCasesApart) {
  struct TCase {
    const char* Name;
    TLABSegline A;
    TLABSegline B;
    int Points;
    int Overlaps;
    // An end 9e-7 from the line therefore meets it and one at 2e-6 does not.
    double Tol = 1e-6;
  };
  const TLine2D base{{0, 0}, {10, 0}};
  // Its seam is at (10, 0), which is both parameter 0 and parameter 1. A line through it must
  // still give one point, not two.
  const TCircle2D circle{{0, 0}, 10};
  const TBezierSegment2D loop{{0, 0}, {30, 20}, {-20, 20}, {10, 0}};
  const TBezierSegment2D drop{{0, 0}, {30, 20}, {-30, 20}, {0, 0}};
  // Both derivatives vanish at parameter 0.5, which puts the tip at (10, 15), where the line of a
  // later row touches it.
  const TBezierSegment2D cusp{{0, 0}, {20, 20}, {0, 20}, {20, 0}};
  const auto raised = [](double by) { return TLABSegline(kArch).Transformed(TMatrix2D::Translation({0, by})); };
  // The arcs from 0 to 5 and from 4 to 7 share 4 to 5 and, past the full turn, 0 to about 0.72:
  // two overlaps. The arc from 0 to -2 shares 4.28 to 5 and touches again at angle 0. The shallow
  // secant passes 3e-6 inside the circle, more than the tolerance, and cuts it at two points about
  // 0.015 apart.
  const TCase cases[] = {
      {"end to end", base, TLine2D{{10, 0}, {20, 0}}, 1, 0},
      {"end just short", base, TLine2D{{5, 9e-7}, {5, 5}}, 1, 0},
      {"end too short", base, TLine2D{{5, 2e-6}, {5, 5}}, 0, 0},
      {"parallel", base, TLine2D{{2, 2e-6}, {12, 2e-6}}, 0, 0},
      {"parallel within the tolerance", base, TLine2D{{2, 0.002}, {12, 0.001}}, 0, 1, 0.003},
      {"sharp corner with overshoot", base, TLine2D{{9.98, -0.005}, {19, 4}}, 1, 0, 0.01},
      {"point on a line", base, TLine2D{{3, 0}, {3, 0}}, 1, 0},
      {"two points", TLine2D{{3, 0}, {3, 0}}, TArc2D{{3, 0}, 0, 0, 1}, 1, 0},
      {"point on a cubic", kArch, TBezierSegment2D::Straight({15, 30}, {15, 30}), 1, 0},
      {"point at a centre", circle, TLine2D{}, 0, 0},
      {"through the seam", circle, TLine2D{{0, 0}, {20, 0}}, 1, 0},
      {"tangent at the seam", circle, TLine2D{{10, -5}, {10, 5}}, 1, 0},
      {"tangent beside the seam", TArc2D{{0, 0}, 10, 1e-4, kTwoPi}, TLine2D{{10, -5}, {10, 5}}, 1, 0},
      {"tangent with overshoot", TArc2D{{0, 0}, 10, 0, 1}, TLine2D{{10, -5}, {10, 0.002}}, 1, 0},
      {"shallow secant", circle, TLine2D{{10 - 3e-6, -5}, {10 - 3e-6, 5}}, 2, 0},
      {"inner tangency", circle, TCircle2D{{0, 4}, 6}, 1, 0},
      {"concentric", circle, TCircle2D{{0, 0}, 10.00001}, 0, 0},
      {"same circle", circle, circle, 0, 1},
      {"same circle, reversed", circle, TLABSegline(circle).Reversed(), 0, 1},
      {"same circle, other seam", circle, TArc2D{{0, 0}, 10, 1, kTwoPi}, 0, 2},
      {"two halves", TArc2D{{0, 0}, 10, 0, kPi}, TArc2D{{0, 0}, 10, kPi, kPi}, 2, 0},
      {"both ends overlap", TArc2D{{0, 0}, 10, 0, 5}, TArc2D{{0, 0}, 10, 4, 3}, 0, 2},
      {"overlap and touch", TArc2D{{0, 0}, 10, 0, 5}, TArc2D{{0, 0}, 10, 0, -2}, 1, 1},
      {"flat arc", TLABSegline::FromBulge({0, 0}, {100, 0}, 1e-7), TCircle2D{{50, 0}, 1}, 2, 0},
      {"straight cubic", base, TBezierSegment2D{{5, 0}, {5, 0}, {15, 0}, {15, 0}}, 0, 1},
      {"straight cubics", TBezierSegment2D::Straight({0, 0}, {9, 9}),
       TBezierSegment2D{{5, 5}, {6, 6}, {7, 7}, {20, 20}}, 0, 1},
      {"cubic that doubles back", base, TBezierSegment2D{{-5, 0}, {10, 0}, {10, 0}, {-5, 0}}, 0, 2},
      {"same cubic, reversed", kArch, kArch.Reversed(), 0, 1},
      {"same loop", loop, loop, 0, 1},
      {"same closed cubic", drop, drop.Reversed(), 0, 1},
      {"halves of a loop", loop.Sub(0, 0.5), loop.Sub(0.5, 1), 2, 0},
      {"same cusp", cusp, cusp.Sub(0.2, 0.9), 0, 1},
      {"tip of a cusp", cusp, TLine2D{{0, 15}, {20, 15}}, 1, 0},
      {"cubic within the tolerance", kArch, raised(5e-7), 0, 1},
      {"cubic beside a cubic", kArch.Sub(0.2, 0.8), raised(1e-4), 0, 0},
      {"cubic for an arc", TArc2D{{0, 0}, 10, 0, 1}, TLABSegline(TArc2D{{0, 0}, 10, 0.5, 1}).ToBeziers(1)[0], 0, 1,
       0.01},
      {"inflection", TBezierSegment2D{{-3, -3}, {-1, 3}, {1, -3}, {3, 3}}, TLine2D{{-5, 0}, {5, 0}}, 1, 0},
      {"nine crossings", TBezierSegment2D{{0, 0}, {3, 40}, {7, -30}, {10, 10}},
       TBezierSegment2D{{-1, 1}, {40, 3}, {-30, 7}, {11, 9}}, 9, 0},
      {"part of a cubic, no tolerance", loop.Sub(0.3, 0.7), loop.Sub(0.4, 0.8), 0, 1, 0},
      {"no tolerance", circle, TLine2D{{-20, 3}, {20, 4}}, 2, 0, 0},
  };
  // Turned and moved to coordinates around 1e6, where neighbouring doubles are about 1e-10 apart,
  // each case must give the same counts as at the origin.
  for (const TMatrix2D& place : {TMatrix2D{}, TMatrix2D::Rotation(0.7).Then(TMatrix2D::Translation(kFarAway))}) {
    for (const TCase& test : cases) {
      const TLABSegline a = test.A.Transformed(place);
      const TLABSegline b = test.B.Transformed(place);
      // Both argument orders are tried, so no row may depend on which segment comes first.
      for (const TCrossings& shared : {CrossSegments(a, b, test.Tol), CrossSegments(b, a, test.Tol)}) {
        EXPECT_EQ(CountOf(shared.Points), test.Points) << test.Name;
        EXPECT_EQ(CountOf(shared.Overlaps), test.Overlaps) << test.Name;
      }
    }
  }
}

TEST(CrossSegments, NumbersThatAreNotFiniteMeetNothing) {
  for (const TLABSegline& broken : BrokenSegments()) {
    // The broken segment also meets itself, which must not pass for an overlap.
    for (const TLABSegline& other : {broken, TLABSegline(kArch), TLABSegline(TCircle2D{{1, 0}, 1})}) {
      EXPECT_TRUE(CrossSegments(broken, other).IsEmpty());
      EXPECT_TRUE(CrossSegments(other, broken).IsEmpty());
    }
  }
  // With a usable tolerance a curve overlaps itself; a tolerance of NaN must give an empty result.
  EXPECT_TRUE(CrossSegments(kArch, kArch, std::nan("")).IsEmpty());
}

}  // namespace
}  // namespace dravik
