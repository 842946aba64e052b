/*
 * Exercises corner treatment on whole curves, from a picked point to the new curve. Treat sends a
 * curve to the polyline or the poly-Bezier entry point, and most cases run on both kinds so that
 * the two stay in step. Results are judged by area, length and segment count, which show a wrong
 * corner as well as a leftover vertex. Many shapes place the corner on the seam of a closed curve,
 * where its two legs are the last and the first segment.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/corners/SingleCorner.h"
#include "tests/kit/Shapes.h"

namespace dravik::corners {
namespace {

using enum TCornerType;
using namespace test;

// An empty result means that no corner was treated. The sizes stay 0 for restoring, and boxCorner
// together with pick spans a selection box.
TCurvePtr Treat(const TCurvePtr& curve, TPoint2D pick, TCornerType type, double size1 = 0, double size2 = 0,
                std::optional<TPoint2D> boxCorner = {}) {
  if (const auto polyline = As<TZorLwPolyline>(curve))
    return TSingleCorner::LwPolyCorner(*polyline, pick, type, size1, size2, boxCorner);
  return TSingleCorner::BezierCorner(*As<TZorPolyBezier>(curve), pick, type, size1, size2, boxCorner);
}

/// Each test runs on polylines and on poly-Beziers.
class SingleCorner : public testing::TestWithParam<bool> {
 protected:
  // The parameter picks the representation: false keeps the polyline, true converts it.
  static TCurvePtr Make(const TPolylinePtr& polyline) {
    return GetParam() ? TCurvePtr(AsPolyBezier(*polyline)) : polyline;
  }
};

INSTANTIATE_TEST_SUITE_P(Both, SingleCorner, testing::Bool());

TEST_P(SingleCorner, PicksWithinTenMillimetresButNoOpenEnd) {
  const TCurvePtr open = Make(Polyline({{0, 0}, {100, 0}, {100, 60}}));
  // (90, 0) is exactly 10 from the corner (100, 0) and still counts, while (89.99, 0) is 10.01
  // away.
  EXPECT_TRUE(Treat(open, {90, 0}, ssFlat, 1, 1));
  EXPECT_FALSE(Treat(open, {89.99, 0}, ssFlat, 1, 1));
  EXPECT_FALSE(Treat(open, {0, 0}, ssFlat, 1, 1));
  EXPECT_FALSE(Treat(open, {100, 60}, ssFlat, 1, 1));
}

TEST_P(SingleCorner, EveryTreatmentOfEveryCornerCanBeRestoredFromEitherEnd) {
  const struct {
    TCornerType Type;
    double AreaLost;
  } cases[] = {{ssOutRound, 16 - 4 * kPi}, {ssInRound, 4 * kPi}, {ssFlat, 8}, {ssRight, 16}};
  // With size 4 a fillet removes 16 - 4 pi, the square less a quarter disc, an inward round
  // removes the quarter disc, a chamfer half the square and a notch all of it. Vertex 0 is the
  // seam.
  const TCurvePtr rectangle = Make(Rectangle(100, 60));
  for (const auto& c : cases) {
    for (int vertex = 0; vertex < 4; ++vertex) {
      SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.Type) << ", vertex " << vertex);
      const TPoint2D corner = rectangle->PointAtParam(vertex);
      const TCurvePtr treated = Treat(rectangle, corner, c.Type, 4, 4);
      ASSERT_TRUE(treated && treated->GetIsClosed());
      EXPECT_NEAR(treated->Area(), 6000 - c.AreaLost, 1e-3);

      const TCurvePtr pieces = TSingleCorner::CornerPieces(*rectangle, corner, c.Type, 4, 4);
      // On a notch of 4 by 4 the pieces are 8 long, so the picks fall at 2.4 on its first side and
      // 5.6 on its second. Restoring must find the whole notch from either.
      for (const double share : {0.3, 0.7}) {
        const TPoint2D pick = pieces->PointAtParam(pieces->ParamAtLength(share * pieces->Length()));
        const TCurvePtr restored = Treat(treated, pick, ssRestoreRight);
        ASSERT_TRUE(restored);
        // Four segments prove that no piece of the treatment and no split leg stays behind.
        EXPECT_EQ(restored->EndParam(), 4);
        EXPECT_NEAR(restored->Area(), 6000, 1e-6);
      }
    }
  }
}

TEST_P(SingleCorner, PassesOverARepeatedVertex) {
  const std::vector<TPoint2D> doubledCorner{{0, 0}, {100, 0}, {100, 0}, {100, 60}, {0, 60}};
  const std::vector<TPoint2D> doubledSeam{{0, 0}, {0, 0}, {100, 0}, {100, 60}, {0, 60}};
  for (const auto& [points, corner] : {std::pair(doubledCorner, TPoint2D{100, 0}), {doubledSeam, {0, 0}}}) {
    // The picks on either side of the doubled vertex must not let the zero-length segment serve as
    // a leg.
    for (const TPoint2D pick : {corner, corner + TPoint2D{-1, 1}, corner + TPoint2D{1, 1}}) {
      SCOPED_TRACE(testing::Message() << corner.X << ", pick " << pick.X << " " << pick.Y);
      const TCurvePtr treated = Treat(Make(Polygon(points)), pick, ssFlat, 4, 4);
      ASSERT_TRUE(treated);
      // Four sides plus the chamfer make 5, so the empty segment is gone; the area is 6000 - 4 * 4
      // / 2 = 5992.
      EXPECT_EQ(treated->EndParam(), 5);
      EXPECT_NEAR(treated->Area(), 5992, 1e-9);
    }
  }
  // Doubling the start of an open curve does not turn it into a corner.
  EXPECT_FALSE(Treat(Make(Polyline({{0, 0}, {0, 0}, {100, 0}, {100, 60}})), {0, 0}, ssFlat, 4, 4));
}

TEST_P(SingleCorner, RestoresAChamferOnEitherSideOfTheSeam) {
  // The chamfer is the closing segment here and the first segment in the next curve.
  const TCurvePtr last = Make(Polygon({{4, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 4}}));
  const TCurvePtr first = Make(Polygon({{0, 4}, {4, 0}, {100, 0}, {100, 60}, {0, 60}}));
  for (const TCurvePtr& restored : {Treat(last, {3, 1}, ssRestoreRight), Treat(first, {1, 3}, ssRestoreRight)}) {
    ASSERT_TRUE(restored);
    EXPECT_NEAR(restored->Area(), 6000, 1e-6);
  }
}

TEST_P(SingleCorner, TakesNoLegFromTheOtherEndOfAnOpenCurve) {
  const auto open = Polyline({{0, 4}, {4, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 10}});
  // A bulge is the tangent of a quarter of the sweep, so tan(pi / 8) is a quarter circle. The pick
  // (3, 0.13) lies on it, since 4 - sqrt(15) is about 0.127.
  open->SetBulge(0, std::tan(kPi / 8));
  EXPECT_FALSE(Treat(Make(open), {3, 0.13}, ssRestoreRight));
  // The last leg runs along X = 0 and would meet Y = 0 in a right angle if the curve were closed.
  // Reversing tries the same with the arc at the other end.
  open->ReverseDir();
  EXPECT_FALSE(Treat(Make(open), {3, 0.13}, ssRestoreRight));
}

TEST_P(SingleCorner, BoxRestoresAnyAngleAcrossTheSeam) {
  const TCurvePtr dented = Make(Polygon({{6, 2}, {8, 0}, {100, 0}, {50, 50}, {5, 5}}));
  // The box holds (5, 5), (6, 2) and (8, 0), with the seam among them. The legs left over follow Y
  // = X and Y = 0 and meet at (0, 0) at 45 degrees, giving a triangle of area 100 * 50 / 2.
  const TCurvePtr restored = Treat(dented, {-1, -1}, ssRestoreRight, 0, 0, TPoint2D{10, 10});
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->EndParam(), 3);
  EXPECT_NEAR(restored->Area(), 2500, 1e-6);
  // This box holds the vertex (6, 2) alone.
  EXPECT_FALSE(Treat(dented, {5.5, 1}, ssRestoreRight, 0, 0, TPoint2D{7, 3}));
}

TEST_P(SingleCorner, ChamferOnUsedUpLegsJoinsOnlyStraightNeighbours) {
  const auto steps = Polyline({{-5, -5}, {0, 0}, {4, 0}, {4, 4}, {9, 9}});
  // The chamfer uses up both legs and runs from (0, 0) to (4, 4), in line with both neighbours, so
  // one segment from (-5, -5) to (9, 9) remains.
  const TCurvePtr diagonal = Treat(Make(steps), {4, 0}, ssFlat, 4, 4);
  EXPECT_EQ(diagonal->EndParam(), 1);
  EXPECT_NEAR(diagonal->Length(), 14 * std::sqrt(2), 1e-9);

  // Quarter circles that arrive and leave along the chamfer.
  const TPolylinePtr curved = Polyline({{-6, 0}, {0, 0}, {4, 0}, {4, 4}, {10, 4}});
  curved->SetBulge(0, std::tan(kPi / 8));
  curved->SetBulge(3, -std::tan(kPi / 8));
  const TCurvePtr source = Make(curved);
  // The neighbours share the direction of the chamfer but are arcs, so they keep their shape: only
  // the two legs of 4 give way to a chamfer of 4 * sqrt(2).
  EXPECT_NEAR(Treat(source, {4, 0}, ssFlat, 4, 4)->Length(), source->Length() - 8 + 4 * std::sqrt(2), 1e-6);
}

TEST_P(SingleCorner, KeepsStyleAndTechnologyInPlace) {
  const TCurvePtr source = Make(Outline(Rectangle(100, 60)));
  source->SetChannelPort(3);
  source->SetCornerMark(2);
  source->SetPathStart({50, 60});
  source->AddMicroConnect(source->ParamAtPoint({100, 30}), 2);
  const TCurvePtr notched = Treat(source, {0, 0}, ssRight, 3, 1);
  for (const TCurvePtr& result : {notched, Treat(notched, {3, 1}, ssRestoreRight)}) {
    EXPECT_EQ(result->GetChannelPort(), 3);
    EXPECT_EQ(result->GetCornerMark(), 2);
    EXPECT_TRUE(result->GetIsFill());
    EXPECT_TRUE(result->GetPathStart().Equals({50, 60}));
    // The notch adds vertices and shifts parameters, so the micro-connection is compared by its
    // point, not by its parameter.
    EXPECT_TRUE(result->PointAtParam(result->GetMiconList().at(0).StartParam).Equals({100, 30}));
  }
}

TEST(SingleCornerSeam, RepeatedClosingVertexIsDroppedFromEitherSide) {
  // The closed polyline also repeats its first point at the end. The picks lie on the two sides
  // next to that empty closing segment.
  for (const TPoint2D pick : {TPoint2D{1, 0}, TPoint2D{0, 1}}) {
    const TCurvePtr treated = Treat(Polygon({{0, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 0}}), pick, ssFlat, 4, 4);
    ASSERT_TRUE(treated);
    EXPECT_EQ(treated->EndParam(), 5);
    EXPECT_NEAR(treated->Area(), 5992, 1e-9);
  }
}

TEST(SingleCornerSeam, OneLoopMakesNoCornerWithItself) {
  // The single cubic starts and ends at (0, 0), so both legs of the corner would be the same
  // segment.
  const TZorPolyBezier drop({{{0, 0}, {60, 20}, {20, 60}, {0, 0}}}, true);
  EXPECT_FALSE(TSingleCorner::BezierCorner(drop, {0, 0}, ssOutRound, 1, 1));
}

TEST(CornerCleanUp, MergesStraightRunsAlsoAcrossTheSeam) {
  const auto square = Polygon({{5, 0}, {10, 0}, {10, 0}, {10, 4}, {10, 10}, {0, 10}, {0, 0}});
  // Of the seven vertices, the repeated (10, 0), the midpoint (10, 4) and the seam point (5, 0)
  // are redundant.
  EXPECT_EQ(TSingleCorner::PolyRemoveZeroSegAndConnect(*square)->GetPointCount(), 4);
  EXPECT_EQ(TSingleCorner::BezierRemoveZeroSegAndConnect(*AsPolyBezier(*square))->GetSegCount(), 4);
  // Segment 6 closes the curve from (0, 0) to (5, 0). As an arc it cannot merge with the straight
  // run after it, so (5, 0) stays as a fifth vertex.
  square->SetBulge(6, 0.5);
  EXPECT_EQ(TSingleCorner::PolyRemoveZeroSegAndConnect(*square)->GetPointCount(), 5);
}

}  // namespace
}  // namespace dravik::corners
