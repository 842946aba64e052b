/*
 * Splits the result of a fly cut into cuts and flights for the tests, and compares its points,
 * breaks and coverage with what they expect.
 */
#pragma once

#include <gtest/gtest.h>

#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "tests/kit/CutCoverage.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::flycut {

using TPoints = std::vector<TPoint2D>;

// Filters its own copy, so the caller's list stays whole; the order is kept.
inline TCurveList WithFlyGapFlag(TCurveList curves, bool isFlyGap) {
  std::erase_if(curves, [&](const TCurvePtr& curve) { return curve->GetIsFlyGap() != isFlyGap; });
  return curves;
}
inline TCurveList CutsOf(const test::TestDrawing& drawing) { return WithFlyGapFlag(drawing.Curves(), false); }
inline TCurveList GapsOf(const test::TestDrawing& drawing) { return WithFlyGapFlag(drawing.Curves(), true); }

inline void ExpectPoints(const TPoints& actual, const TPoints& expected) {
  // Keeps the loop from indexing past a shorter list. It leaves only this function, so the calling
  // test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (int i = 0; i < CountOf(actual); ++i)
    EXPECT_TRUE(actual[i].Equals(expected[i]))
        << i << ": " << actual[i].ToString() << ", not " << expected[i].ToString();
}

inline TPoints StartsOf(const TCurveList& curves) {
  TPoints starts;
  for (const TCurvePtr& curve : curves) starts.push_back(curve->GetPathStart());
  return starts;
}

/// How often a curve does not start where the one before ends.
inline int BreaksIn(const TCurveList& path) {
  // A path of no curves or one has no breaks.
  int breaks = 0;
  for (int i = 1; i < CountOf(path); ++i) breaks += !path[i - 1]->GetPathEnd().Equals(path[i]->GetPathStart());
  return breaks;
}

/// The cuts cover the sources once, and the result survives undoing, redoing, saving and loading.
inline void ExpectFaithfulResult(test::TestDrawing& drawing, const TCurveList& sources) {
  // The sources must be the paths the tool follows: for a compensated shape, pass its offset
  // outline, not the drawn one.
  EXPECT_EQ(test::MeasureCoverage(sources, CutsOf(drawing)).FirstFault(), "");
  EXPECT_TRUE(drawing.UndoAndRedoRestore());
  EXPECT_EQ(test::TestDrawing(drawing.Xml()).Xml(), drawing.Xml());
}

}  // namespace dravik::flycut
