/*
 * Exercises the detection of curves drawn on top of each other and the removal of stretches that a
 * curve retraces itself. Both work within a tolerance, and both have to tell a shared stretch from
 * mere touching or near contact. The removal is verified by comparing its result with the input
 * through the overlap check.
 */
#include <gtest/gtest.h>

#include "host/kernel/ShapeOverlap.h"
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorText.h"

namespace dravik {
namespace {

constexpr double kTol = 0.01;

TCurvePtr Path(const std::vector<TPoint2D>& points, bool closed = false) {
  return MakePolyCurve(TLABPolyline(TVPolyline2D{points}), closed);
}

TEST(ShapeOverlap, TellsHowMuchIsDrawnTwice) {
  using enum TOverlapRelation;
  const auto square = Path({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
  const auto circle = std::make_shared<TZorCircle>(TPoint2D{0, 0}, 5);
  const auto text = std::make_shared<TZorText>("A", TPoint2D{0, 0}, 10);
  // Isolated contact is no overlap, as with the zigzag that meets the line at X = 0, 4 and 8. The
  // notch is 0.1 wide, ten times the tolerance, so it leaves only a partial match. The piece of
  // 0.004 is shorter than the tolerance but continues the other line rather than covering it.
  const struct {
    const char* Name;
    TShapePtr First, Second;
    TOverlapRelation Expected;
  } cases[] = {
      {"other start, direction and division", square, Path({{10, 10.005}, {10, 4}, {10, 0}, {0, 0}, {0, 10}}, true),
       Coincide},
      {"round a corner", Path({{5, 0}, {10, 0}, {10, 5}}), square, FirstOnSecond},
      {"arc on its circle", circle, std::make_shared<TZorArc>(TArc2D{{0, 0}, 5, 1, -3}), SecondOnFirst},
      {"across a notch", Path({{0, 0}, {90, 0}}), Path({{0, 0}, {7, 0}, {7, 2}, {7.1, 2}, {7.1, 0}, {90, 0}}), Partial},
      {"met at its ends and its middle", Path({{0, 0}, {8, 0}}), Path({{0, 0}, {2, 2}, {6, -2}, {8, 0}}), None},
      {"a chord", Path({{-5, 0}, {5, 0}}), circle, None},
      {"a tangent", Path({{-5, 5}, {5, 5}}), circle, None},
      {"a short piece that carries on", Path({{10, 0}, {10.004, 0}}), Path({{0, 0}, {10, 0}}), None},
      {"equal texts", text, CloneOf(text), Coincide},
      {"a text and a curve", text, square, None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TZorShapeOverlap::CheckOverlap(*c.First, *c.Second, kTol), c.Expected) << c.Name;
}

TEST(ShapeOverlap, DropsRetracedStretchesAndLosesNothing) {
  const struct {
    const char* Name;
    TCurvePtr Curve;
    double Length;
    bool IsClosed;
  } cases[] = {
      {"back at the end", Path({{0, 0}, {10, 0}, {4, 0}}), 10, false},
      {"back at the start", Path({{4, 0}, {0, 0}, {10, 0}, {10, 5}}), 15, false},
      {"a fold in the middle", Path({{0, 0}, {6, 0}, {3, 0}, {10, 0}, {10, 5}}), 15, false},
      {"a closed stroke", Path({{0, 0}, {10, 0}, {10, 5}, {10, 0}}, true), 15, false},
      {"two laps", Path({{0, 0}, {4, 0}, {4, 3}, {0, 0}, {4, 0}, {4, 3}}, true), 12, true},
      {"no extent", Path({{1, 1}, {1, 1}}), 0, false},
  };
  for (const auto& c : cases) {
    const TCurvePtr cleaned = TZorShapeOverlap::RemoveSelfOverlap(*c.Curve, kTol);
    // A null result means that there was nothing to remove, so these cases must return a curve,
    // even the one without extent.
    ASSERT_TRUE(cleaned) << c.Name;
    EXPECT_NEAR(cleaned->Length(), c.Length, 1e-9) << c.Name;
    // The closed stroke comes back open, since without the retraced way it no longer returns to
    // its start. Two laps shrink to one, 4 + 3 + 5 = 12, which still closes.
    EXPECT_EQ(cleaned->GetIsClosed(), c.IsClosed) << c.Name;
    if (c.Length == 0) continue;
    EXPECT_EQ(TZorShapeOverlap::CheckOverlap(*c.Curve, *cleaned, kTol), TOverlapRelation::Coincide) << c.Name;
  }
}

TEST(ShapeOverlap, KeepsSlitsSharpTipsAndFineCurves) {
  std::vector<TPoint2D> fine;
  // Neighbouring points are about 0.004 apart, less than the tolerance, so closeness alone must
  // not pass for retracing.
  for (int i = 0; i < 300; ++i) fine.push_back(TPoint2D::Polar(1, i * 0.004));
  // A slit into an enclosed area stays, also when the curve starts at its tip. In the thin
  // triangle the returning edge is only 0.002 away at X = 99.9, yet it belongs to the tip.
  for (const TCurvePtr& curve : {Path({{0, 0}, {5, 0}, {5, 4}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, true),
                                 Path({{5, 4}, {5, 0}, {10, 0}, {10, 10}, {0, 0}, {5, 0}}, true),
                                 Path({{0, 0}, {99.9, 0}, {100, 0}, {0, 2}}, true), Path(fine)}) {
    EXPECT_FALSE(TZorShapeOverlap::RemoveSelfOverlap(*curve, kTol));
  }
}

}  // namespace
}  // namespace dravik
