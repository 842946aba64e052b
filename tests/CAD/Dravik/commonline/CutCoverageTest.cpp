/*
 * Tests the measuring helpers that the generator tests judge their cuts by. MeasureCoverage splits
 * the source length into never, once and more than once cut, and adds the cut length that follows
 * no source; FarFromCuts goes by distance alone.
 */
#include <gtest/gtest.h>

#include "tests/kit/CutCoverage.h"
#include "tests/kit/Shapes.h"

namespace dravik::test {
namespace {

TEST(CutCoverage, MeasuresWhatIsCutNeverOnceTwiceAndAstray) {
  // The shared side counts once, so the two parts measure 550, and Never, Once and MoreThanOnce
  // add up to that.
  const TCurveList pair{Rectangle(100, 50), Rectangle({100, 0}, {200, 50})};
  // At a tolerance of 0.5 one cut midway serves both sides of this gap of 0.4.
  const TCurveList apart{Rectangle(100, 50), Rectangle({100.4, 0}, {200.4, 50})};
  const TCurveList circle{Circle({0, 0}, 10)};
  const struct {
    const char* Name;
    TCurveList Sources, Cuts;
    // In "doubling back", the return from 30 to 27 cuts 3 twice and leaves 27 cut once; the last 4
    // follow no source.
    double Tol, Never, Once, MoreThanOnce, Stray;
  } cases[] = {
      {"common line", pair, {Line({100, 50}, {100, 0}), Rectangle(200, 50)}, 0.01, 0, 550, 0, 0},
      {"each part whole", pair, pair, 0.01, 0, 500, 50, 0},
      {"outline only", pair, {Rectangle(200, 50)}, 1, 50, 500, 0, 0},
      {"doubling back", pair, {Polyline({{0, 0}, {30, 0}, {27, 0}, {27, -4}})}, 0.01, 520, 27, 3, 4},
      {"across a gap", apart, {Line({100.2, 0}, {100.2, 50}), Rectangle(200.4, 50)}, 0.5, 0, 550, 0, 0.8},
      {"arcs over the seam",
       circle,
       {Arc({0, 0}, 10, 90, -180), Arc({0, 0}, 10, 0, 180)},
       0.01,
       5 * kPi,
       10 * kPi,
       5 * kPi,
       0},
      {"as cubics", circle, {AsPolyBezier(*circle[0])}, 0.01, 0, 20 * kPi, 0, 0},
      {"tangent", circle, {Line({-5, 10}, {5, 10})}, 0.5, 20 * kPi, 0, 0, 10},
  };
  for (const auto& [name, sources, cuts, tol, never, once, moreThanOnce, stray] : cases) {
    SCOPED_TRACE(name);
    const TCutCoverage coverage = MeasureCoverage(sources, cuts, tol);
    EXPECT_NEAR(coverage.Never.Length, never, 1e-5);
    EXPECT_NEAR(coverage.Once.Length, once, 1e-5);
    EXPECT_NEAR(coverage.MoreThanOnce.Length, moreThanOnce, 1e-5);
    EXPECT_NEAR(coverage.Stray.Length, stray, 1e-5);
    // Stray length alone makes no fault, so a caller who minds it must look at Stray.
    EXPECT_EQ(coverage.FirstFault().empty(), never + moreThanOnce == 0);
  }
}

TEST(CutCoverage, FindsWhatLiesFarFromEveryCut) {
  // Both ends of the cut stop short of a corner; 0.2 mm of the corner is farther than 0.2 from them.
  const TCurveList square{Rectangle(100, 50)};
  const TCurveList cuts{Polyline({{100, 0.3}, {100, 50}, {0, 50}, {0, 0}, {99.7, 0}})};
  const TCoverageClass far = FarFromCuts(square, cuts, 0.2);
  EXPECT_NEAR(far.Length, 0.2, 0.002);
  ASSERT_EQ(far.Stretches.size(), 1U);
  EXPECT_TRUE(far.Stretches[0].From.Equals({99.9, 0}, 0.002));
  EXPECT_TRUE(far.Stretches[0].To.Equals({100, 0.1}, 0.002));
  EXPECT_NEAR(FarFromCuts(square, cuts, 0.5).Length, 0, 1e-9);
  // The line crosses two sides and has 1 mm of each within 0.5, hence 300 less 2.
  EXPECT_NEAR(FarFromCuts(square, {Line({50, -10}, {50, 60})}, 0.5).Length, 298, 0.002);
}

TEST(CutCoverage, DescribesABadStretchRoundItsCorners) {
  EXPECT_EQ(
      MeasureCoverage({Rectangle(100, 50)}, {Polyline({{100, 20}, {100, 50}, {0, 50}, {0, 0}, {90, 0}})}).FirstFault(),
      "source 0 is never cut for 30 mm from (90, 0) to (100, 20); 30 mm in all");
}

}  // namespace
}  // namespace dravik::test
