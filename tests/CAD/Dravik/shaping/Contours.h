#pragma once

#include <gmock/gmock.h>

#include "host/geometry/PolygonAlgorithms.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorPoint.h"
#include "host/kernel/ZorText.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::test {

/// The drawing's curves are closed and enclose these areas, in any order.
inline void ExpectAreas(const TestDrawing& drawing, const std::vector<double>& expected, double tol = 1e-6) {
  std::vector<double> areas;
  for (const TCurvePtr& curve : drawing.Curves()) {
    EXPECT_TRUE(curve->GetIsClosed());
    areas.push_back(std::abs(curve->Area()));
  }
  EXPECT_THAT(areas, testing::UnorderedPointwise(testing::DoubleNear(tol), expected));
}

/// No curve of the drawing passes through itself; each may touch itself, as the two sides of a slit do.
inline void ExpectSimplePieces(const TestDrawing& drawing) {
  for (const TCurvePtr& curve : drawing.Curves())
    EXPECT_TRUE(TPolygonBasicAlgo::IsSimple(curve->GetPolyline2D(0.001))) << curve->Area();
}

/// Whether `point` lies in material: inside an odd number of the closed curves, as a hole lies in its outline.
inline bool InMaterial(const TCurveList& curves, TPoint2D point) {
  const auto encloses = [&](const TCurvePtr& curve) {
    return curve->GetIsClosed() && curve->RelationWithPoint(point) == TPointRelation::Inside;
  };
  return std::ranges::count_if(curves, encloses) % 2 == 1;
}

template <class TShape>
int CountOfClass(const TestDrawing& drawing) {
  return CountOf(OfClass<TShape>(drawing.Shapes()));
}

inline TCurvePtr OnPort(TCurvePtr curve, int port) {
  curve->SetChannelPort(port);
  return curve;
}

inline TCurvePtr Reversed(TCurvePtr curve) {
  curve->ReverseDir();
  return curve;
}

/// Rectangles of 20 by 20 and 30 by 20, joined by a neck 2 wide.
inline TCurvePtr Dumbbell() {
  return Polygon(
      {{0, 0}, {20, 0}, {20, 9}, {30, 9}, {30, 0}, {60, 0}, {60, 20}, {30, 20}, {30, 11}, {20, 11}, {20, 20}, {0, 20}});
}

}  // namespace dravik::test
