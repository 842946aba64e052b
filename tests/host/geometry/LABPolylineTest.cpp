/*
 * Tests chains of lines, arcs and Beziers: their measures, tangents, containment, nearest points
 * and crossings. A position on a chain is one number, the segment's index plus the fraction along
 * that segment, so 1.5 is the middle of the second segment. Small cases have answers worked out by
 * hand, while random contours are compared with dense samplings and a crossing search that uses no
 * index. Seeds are fixed, so a failing round can be repeated with the same library.
 */
#include <algorithm>
#include <limits>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/geometry/LABPolyline.h"

namespace dravik {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TLABPolyline Through(std::vector<TPoint2D> points) { return TLABPolyline(TVPolyline2D{std::move(points)}); }
TLABPolyline Square() { return Through({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}); }
// One segment makes the whole circle, starting at angle 0, so parameters 0 and 1 are the same
// point.
TLABPolyline Circle(TPoint2D center, double radius) { return TLABPolyline({TLABSegline(TCircle2D{center, radius})}); }

/// ParamA and ParamB of each point in turn.
std::vector<double> ParamsOf(const TCrossings& crossings) {
  std::vector<double> params;
  for (const TCrossing& point : crossings.Points) params.insert(params.end(), {point.ParamA, point.ParamB});
  return params;
}
auto AreNear(std::vector<double> values) { return Pointwise(DoubleNear(1e-6), values); }

/// A closed chain of all three kinds about `center`, with its vertices on a grid and some segments without length.
TLABPolyline RandomContour(std::mt19937& random, TPoint2D center, int corners) {
  std::uniform_real_distribution<double> unit(-1, 1);
  std::vector<TPoint2D> vertices;
  for (int i = 0; i < corners; ++i) {
    // The radius lies between 15 and 45, and the angles rise evenly, but the bulges and control
    // points may still make the contour cross itself.
    const TPoint2D offset = TPoint2D::Polar(30 + 15 * unit(random), kTwoPi * i / corners);
    vertices.push_back(center + TPoint2D{std::round(offset.X), std::round(offset.Y)});
  }
  TLABPolyline chain;
  for (int i = 0; i < corners; ++i) {
    const TPoint2D from = vertices[i], to = vertices[(i + 1) % corners];
    // The two draws stand in braces, which fixes their order; as function arguments they could be
    // drawn in either order and change the contour.
    const auto control = [&](double t) { return Lerp(from, to, t) + 6 * TPoint2D{unit(random), unit(random)}; };
    switch (random() % 4) {
      case 0: chain.Add(TLABSegline::FromBulge(from, to, 1.3 * unit(random))); break;
      case 1: chain.Add(TBezierSegment2D{from, control(0.3), control(0.7), to}); break;
      // Adds a segment without length and then the line as well, so the chain can have more
      // segments than corners.
      case 2: chain.Add(TLine2D{from, from}); [[fallthrough]];
      default: chain.Add(TLine2D{from, to});
    }
  }
  return chain;
}

TEST(LABPolyline, MeasuresLinesAndArcs) {
  // A bulge is the tangent of a quarter of the sweep, so 1 is a half circle, here of radius 5,
  // turning counter-clockwise.
  const TLABPolyline slot({TLine2D{{0, 0}, {20, 0}}, TLABSegline::FromBulge({20, 0}, {20, 10}, 1),
                           TLine2D{{20, 10}, {0, 10}}, TLABSegline::FromBulge({0, 10}, {0, 0}, 1)});
  EXPECT_NEAR(slot.Length(), 40 + 10 * kPi, 1e-9);
  EXPECT_NEAR(slot.Area(), 200 + 25 * kPi, 1e-9);
  EXPECT_NEAR(slot.Reversed().Area(), -slot.Area(), 1e-9);
  // The first line takes 20, and 2.5 pi is half of the arc's 5 pi, hence the middle of segment 1.
  EXPECT_NEAR(slot.ParamOfLength(20 + 2.5 * kPi), 1.5, 1e-12);
  EXPECT_NEAR(slot.Sub(0.5, 2).Length(), 10 + 5 * kPi, 1e-9);
  // Cutting at whole parameters must leave no pieces without length at the ends.
  EXPECT_EQ(slot.Sub(1, 3).Count(), 2);
  EXPECT_TRUE(slot.Sub(2, 2).IsEmpty());
  // Unequal scaling turns the arcs into parts of ellipses, so the area is held only to 0.01; the
  // mirroring makes it negative.
  EXPECT_NEAR(slot.Transformed(TMatrix2D::Scaling(3, -1)).Area(), -3 * slot.Area(), 0.01);
}

TEST(LABPolyline, TangentsPassOverPointsAndWrapOnlyWhenClosed) {
  // Segments 0, 2 and 4 have no length. Parameters 2 to 3 are thus all the corner {5, 0}, and its
  // tangents must come from segments 1 and 3.
  const TLABPolyline open = Through({{0, 0}, {0, 0}, {5, 0}, {5, 0}, {5, 5}, {5, 5}});
  for (const double param : {2.0, 2.5, 3.0}) {
    EXPECT_EQ(open.LeftTangentVector(param), (TPoint2D{1, 0}));
    EXPECT_EQ(open.RightTangentVector(param), (TPoint2D{0, 1}));
  }
  // An open chain has nothing before its start or after its end, so the tangent there is taken
  // from the nearest segment with a length.
  EXPECT_EQ(open.LeftTangentVector(0), (TPoint2D{1, 0}));
  EXPECT_EQ(open.RightTangentVector(5), (TPoint2D{0, 1}));
  // The square is closed, so the direction arriving at parameter 0 is that of its last side,
  // downwards.
  EXPECT_EQ(Square().LeftTangentVector(0), (TPoint2D{0, -1}));
  EXPECT_EQ(Square().RightTangentVector(4), (TPoint2D{1, 0}));
  EXPECT_TRUE(Circle({0, 0}, 2).LeftTangentVector(0).Equals({0, 1}));
}

TEST(LABPolyline, ACopyKeepsItsAnswersWhenTheOriginalChanges) {
  TLABPolyline original;
  for (int i = 0; i < 50; ++i) original.Add(TLine2D{{i + 0.0, 0}, {i + 1.0, 0}});
  // Each measure is asked for before the copy is made, so an answer kept from then would show up
  // below: 50 + 7 + 0.
  EXPECT_EQ(original.Length() + original.DistTo({50, 7}) + original.Area(), 57);
  const TLABPolyline copy = original;
  original.Add(TLine2D{{50, 0}, {50, 7}});
  // The area of an open chain is taken as if a line joined its ends: 50 * 7 / 2 = 175.
  EXPECT_THAT((std::vector{original.Length(), original.DistTo({50, 7}), original.Area()}), ElementsAre(57, 0, 175));
  EXPECT_THAT((std::vector{copy.Length(), copy.DistTo({50, 7}), copy.Area()}), ElementsAre(50, 7, 0));
  original.Reverse();
  // After the reversal the upright line is segment 0 and the last of the flat ones is segment 1.
  EXPECT_THAT(original.SegmentsNear(TRect2D::Around({50, 0}, 0.1)), ElementsAre(0, 1));
}

TEST(LABPolyline, TheSegmentsNearALineAreAllThatComeWithinReachOfIt) {
  // A wavy ring of lines and arcs, long enough to be indexed.
  std::vector<TLABSegline> segments;
  constexpr int kCount = 600;
  const auto at = [](int i) { return TPoint2D::Polar(20 + 2 * std::sin(i * 0.3), kTwoPi * i / kCount); };
  for (int i = 0; i < kCount; ++i) {
    if (i % 3 == 0) {
      segments.push_back(TLABSegline::FromBulge(at(i), at(i + 1), 0.4));
    } else {
      segments.emplace_back(TLine2D{at(i), at(i + 1)});
    }
  }
  const TLABPolyline ring(segments);
  std::mt19937 random(11);
  const auto uniform = [&](double from, double to) { return std::uniform_real_distribution<>(from, to)(random); };
  for (int trial = 0; trial < 200; ++trial) {
    const TLine2D line{{uniform(-25, 25), uniform(-25, 25)}, {uniform(-25, 25), uniform(-25, 25)}};
    const double reach = trial % 4 == 0 ? 0 : uniform(0.001, 1.5);
    const std::vector<int> near = ring.SegmentsNear(line, reach);
    const std::vector<int> inBox = ring.SegmentsNear(line.GetBoundBox().InflatedRect(reach));
    // Both range algorithms below, includes and binary_search, need sorted ids.
    EXPECT_TRUE(std::ranges::is_sorted(near));
    EXPECT_TRUE(std::ranges::includes(inBox, near)) << trial;
    for (int i = 0; i < kCount; ++i) {
      double nearest = std::numeric_limits<double>::infinity();
      for (int sample = 0; sample <= 50; ++sample) {
        nearest = std::min(nearest, line.DistanceLimit(ring[i].PointByParam(sample / 50.0)));
      }
      // A sampled distance is never below the true one, so a sample within reach proves that the
      // segment belongs in the answer. The reverse is not proved, so extra segments are allowed
      // here and are bounded at the end of the test.
      if (nearest < reach) {
        EXPECT_TRUE(std::ranges::binary_search(near, i)) << trial << ", segment " << i;
      }
    }
  }
  // Across the ring, a slanting line passes near the segments where it crosses, not all those in its box.
  const TLine2D across{{-25, -25}, {25, 25}};
  EXPECT_EQ(CountOf(ring.SegmentsNear(across.GetBoundBox().InflatedRect(0.5))), kCount);
  EXPECT_LT(CountOf(ring.SegmentsNear(across, 0.5)), kCount / 10);
}

TEST(LABPolyline, ContainmentIsExactOnChordsAndInLineWithVertices) {
  using enum TPointRelation;
  // The same disc with its joints on the x axis, then on the y axis, and in both windings. Grid
  // points with x or y equal to 0 are then in line with vertices, where counting crossings of a
  // ray could go wrong.
  const TLABPolyline halves({TLABSegline::FromBulge({5, 0}, {-5, 0}, 1), TLABSegline::FromBulge({-5, 0}, {5, 0}, 1)});
  const TLABPolyline turned = halves.Transformed(TMatrix2D::Rotation(kHalfPi));
  for (const TLABPolyline& disc : {Circle({0, 0}, 5), halves, turned, halves.Reversed(), turned.Reversed()}) {
    for (int x = -6; x <= 6; ++x) {
      for (int y = -6; y <= 6; ++y) {
        // Whole numbers make the expected answer exact. Twelve grid points, such as {3, 4} and {0,
        // -5}, lie on the circle itself.
        const int square = x * x + y * y;
        EXPECT_EQ(disc.RelationWithPoint({x + 0.0, y + 0.0}), square < 25   ? Inside
                                                              : square > 25 ? Outside
                                                                            : OnBoundary);
      }
    }
    EXPECT_EQ(disc.RelationWithPoint(TPoint2D::Polar(5 - 2e-6, 1)), Inside);
    EXPECT_EQ(disc.RelationWithPoint(TPoint2D::Polar(5.05, 1), 0.1), OnBoundary);
  }
  // The open half of the square is closed by the diagonal from {10, 10} to {0, 0}, which puts {8,
  // 2} inside and {2, 8} outside.
  EXPECT_EQ(Square().Sub(0, 2).RelationWithPoint({8, 2}), Inside);
  EXPECT_EQ(Square().Sub(0, 2).RelationWithPoint({2, 8}), Outside);
}

TEST(LABPolyline, AContactAtAVertexOrTheSeamCountsOnce) {
  const TLABPolyline repeated = Through({{0, 0}, {10, 0}, {10, 0}, {10, 10}});
  // A contact at a vertex takes the parameter of the segment that starts there, and the seam is 0
  // rather than 4. The line runs 40 along each axis from -10, so it meets 0 at 0.25 and 10 at 0.5.
  EXPECT_THAT(ParamsOf(Square().CrossWith(TLine2D{{-10, -10}, {30, 30}})), AreNear({0, 0.25, 2, 0.5}));
  // The segment without length covers parameters 1 to 2 at {10, 0}; the lowest is reported.
  EXPECT_THAT(ParamsOf(repeated.CrossWith(TLine2D{{5, 5}, {15, -5}})), AreNear({1, 0.5}));
  EXPECT_THAT(ParamsOf(Circle({0, 0}, 5).CrossWith(TLine2D{{-10, 0}, {10, 0}})), AreNear({0, 0.75, 0.5, 0.25}));
  EXPECT_THAT(ParamsOf(Square().CrossWith(Square().Transformed(TMatrix2D::Translation({10, 10})))), AreNear({2, 0}));
  // The circle touches the middle of each side, and both neighbouring pieces at its own seam, {10,
  // 5}, must give one contact.
  EXPECT_THAT(ParamsOf(Square().CrossWith(Circle({5, 5}, 5))), AreNear({0.5, 0.75, 1.5, 0, 2.5, 0.25, 3.5, 0.5}));
  // The same point passed twice is two contacts.
  EXPECT_THAT(ParamsOf(Through({{0, 0}, {10, 0}, {2, 0}}).CrossWith(TLine2D{{6, -1}, {6, 1}})),
              AreNear({0.6, 0.5, 1.5, 0.5}));
}

TEST(LABPolyline, ATangencyOrAFlatCrossingBesideAVertexCountsOnce) {
  // The seam is moved slightly off the point of tangency. At 1e-4 it is 1e-3 away along the line
  // but only 10 * (1e-4)^2 / 2 = 5e-8 off it, so both arcs come near enough to claim the contact.
  for (const double seam : {0.0, 1e-7, 1e-4, -1e-4}) {
    const TLABPolyline circle({TArc2D{{0, 0}, 10, seam, kPi}, TArc2D{{0, 0}, 10, seam + kPi, kPi}});
    EXPECT_EQ(circle.CrossWith(TLine2D{{10, -5}, {10, 5}}).Points.size(), 1U) << seam;
  }
  // The chain rises through the line near x = 0 with a slope of 1e-4, and its vertex at 0.005 is
  // still only 5e-7 above it, so the next segment also starts almost on the line.
  const TLABPolyline flat = Through({{-10, -0.001}, {0.005, 5e-7}, {10, 0.001}});
  EXPECT_EQ(flat.CrossWith(TLine2D{{-20, 0}, {20, 0}}).Points.size(), 1U);
}

TEST(LABPolyline, OverlapsAreMergedAndHideTheirVertices) {
  // The other path follows the square from {5, 10} round the corner to {10, 5}, against the
  // square's direction. The two sides and the extra vertex at {10, 7} must merge into one stretch,
  // on which A rises from 1.5 to 2.5 while B falls from 4 to 1.
  const TCrossings along = Square().CrossWith(Through({{5, 15}, {5, 10}, {10, 10}, {10, 7}, {10, 5}, {-5, 5}}));
  ASSERT_EQ(along.Overlaps.size(), 1U);
  const auto [from, to] = along.Overlaps[0];
  EXPECT_THAT((std::vector{from.ParamA, from.ParamB, to.ParamA, to.ParamB}), AreNear({1.5, 4, 2.5, 1}));
  // What remains is the left side, met at {0, 5} after 10 of the last segment's 15; the ends of
  // the overlap are not repeated as points.
  EXPECT_THAT(ParamsOf(along), AreNear({3.5, 4 + 2.0 / 3}));

  std::mt19937 random(1);
  for (const TLABPolyline& chain : {Square(), Circle({1e6, 1e6}, 3), RandomContour(random, {0, 0}, 5)}) {
    for (const TLABPolyline& twin : {chain, chain.Reversed()}) {
      const TCrossings whole = chain.CrossWith(twin);
      ASSERT_EQ(whole.Overlaps.size(), 1U);
      EXPECT_NEAR(chain.Sub(whole.Overlaps[0].From.ParamA, whole.Overlaps[0].To.ParamA).Length(), chain.Length(), 1e-6);
      // A self crossing at parameters s and t is met twice against a twin, once as s with t and
      // once as t with s.
      EXPECT_EQ(whole.Points.size(), 2 * chain.SelfCrossings().Points.size());
    }
  }
}

TEST(LABPolyline, SelfCrossings) {
  // The arc leaves the end of the line backwards and curves up above it. The two are tangent at
  // their joint, which must not count as a crossing.
  const TLABPolyline cusp({TLine2D{{-10, 0}, {0, 0}}, TArc2D{{0, 5}, 5, -kHalfPi, -1}});
  for (const TLABPolyline& simple : {Square(), Circle({0, 0}, 1), cusp, Through({{0, 0}, {1, 0}, {1, 0}, {1, 1}})})
    EXPECT_TRUE(simple.SelfCrossings().IsEmpty());
  EXPECT_THAT(ParamsOf(Through({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}}).SelfCrossings()), AreNear({0.5, 2.5}));
  // The same bow tie started at its crossing: the first and last segments both end there, yet it
  // is reported once, at 0.
  EXPECT_THAT(ParamsOf(Through({{1, 1}, {2, 2}, {2, 0}, {0, 2}, {0, 0}, {1, 1}}).SelfCrossings()), AreNear({0, 2.5}));

  const TLABPolyline loop({TBezierSegment2D{{0, 0}, {20, 10}, {-10, 10}, {10, 0}}});
  // About the middle, with u = t - 0.5, x - 5 is 100u^3 - 15u, which is zero at u^2 = 0.15; y is
  // the same for u and -u.
  EXPECT_THAT(ParamsOf(loop.SelfCrossings()), AreNear({0.5 - std::sqrt(0.15), 0.5 + std::sqrt(0.15)}));
  const TCrossings back = Through({{0, 0}, {10, 0}, {5, 0}}).SelfCrossings();
  EXPECT_TRUE(back.Points.empty());
  EXPECT_EQ(back.Overlaps.size(), 1U);
}

/// The places at which the chords of two samplings pass through each other, found with no index and no tolerance.
std::vector<TPoint2D> ChordCrossings(const TVPolyline2D& a, const TVPolyline2D& b) {
  std::vector<TPoint2D> found;
  for (int i = 0; i < a.SegmentCount(); ++i) {
    const TPoint2D start = a.Points[i], along = a.Points[i + 1] - start;
    const TPoint2D* vertex = b.Points.data();
    double before = 0;
    for (int k = 0, count = b.Count(); k < count; ++k) {
      const double side = along.X * (vertex[k].Y - start.Y) - along.Y * (vertex[k].X - start.X);
      // The sides have opposite signs only when the chord passes through the line of a. Starting
      // before at 0 keeps the first vertex from reading the one ahead of the array.
      if (side * before < 0) {
        // With sides 3 and -1 the crossing lies 3 / 4 of the way along the chord.
        const TPoint2D point = Lerp(vertex[k - 1], vertex[k], before / (before - side));
        const double param = (point - start).DotMul(along) / along.SquaredLength();
        if (param >= 0 && param <= 1) found.push_back(point);
      }
      before = side;
    }
  }
  return found;
}

TEST(LABPolyline, RandomContoursAgreeWithDenseSampling) {
  constexpr double kChord = 0.002;
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    // Every other round lies far from the origin, where coordinates have fewer digits left for
    // fractions.
    const TPoint2D center = round % 2 ? TPoint2D{1e6, -1e6} : TPoint2D{};
    const TLABPolyline chain = RandomContour(random, center, 3 + round);
    const TLABPolyline other = RandomContour(random, center + TPoint2D{9, 4}, 3 + round % 17);
    const TVPolyline2D dense = chain.Sample(kChord);
    EXPECT_NEAR(chain.Length(), dense.TotalLength(), 1e-3 * chain.Length());
    EXPECT_NEAR(chain.Area(), dense.Area(), kChord * chain.Length());

    const TCrossings crossings = chain.CrossWith(other);
    EXPECT_EQ(chain.IsCrossWith(other), !crossings.IsEmpty());
    EXPECT_EQ(other.CrossWith(chain).Points.size(), crossings.Points.size());
    for (const TCrossing& point : crossings.Points) {
      EXPECT_TRUE(chain.PointByParam(point.ParamA).Equals(point.Point, 2e-6));
      EXPECT_TRUE(other.PointByParam(point.ParamB).Equals(point.Point, 2e-6));
    }
    for (const TPoint2D seen : ChordCrossings(dense, other.Sample(kChord))) {
      // The margin is wide because chords that meet at a small angle can cross well away from
      // where the curves do.
      const auto isNear = [&](const TCrossing& point) { return point.Point.Equals(seen, 0.2); };
      EXPECT_TRUE(std::any_of(crossings.Points.begin(), crossings.Points.end(), isNear)) << seen.ToString();
    }

    for (int probe = 0; probe < 60; ++probe) {
      const TPoint2D point = center + TPoint2D{random() % 100 - 50.0, random() % 100 - 50.0};
      const TNearestPoint nearest = chain.GetClosedPointTo(point);
      EXPECT_NEAR(nearest.Distance, dense.DistTo(point), kChord);
      // Points are compared rather than parameters, since a segment without length has many
      // parameters for one length.
      EXPECT_TRUE(chain.PointByParam(chain.ParamOfLength(chain.LengthAtParam(nearest.Param))).Equals(nearest.Point));
      // This near the contour the sampling may put the point on the other side.
      if (nearest.Distance <= 2 * kChord) continue;
      double turning = 0;
      for (int i = 0; i < dense.SegmentCount(); ++i) {
        const TPoint2D from = dense.Points[i] - point, to = dense.Points[i + 1] - point;
        // The signed angles seen from the point add up to a full turn for each time the contour
        // winds round it, and to 0 when it does not.
        turning += std::atan2(from.CrossMul(to), from.DotMul(to));
      }
      // Winding either way, or more than once, counts as inside, so even-odd counting would fail
      // here.
      const TPointRelation expected = std::abs(turning) > kPi ? TPointRelation::Inside : TPointRelation::Outside;
      EXPECT_EQ(chain.RelationWithPoint(point), expected) << point.ToString();
      EXPECT_EQ(dense.RelationWithPoint(point), expected) << point.ToString();
    }
  }
}

TEST(LABPolyline, EmptyAndNonFiniteInputGivesNothing) {
  const TLABPolyline empty;
  EXPECT_EQ(empty.Length() + empty.Area() + empty.ParamOfLength(1) + empty.LengthAtParam(1), 0);
  EXPECT_EQ(empty.LeftTangentVector(0) + empty.PointByParam(1), TPoint2D{});
  EXPECT_EQ(empty.DistTo({0, 0}), kInfinity);
  EXPECT_EQ(empty.RelationWithPoint({0, 0}), TPointRelation::Outside);
  EXPECT_TRUE(empty.CrossWith(Square()).IsEmpty() && empty.SelfCrossings().IsEmpty() && empty.Sample(1).IsEmpty());

  for (const double bad : {kNaN, kInfinity, -kInfinity}) {
    EXPECT_EQ(Square().RelationWithPoint({bad, 5}), TPointRelation::Outside);
    EXPECT_TRUE(Square().CrossWith(TLine2D{{5, 5}, {bad, 5}}).IsEmpty());
    EXPECT_TRUE(Square().Sub(bad, bad).IsEmpty());
    EXPECT_TRUE(Square().PointByParam(bad).IsFinite() && Square().LeftTangentVector(bad).IsFinite());
    // Three segments, then thirty, so that a short and a longer chain are both tried.
    for (const int repeats : {1, 10}) {
      TLABPolyline broken;
      for (int i = 0; i < repeats; ++i) {
        broken.Add(TLine2D{{0, 0}, {bad, 1}});
        broken.Add(TArc2D{{0, 0}, bad, 0, 1});
        broken.Add(TBezierSegment2D{{0, 0}, {bad, 9}, {9, bad}, {9, 9}});
      }
      EXPECT_FALSE(broken.IsFinite());
      EXPECT_TRUE(broken.CrossWith(Square()).IsEmpty() && broken.SelfCrossings().IsEmpty());
      // Each parameter may be at most Count(), and a NaN would fail the comparison too.
      EXPECT_LE(broken.ParamOfLength(1) + broken.GetClosedPointTo({1, 1}).Param, 2 * broken.Count());
      // Whatever the answer, the call must return.
      broken.RelationWithPoint({1, 2});
    }
  }
}

}  // namespace
}  // namespace dravik
