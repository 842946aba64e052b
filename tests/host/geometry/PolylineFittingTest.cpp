/*
 * Fits arcs and cubics to curves and sampled outlines, then judges the result by three measures:
 * how far it strays, how many pieces it takes and where it has corners. Deviation and Kinks supply
 * the first and last, so the tests need not know how the fitting splits a curve.
 */
#include <gtest/gtest.h>

#include "host/geometry/CadBasicAlgo.h"
#include "host/geometry/PolylineFitting.h"
#include "tests/host/geometry/OffsetSamples.h"

namespace dravik {
namespace {

using namespace offset_samples;

// The handles lie on opposite sides of the chord, so the curve changes its sense of turning and no
// single arc can follow it.
constexpr TBezierSegment2D kWave{{0, 0}, {80, 90}, {20, -70}, {100, 10}};

/// How far either chain strays from the other.
double Deviation(const TLABPolyline& a, const TLABPolyline& b) {
  // Measuring one way would miss a detour in the other chain. Each segment is sampled at 24
  // parameters, both ends included.
  double worst = 0;
  for (const auto& [from, to] : {std::pair{&a, &b}, std::pair{&b, &a}})
    for (const TLABSegline& segment : from->Segments())
      for (int i = 0; i <= 23; ++i)
        worst = std::max(worst, to->GetClosedPointTo(segment.PointByParam(i / 23.0)).Distance);
  return worst;
}

std::vector<TPoint2D> Kinks(const TLABPolyline& chain) {
  std::vector<TPoint2D> kinks;
  // Joint i is the start of segment i, so in a closed chain the closing corner is reported first,
  // as (0, 0) is for the outline below.
  for (int i = 0; i < chain.Count(); ++i)
    if (chain.LeftTangentVector(i).AngleBetween(chain.RightTangentVector(i)) > 1e-6)
      kinks.push_back(chain[i].StartPoint());
  return kinks;
}

TEST(FitBezierSmoothly, StaysWithinTheToleranceWithoutKinks) {
  const TBezierSegment2D loop{{0, 0}, {120, 60}, {-60, 60}, {60, 0}};
  const TBezierSegment2D withoutHandle{{0, 0}, {0, 0}, {30, 40}, {60, 0}};
  for (const TBezierSegment2D& bezier : {kWave, loop, withoutHandle}) {
    for (const double tolerance : {0.1, 1e-3, 1e-6}) {
      const TLABPolyline source({TLABSegline(bezier)});
      const TLABPolyline arcs = TPolylineFitting::FitBezierSmoothly(source, tolerance);
      EXPECT_LE(Deviation(source, arcs), tolerance);
      // The error of a smooth arc fit falls with the cube of the piece length, so a tolerance a
      // thousand times finer may cost ten times the arcs: 160 at 1e-3, 1600 at 1e-6.
      EXPECT_LT(arcs.Count(), 16 / std::cbrt(tolerance));
      EXPECT_TRUE(Kinks(arcs).empty());
      EXPECT_EQ(arcs.Segments().back().EndPoint(), bezier.EndPt);
    }
  }
}

TEST(FitBezierSmoothly, SurvivesCuspsAndBadNumbers) {
  const TLABPolyline cusp({TLABSegline(TBezierSegment2D{{0, 0}, {10, 10}, {0, 10}, {10, 0}})});
  // The cubic runs straight out to about x = 24 and comes back to 10, so its direction flips at
  // the turn.
  const TLABPolyline overshoot({TLABSegline(TBezierSegment2D{{0, 0}, {30, 0}, {30, 0}, {10, 0}})});
  for (const TLABPolyline& source : {cusp, overshoot}) {
    EXPECT_LE(Deviation(source, TPolylineFitting::FitBezierSmoothly(source, 1e-3)), 1e-3);
    // A tolerance of zero cannot be met by refining, so the work has to end at some other limit.
    EXPECT_LT(TPolylineFitting::FitBezierSmoothly(source, 0).Count(), 3000);
  }
  EXPECT_THROW(TPolylineFitting::FitBezierSmoothly(cusp, std::nan("")), ERangeError);
  EXPECT_THROW(TPolylineFitting::FitCubics(Contour({{0, 0}, {HUGE_VAL, 0}}), 0.1), ERangeError);
  EXPECT_TRUE(TPolylineFitting::FitCubics({}, 0.1).IsEmpty());
}

TEST(Bezier2Arcs, CubicsOfAFilletGiveItsCircleBack) {
  for (const TArc2D fillet : {TArc2D{{7, -3}, 0.5, 1, 2.5}, TArc2D{{7, -3}, 200, 0, -kHalfPi}}) {
    for (const double drawnWithin : {1.0, 1e-4}) {
      for (const TBezierSegment2D& cubic : TLABSegline(fillet).ToBeziers(drawnWithin)) {
        // The usual single cubic for a quarter circle strays by about 0.05 at radius 200, far more
        // than 1e-6, yet one arc has to come back instead of many that trace this error.
        const std::vector<TArc2D> arcs = TCadBasicAlgo::Bezier2Arcs(cubic, 1e-6);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_TRUE(arcs[0].Center.Equals(fillet.Center));
        EXPECT_NEAR(arcs[0].Radius, fillet.Radius, 1e-6);
      }
    }
  }
  const std::vector<TArc2D> wave = TCadBasicAlgo::Bezier2Arcs(kWave, 1e-3);
  EXPECT_LE(Deviation(TLABPolyline({wave.begin(), wave.end()}), TLABPolyline({TLABSegline(kWave)})), 1e-3);
  EXPECT_TRUE(TCadBasicAlgo::Bezier2Arcs(TBezierSegment2D::Straight({0, 0}, {3, 4}), 1e-3).empty());
}

TEST(FitCubics, SmoothsSampledCurvesAndKeepsCorners) {
  const TLABPolyline outline({kWave, TLine2D{{100, 10}, {100, -40}}, TArc2D{{80, -40}, 20, 0, -kHalfPi},
                              TLine2D{{80, -60}, {0, -60}}, TLine2D{{0, -60}, {0, 0}}});
  const TLABPolyline dense(outline.Sample(0.001));
  const TLABPolyline smooth = TPolylineFitting::FitCubics(dense, 0.05);
  EXPECT_LE(Deviation(dense, smooth), 0.05);
  EXPECT_LE(smooth.Count(), 15);
  // The arc meets both neighbouring lines tangentially, so its ends are no corners, and neither
  // are the vertices that sampling added.
  EXPECT_EQ(Kinks(smooth), (std::vector<TPoint2D>{{0, 0}, {100, 10}, {0, -60}}));
}

TEST(FitCubics, IronsOutJitterButNotAPolygon) {
  std::mt19937 random(3);
  std::vector<TVertex> jittery, polygon;
  for (int i = 0; i < 1000; ++i) {
    const TPoint2D point = TPoint2D::Polar(10 + Uniform(random, -0.02, 0.02), kTwoPi * i / 1000);
    jittery.push_back({point.X, point.Y});
    // Every 50th point, scaled by 10, gives a 20-gon that turns 18 degrees at each corner.
    // Rounding it would stray by about 1.2, so its sides must survive.
    if (i % 50 == 0) polygon.push_back({10 * point.X, 10 * point.Y});
  }
  const TLABPolyline smooth = TPolylineFitting::FitCubics(Contour(jittery), 0.1);
  EXPECT_LE(Deviation(Contour(jittery), smooth), 0.1);
  EXPECT_LE(smooth.Count(), 12);
  EXPECT_TRUE(Kinks(smooth).empty());
  EXPECT_LE(Deviation(Contour(polygon), TPolylineFitting::FitCubics(Contour(polygon), 0.1)), 1e-9);
}

}  // namespace
}  // namespace dravik
