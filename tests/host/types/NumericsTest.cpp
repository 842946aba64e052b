/*
 * Checks root finding, intervals and circular ranges at their edges: repeated roots, vanishing
 * leading coefficients, swapped bounds, and values within a small tolerance of a limit.
 */
#include <gtest/gtest.h>

#include "host/types/GeInterval.h"
#include "host/types/MathUtils.h"
#include "host/types/Polynomial.h"

namespace dravik {
namespace {

TEST(Polynomial, FindsEachRealRootOnce) {
  // Coefficients run from the constant upwards, so this is x - root.
  const auto factor = [](double root) { return TPolynomial{-root, 1}; };
  const std::pair<TPolynomial, std::vector<double>> cases[] = {
      {factor(-300) * factor(0.001) * factor(0.002) * factor(1) * factor(7), {-300, 0.001, 0.002, 1, 7}},
      {factor(0.3) * factor(0.3) * factor(2), {0.3, 2}},
      {{-4, 0, 1, 0, 0}, {-2, 2}},
      {{-4, 0, 1, 0, 1e-20}, {-2, 2}},
      {{1, 0, 1}, {}},
      {{0, 0, 0}, {}},
      {{1, std::nan(""), 1}, {}},
  };
  for (const auto& [polynomial, expected] : cases) {
    const TRoots roots = polynomial.RootsIn(-1000, 1000);
    // Stops before the loop below could index past the expected roots.
    ASSERT_EQ(roots.size(), CountOf(expected));
    for (int i = 0; i < roots.size(); ++i) EXPECT_NEAR(roots[i], expected[i], 1e-10);
  }
  // Both ends of the range count: 0 and 1 are found, 1.5 is not.
  EXPECT_EQ((factor(0) * factor(1) * factor(1.5)).RootsIn(0, 1).size(), 2);
}

TEST(GeInterval, OrdersItsBoundsAndTouchingIsNoOverlap) {
  const TGeInterval backward(5, 2);
  EXPECT_TRUE(backward.Contains(3));
  EXPECT_TRUE(backward.Overlaps({4.99, 9}));
  // An overlap of 1e-7 is still mere touching, while the 0.01 above is a real one.
  EXPECT_FALSE(backward.Overlaps({5 - 1e-7, 9}));
}

TEST(MathUtils, CircularRangeWraps) {
  // The start 6 exceeds the end 1, so the range runs on through the full turn; -0.1 lies just
  // below that turn and is inside.
  for (const double inside : {6.0 - 1e-7, 0.0, 1.0 + 1e-7, -0.1})
    EXPECT_TRUE(TMathUtils::IsInFloatCircleRange(inside, 6, 1));
  for (const double outside : {5.9, 1.1}) EXPECT_FALSE(TMathUtils::IsInFloatCircleRange(outside, 6, 1));
}

}  // namespace
}  // namespace dravik
