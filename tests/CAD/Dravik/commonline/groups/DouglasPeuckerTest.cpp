#include <gtest/gtest.h>

#include "CAD/Dravik/commonline/groups/DouglasPeucker.h"

namespace dravik::commonline {
namespace {

using TPoints = std::vector<TPoint2D>;

TEST(DouglasPeucker, KeepsTheFarPointsBetweenTheEnds) {
  const TPoints loop{{0, 0}, {5, 0.1}, {10, 0}, {10, 10}, {5, 10}, {0, 10}, {0, 0}};
  EXPECT_EQ(DouglasPeuckerReduce(loop, 0, 6, 0.5), (TPoints{{10, 0}, {10, 10}, {0, 10}}));
  EXPECT_EQ(DouglasPeuckerReduce(loop, 0, 2, 0.05), (TPoints{{5, 0.1}}));
  EXPECT_EQ(DouglasPeuckerReduce(loop, 0, 1, -1), TPoints{});
  // The distance is to the whole line, so a point beyond an end goes too.
  EXPECT_EQ(DouglasPeuckerReduce({{0, 0}, {30, 0}, {10, 0}}, 0, 2, 0.5), TPoints{});
}

}  // namespace
}  // namespace dravik::commonline
