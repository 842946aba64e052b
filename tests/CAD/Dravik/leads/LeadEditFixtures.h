/*
 * Provides assertions on where a lead lies, and a drawing of two parts that are cut as a group. A
 * failed assertion carries both the found and the expected point in its message.
 */
#pragma once

#include <gtest/gtest.h>

#include "host/app/AppSystem.h"
#include "host/kernel/VyCoedgeNode.h"
#include "tests/CAD/Dravik/leads/LeadCheckFixtures.h"
#include "tests/kit/OfferedService.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::test {

inline testing::AssertionResult IsAt(TPoint2D point, TPoint2D expected) {
  if (point.Equals(expected, 1e-3)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << point.ToString() << " is not " << expected.ToString();
}

inline testing::AssertionResult IsLed(const TZorCurve& curve, TPoint2D freeEnd, TPoint2D contact) {
  // The free end is compared first; the contact is looked at once that fits, so a message names
  // the first mismatch.
  const auto result = IsAt(curve.GetLeadInStart(), freeEnd);
  return result ? IsAt(curve.GetLeadInPos(), contact) : result;
}

/// Two parts that meet at x = 50 and are cut as a group, by copies of their outlines.
struct CommonLinePair {
  // Members are initialised in this order: the paths need the outlines, and the drawing needs both
  // parts.
  TInsertPtr Left = Part(Rectangle(50, 50));
  TInsertPtr Right = Part(Rectangle({50, 0}, {100, 50}));
  TCurvePtr LeftPath = CloneOf(Left->GetBound());
  TCurvePtr RightPath = CloneOf(Right->GetBound());
  TestDrawing Drawing{Left, Right};

  CommonLinePair() { Drawing.Portion().GetTopNode().AddGroup({Left, Right}, {LeftPath, RightPath}); }
};

}  // namespace dravik::test
