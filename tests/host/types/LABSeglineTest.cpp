/*
 * Checks the segment type and its cubic against brute force, known inverses and broken numbers.
 * Specimens() supplies degenerate and seeded random curves, and three tests loop over that list:
 * measures are compared with thousands of sampled points, approximations with the tolerance they
 * were asked for, and transforms with their inverse. Segments holding NaN or infinity come from
 * BrokenSegments() instead, where the tests ask for bounded output rather than for a right answer.
 */
#include <gtest/gtest.h>

#include "host/types/LABSegline.h"
#include "tests/host/types/SegmentSamples.h"

namespace dravik {
namespace {

std::vector<TLABSegline> Specimens() {
  std::vector<TLABSegline> segments{TBezierSegment2D{{0, 0}, {20, 20}, {0, 20}, {20, 0}},  // A cusp.
                                    TLABSegline::FromBulge({0, 0}, {100, 0}, 1e-3), TLine2D{{1, 1}, {1, 1}},
                                    TBezierSegment2D::Straight({2, 2}, {2, 2})};
  // The index is both seed and kind. Kinds repeat every 5 rounds and origins every 2, so 40 rounds
  // put each kind four times at each origin: i = 1 is an arc near (1e6, 1e6), i = 6 one near (0,
  // 0).
  for (int i = 0; i < 40; ++i)
    segments.push_back(TRandomSegments(i, i % 2 == 0 ? TPoint2D{} : TPoint2D{1e6, 1e6}).Segment(i));
  return segments;
}

double ChordLength(const std::vector<TPoint2D>& points) {
  double length = 0;
  for (int i = 1; i < CountOf(points); ++i) length += points[i].DistanceTo(points[i - 1]);
  return length;
}

TEST(LABSegline, MeasuresAgreeWithDenseSampling) {
  for (const TLABSegline& segment : Specimens()) {
    const std::vector<TPoint2D> points = DensePoints(segment, 4000);
    const TPoint2D outsider = segment.PointByParam(0.4) + TPoint2D{7, -11};
    TRect2D box;
    double area = 0;
    double distance = std::numeric_limits<double>::infinity();
    for (int i = 0; i < CountOf(points); ++i) {
      box.Extend(points[i]);
      distance = std::min(distance, points[i].DistanceTo(outsider));
      // Sums signed triangles seen from the outsider. Subtracting it first keeps the factors
      // small: products of raw coordinates near 1e6 reach 1e12, where doubles are about 1e-4
      // apart.
      if (i > 0) area += (points[i - 1] - outsider).CrossMul(points[i] - outsider) / 2;
    }
    // The error of chords falls with the square of their number, which extrapolation removes.
    const double length = (4 * ChordLength(points) - ChordLength(DensePoints(segment, 2000))) / 3;
    // For a segment shrunk to one point the reference and the tolerance are both 0, so its length
    // must be exactly 0.
    EXPECT_NEAR(segment.Length(), length, 1e-9 * length);
    EXPECT_NEAR(segment.SweptArea(outsider), area, 1e-2);
    // Samples can miss an extreme point but cannot pass it, so the sampled box may be smaller by
    // 1e-4 but larger only by rounding.
    EXPECT_TRUE(segment.BoundBox().Contains(box, 1e-9) && box.Contains(segment.BoundBox(), 1e-4));

    const TNearestPoint nearest = segment.GetClosedPointTo(outsider);
    EXPECT_LE(nearest.Distance, distance + 1e-9);
    EXPECT_NEAR(segment.PointByParam(nearest.Param).DistanceTo(outsider), nearest.Distance, 1e-8);
    for (const double share : {0.001, 0.5, 0.93}) {
      EXPECT_NEAR(segment.Sub(0, segment.ParamOfLength(share * length)).Length(), share * length, 1e-7);
    }
  }
}

TEST(LABSegline, ApproximationsKeepTheirTolerance) {
  for (const TLABSegline& segment : Specimens()) {
    std::vector<TPoint2D> points{segment.StartPoint()};
    segment.AppendSamples(0.01, points);
    EXPECT_EQ(points.back(), segment.EndPoint());
    for (int i = 1; i < CountOf(points); ++i)
      EXPECT_LE(segment.GetClosedPointTo(MidPoint(points[i - 1], points[i])).Distance, 0.01);
    // A cubic that meets an arc at its ends and middle strays furthest near parameter 0.211, so a
    // sample at 0.5 would see no error.
    for (const TBezierSegment2D& cubic : segment.ToBeziers(1e-5))
      EXPECT_LE(segment.GetClosedPointTo(cubic.EvalPoint(0.21)).Distance, 1e-5);
  }
}

TEST(LABSegline, TransformsAndReversalKeepTheParameter) {
  const TMatrix2D matrix = TMatrix2D::Scaling(-2, 2, {3, 4}).Then(TMatrix2D::Rotation(1, {5, 6}));
  ASSERT_TRUE(matrix.IsUniform() && matrix.IsMirror());
  for (const TLABSegline& segment : Specimens()) {
    const TPoint2D point = segment.PointByParam(0.3);
    EXPECT_TRUE(matrix.Invert()->Transform(segment.Transformed(matrix).PointByParam(0.3)).Equals(point));
    // Reversal maps a parameter t to 1 - t, so 0.3 is found again at 0.7.
    EXPECT_TRUE(segment.Reversed().PointByParam(0.7).Equals(point));
    EXPECT_TRUE(segment.Reversed().TangentVector(1).Equals(-segment.TangentVector(0)));
  }
  EXPECT_EQ(TMatrix2D::Rotation(-kHalfPi).Transform({2, 1}), (TPoint2D{1, -2}));
  EXPECT_FALSE(TMatrix2D::Scaling(1, 0).Invert());
}

TEST(LABSegline, NumbersThatAreNotFiniteNeverHang) {
  for (const TLABSegline& broken : BrokenSegments()) {
    std::vector<TPoint2D> points;
    broken.AppendSamples(0.01, points);
    EXPECT_LE(points.size(), 1000U);
    EXPECT_LE(broken.ToBeziers().size(), 1000U);
    EXPECT_LE(broken.ParamOfLength(0.5), 1);
    // Written as a negated comparison so that a NaN distance passes too; EXPECT_GE would reject
    // it.
    EXPECT_FALSE(broken.GetClosedPointTo({5, 5}).Distance < 1);
  }
}

TEST(BezierSegment2D, TangentAtAStandstillFollowsTheCurve) {
  // The derivative vanishes where a control point lies on its end, so the direction comes from the
  // next distinct point: here (0, 5), below (0, 5) to (9, 5), and last the whole chord (3, 4) / 5.
  EXPECT_TRUE((TBezierSegment2D{{0, 0}, {0, 0}, {0, 5}, {9, 5}}.TangentVector(0).Equals({0, 1})));
  EXPECT_TRUE((TBezierSegment2D{{0, 0}, {0, 5}, {9, 5}, {9, 5}}.TangentVector(1).Equals({1, 0})));
  EXPECT_TRUE((TBezierSegment2D{{0, 0}, {3, 4}, {3, 4}, {3, 4}}.TangentVector(1).Equals({0.6, 0.8})));
}

TEST(BezierSegment2D, FitConnectUndoesASplit) {
  const TBezierSegment2D cubic{{0, 0}, {5, 30}, {30, 40}, {50, 0}};
  const auto [head, tail] = cubic.Split(0.3);
  const TBezierSegment2D joined = TBezierSegment2D::FitConnect(head, tail);
  // The split scales the outer handles by 0.3 and 0.7, which the join must undo: the head's first
  // control is (1.5, 9), and dividing by 0.3 gives (5, 30) again.
  EXPECT_TRUE(joined.Control1.Equals(cubic.Control1) && joined.Control2.Equals(cubic.Control2));
  EXPECT_EQ(TBezierSegment2D::FitConnect({{0, 0}, {0, 0}, {1, 0}, {1, 0}}, TBezierSegment2D::Straight({1, 0}, {9, 0})),
            TBezierSegment2D::Straight({0, 0}, {9, 0}));
}

}  // namespace
}  // namespace dravik
