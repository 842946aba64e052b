/*
 * Checks that angles grow counter-clockwise from the X axis and come out exact on the axes.
 */
#include <gtest/gtest.h>

#include "host/types/Point2D.h"

namespace dravik {

TEST(Point2D, AnglesRunCounterClockwiseAndAreExactOnTheAxes) {
  EXPECT_EQ((TPoint2D{0, -2}).Angle(), 3 * kHalfPi);
  EXPECT_EQ((TPoint2D{-2, -0.0}).Angle(), kPi);
  EXPECT_EQ((TPoint2D{1, 0}).AngleFrom({0, 1}), 3 * kHalfPi);
  // Adding a full turn to so tiny a negative angle would round to the full turn itself, not 0.
  EXPECT_EQ((TPoint2D{1, -1e-300}).Angle(), 0);
}

}  // namespace dravik
