#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "host/kernel/VyCoedgeNode.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

/// What the tests of the hand-placed joints share.
namespace dravik::microjoints::picked {

using namespace dravik::test;
using TPoints = std::vector<TPoint2D>;

inline constexpr int kStop = TZorMicroConnect::kStopPoint;
inline constexpr TShiftState kShift{.Shift = true};
inline constexpr TZorLeadParam kLineLead{.Kind = TLeadKind::Line, .Angle = kHalfPi, .Length = 3};

inline TPolylinePtr Square() { return Outline(Rectangle(100, 100)); }

inline TCurvePtr CurveOf(const TInsertPtr& part) { return part->GetLeafCurves().back(); }

/// The curve's entries of that kind start at these points, in list order.
inline testing::AssertionResult StartAt(const TCurvePtr& curve, const TPoints& expected,
                                        TMiconKind kind = TMiconKind::All) {
  TPoints starts;
  for (const TZorMicroConnect& entry : curve->GetMiconList()) {
    if (entry.IsOfKind(kind)) starts.push_back(curve->PointAtParam(entry.StartParam));
  }
  if (std::ranges::equal(starts, expected, [](TPoint2D a, TPoint2D b) { return a.Equals(b); }))
    return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure() << starts.size() << " entries:";
  for (const TPoint2D start : starts) failure << ' ' << start.ToString();
  return failure;
}

/// Two squares side by side, cut as a group: first the shared edge x = 100, upwards, then once round both.
struct TSquarePair {
  explicit TSquarePair(TestDrawing& drawing, TInsertPtr left = Part(Square()),
                       TInsertPtr right = Part(Outline(Rectangle({100, 0}, {200, 100}))))
      : Left(drawing.Add(std::move(left))), Right(drawing.Add(std::move(right))) {
    drawing.Portion().GetTopNode().AddGroup({Left, Right}, {Shared, Rim});
  }

  TInsertPtr Left;
  TInsertPtr Right;
  TCurvePtr Shared = Line({100, 0}, {100, 100});
  TCurvePtr Rim = Outline(Rectangle(200, 100));
};

}  // namespace dravik::microjoints::picked
