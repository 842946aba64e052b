/*
 * Fills areas with parallel marking strokes and checks the rows that come back, stroke by stroke.
 * Calc takes the polygons, a start point, the step between rows and a mode, and returns rows from
 * low to high Y, each with its strokes in marking order. Polygons count together, so one that lies
 * inside another leaves a hole. Requests that would yield too many strokes end in ERangeError.
 */
#include <gtest/gtest.h>

#include "host/nesting/Scanmark.h"

namespace dravik {
namespace {

TVHPolygon Box(TPoint2D min, TPoint2D max) { return {{TVPolyline2D::FromRect({min, max})}}; }

TEST(ScanMark, HatchesAroundHolesAndIgnoresOpenCurves) {
  const TVHPolygon open{{TVPolyline2D{{{20, 0}, {30, 3}, {20, 3}}}}};
  const std::vector polygons{Box({0, 0}, {8, 3}), Box({2, 0.5}, {4, 1.5}), Box({8, 2}, {12, 3}), open};
  // The second row runs back from X 8 and breaks at the hole between 4 and 2. In the third the
  // boxes that touch at X 8 give a single stroke from 0 to 12. No row lies on the top edge at Y 3.
  const std::vector<TScanMarkRow> expected{
      {{{0, 0}, {8, 0}}}, {{{8, 1}, {4, 1}}, {{2, 1}, {0, 1}}}, {{{0, 2}, {12, 2}}}};
  EXPECT_EQ(TScanMarkAlgo::Calc(polygons, {-1, 1}, 1, TScanMarkMode::BackAndForth), expected);

  // From a start point to the right of the shapes, the one-way strokes run towards smaller X.
  for (const TScanMarkRow& row : TScanMarkAlgo::Calc(polygons, {50, 0}, 1, TScanMarkMode::OneWay))
    EXPECT_LT(row.front().Vector().X, 0);
}

TEST(ScanMark, RowsThroughVerticesAddUpToTheArea) {
  const TVHPolygon diamond{{TVPolyline2D{{{0, -10}, {10, 0}, {0, 10}, {-10, 0}, {0, -10}}}}};
  double length = 0;
  for (const TScanMarkRow& row : TScanMarkAlgo::Calc({diamond}, {}, 0.5, TScanMarkMode::OneWay))
    length += row.at(0).Length();
  // The width changes evenly between rows and the corners lie on rows, so width times step sums to
  // the exact area, 200. Missing or doubling the middle row, 20 wide, would shift the result by
  // 10.
  EXPECT_NEAR(length * 0.5, 200, 1e-9);
}

TEST(ScanMark, FindsRowsFarApartAndLeavesTheGapOut) {
  const std::vector polygons{Box({0, 0}, {4, 2}), Box({10, 1e8}, {12, 1e8 + 1})};
  // About a hundred million steps lie between the boxes, and none of those empty rows may appear
  // in the result.
  const std::vector<TScanMarkRow> expected{{{{0, 0}, {4, 0}}}, {{{0, 1}, {4, 1}}}, {{{10, 1e8}, {12, 1e8}}}};
  EXPECT_EQ(TScanMarkAlgo::Calc(polygons, {}, 1, TScanMarkMode::OneWay), expected);
}

/// A marking of more than a million strokes is more than a drawing holds.
TEST(ScanMark, RefusesAStepThatWouldNeverEndAndAMarkingBeyondAMillionStrokes) {
  const struct {
    TVHPolygon Area;
    double Step;
  } cases[] = {
      {Box({0, 0}, {10, 10}), 0},      {Box({0, 0}, {10, 10}), 1e-9}, {Box({0, -1e6}, {1, 1e6}), 1},
      {Box({0, 0}, {1, 1500}), 0.001}, {Box({0, 0}, {1, 1e9}), 1},
  };
  for (const auto& [area, step] : cases)
    EXPECT_THROW(TScanMarkAlgo::Calc({area}, {}, step, TScanMarkMode::OneWay), ERangeError) << step;
  // Each alone would be marked.
  const std::vector sideBySide{Box({0, 0}, {1, 600'000}), Box({2, 0}, {3, 600'000})};
  // Strokes count, not rows: 600,000 rows with two strokes each make 1.2 million.
  EXPECT_THROW(TScanMarkAlgo::Calc(sideBySide, {}, 1, TScanMarkMode::OneWay), ERangeError);
}

}  // namespace
}  // namespace dravik
