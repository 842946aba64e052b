/*
 * Tests exact offsets of closed contours and open chains, the check that an offset sweeps its
 * source, and the polyline offsetter. Simple shapes have areas and segment counts worked out by
 * hand; random contours are compared with Clipper. Where no area is known, sampled points of the
 * result must lie at the offset distance from the source, which shows up both leftover loops and
 * misplaced pieces. For OffsetOutward a positive distance grows the contour; for OffsetToLeft it
 * moves to the left of travel, which is inwards on a counter-clockwise contour.
 */
#include <gtest/gtest.h>

#include "host/geometry/Offset.h"
#include "host/geometry/OffsetTool.h"
#include "host/geometry/PolyOffsetter.h"
#include "tests/host/geometry/OffsetSamples.h"

namespace dravik {
namespace {

using namespace offset_samples;

constexpr TOffsetOptions kMiter{.Join = TOffsetJoin::Miter};

TLABPolyline Plate() { return Contour({{0, 0}, {100, 0}, {100, 60}, {0, 60}}); }

/// Two squares of 20 with a neck between them, 10 long.
TLABPolyline Dumbbell(double neck) {
  // The neck runs along the x axis, from -neck / 2 to neck / 2, and closes under an inward offset
  // of half its width.
  const double y = neck / 2;
  return Contour({{0, -10},
                  {20, -10},
                  {20, -y},
                  {30, -y},
                  {30, -10},
                  {50, -10},
                  {50, 10},
                  {30, 10},
                  {30, y},
                  {20, y},
                  {20, 10},
                  {0, 10}});
}

TLABPolyline RoundedPlate() {
  // The bulge is the tangent of a quarter of the sweep, so this makes a quarter circle; the
  // fillets have radius 5.
  const double quarter = std::tan(kPi / 8);
  return Contour(
      {{5, 0}, {95, 0, quarter}, {100, 5}, {100, 55, quarter}, {95, 60}, {5, 60, quarter}, {0, 55}, {0, 5, quarter}});
}

/// A ring of radius 10 and width 4, cut open at the top by `gap` between its round ends.
TLABPolyline OpenRing(double gap) {
  // The round ends have radius 2 and centres on the circle of radius 10, each gap / 2 + 2 to the
  // side of the vertical axis. That leaves exactly `gap` between them: for 0.9 the sine is 0.245.
  const double half = std::asin((gap / 2 + 2) / 10);
  const double sweep = kTwoPi - 2 * half;
  const TPoint2D outerStart = TPoint2D::Polar(12, kHalfPi + half);
  const TPoint2D outerEnd = TPoint2D::Polar(12, kHalfPi - half);
  const TPoint2D innerEnd = TPoint2D::Polar(8, kHalfPi - half);
  const TPoint2D innerStart = TPoint2D::Polar(8, kHalfPi + half);
  // The outer wall runs counter-clockwise and the inner one back clockwise, hence the negative
  // bulge; a bulge of 1 is the half circle at each end.
  return Contour({{outerStart.X, outerStart.Y, std::tan(sweep / 4)},
                  {outerEnd.X, outerEnd.Y, 1},
                  {innerEnd.X, innerEnd.Y, -std::tan(sweep / 4)},
                  {innerStart.X, innerStart.Y, 1}});
}

/// The same path as lines, `parts` to each segment.
TLABPolyline Divided(const TLABPolyline& path, int parts) {
  TLABPolyline lines;
  for (const TLABSegline& segment : path.Segments()) {
    for (int i = 0; i < parts; ++i)
      lines.Add(TLine2D{segment.PointByParam(double(i) / parts), segment.PointByParam(double(i + 1) / parts)});
  }
  return lines;
}

TEST(Offset, MitredRectangleIsFourLinesFromTheImageOfItsStart) {
  // The lines are compared exactly, so the result must begin at the image of the first vertex and
  // contain no joins or split sides.
  for (const double d : {2.0, -2.0}) {
    const auto curves = OffsetOutward(Plate(), d, kMiter);
    ASSERT_EQ(curves.size(), 1u);
    const TLABPolyline expected = Contour({{-d, -d}, {100 + d, -d}, {100 + d, 60 + d}, {-d, 60 + d}});
    ASSERT_EQ(curves[0].Count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(curves[0][i].ToLine(), expected[i].ToLine());
  }
}

TEST(Offset, ClosedContoursOfEitherWindingAnywhere) {
  const TLABPolyline circle({TLABSegline(TCircle2D{{3, 4}, 10})});
  // Areas follow from the shapes. Round joins add the perimeter times 2 and a disc, 6000 + 640 + 4
  // pi. The slit takes a strip of 4 x 2 and half a disc out of 7 x 7. The pinched dumbbell leaves
  // two squares of 14 with five segments each, because the side facing the neck comes from two
  // sides of the contour.
  const struct {
    const char* Name;
    TLABPolyline Source;
    double Distance;
    TOffsetOptions Options;
    int Curves, Segments;
    double Area;
  } cases[] = {
      {"round joins", Plate(), 2, {}, 1, 8, 6000 + 640 + 4 * kPi},
      {"collapses to a line", Plate(), -30, {}, 0, 0, 0},
      {"collapses altogether", Plate(), -80, kMiter, 0, 0, 0},
      {"circle", circle, -1, kMiter, 1, 1, 81 * kPi},
      {"circle to its centre", circle, -10, {}, 0, 0, 0},
      {"circle beyond its centre", circle, -25, {}, 0, 0, 0},
      {"tangent joints", RoundedPlate(), 1, kMiter, 1, 8, 102 * 62 - (4 - kPi) * 36},
      {"fillets just vanish", RoundedPlate(), -5, {}, 1, 4, 90 * 50},
      {"fillets turn over", RoundedPlate(), -8, {}, 1, 4, 84 * 44},
      {"pinches off", Dumbbell(2), -3, kMiter, 2, 10, 2 * 14 * 14},
      {"neck of just the width", Dumbbell(6), -3, kMiter, 2, 10, 2 * 14 * 14},
      {"repeated vertices", Contour({{0, 0}, {0, 0}, {9, 0}, {9, 9}, {9, 9}, {0, 9}}), 1, kMiter, 1, 4, 121},
      {"slit", Contour({{0, 0}, {9, 0}, {9, 5}, {4, 5}, {9, 5}, {9, 9}, {0, 9}}), -1, {}, 1, 8, 49 - 8 - kPi / 2},
      {"retraced line", Contour({{0, 0}, {10, 0}}), 1, kMiter, 1, 4, 24},
      {"round a retraced line", Contour({{0, 0}, {10, 0}}), 1, {}, 1, 4, 20 + kPi},
      {"inside a retraced line", Contour({{0, 0}, {10, 0}}), -1, {}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Each case also runs mirrored, which reverses the winding, and turned far from the origin,
    // where rounding is coarser.
    for (const TMatrix2D& placement : {TMatrix2D{}, TMatrix2D::Scaling(-1, 1), TMatrix2D::Rotation(0.7, {1e6, -1e6})}) {
      SCOPED_TRACE(c.Name);
      const auto curves = OffsetOutward(c.Source.Transformed(placement), c.Distance, c.Options);
      ASSERT_EQ(CountOf(curves), c.Curves);
      int segments = 0;
      for (const TLABPolyline& curve : curves) {
        segments += curve.Count();
        EXPECT_TRUE(curve.IsClosed(1e-8));
      }
      EXPECT_EQ(segments, c.Segments);
      // The offset keeps the winding of its source, so a mirrored contour gives a negative area. A
      // retraced line has no winding of its own, so for it just the size is compared.
      const bool mirrored = placement.IsMirror() && c.Source.Area() != 0;
      EXPECT_NEAR(mirrored ? -TotalArea(curves) : std::abs(TotalArea(curves)), c.Area, 1e-6);
    }
  }
}

TEST(Offset, SharpMitreIsCutOff) {
  const TLABPolyline needle = Contour({{0, -1}, {100, 0}, {0, 1}});
  // The full mitre would reach about 100 past the tip, since the half angle there has a sine of
  // about 0.01. The default limit cuts it at the offset distance, while a limit of 200 lets it
  // through.
  EXPECT_NEAR(OffsetOutward(needle, 1, kMiter).at(0).BoundBox().Max.X, 101, 1e-9);
  EXPECT_GT(OffsetOutward(needle, 1, {.Join = TOffsetJoin::Miter, .MiterLimit = 200}).at(0).BoundBox().Max.X, 199);
}

TEST(Offset, SlightKinksAddNoJoins) {
  // The bulges miss a half circle by a hair, one over and one under, so the arcs meet the lines at
  // about 1e-5 radians. Both signs of the distance put the kinks on the open and on the closed
  // side.
  const TLABPolyline slot = Contour({{0, 0}, {50, 0, 1.00001}, {50, 10}, {0, 10, 0.99999}});
  for (const double d : {0.1, -0.1}) EXPECT_EQ(OffsetOutward(slot, d).at(0).Count(), 4);
}

TEST(Offset, ContourWithATwistedCornerKeepsItsOffset) {
  // The path overshoots the corner {50, 0} and crosses itself there, leaving a small loop of area
  // 0.125 wound the other way. The loop must not cost the main outline its offset.
  const TLABPolyline twisted = Contour({{0, 0}, {50.5, 0}, {50, -0.5}, {50, 50}, {0, 50}});
  EXPECT_NEAR(OffsetOutward(twisted, 0.1).at(0).Area(), 50.2 * 50.2, 0.5);
  EXPECT_NEAR(OffsetOutward(twisted, -0.1).at(0).Area(), 49.8 * 49.8, 0.5);
}

TEST(Offset, AwkwardContoursKeepTheirDistance) {
  const double quarter = std::tan(kPi / 8);
  std::vector<TVertex> roughCircle;
  for (int i = 0; i < 400; ++i) {
    const TPoint2D point = TPoint2D::Polar(10, kTwoPi * i / 400);
    // Rounding to hundredths makes the vertices uneven by up to 0.005 in each coordinate, while an
    // inset of 9.9 leaves a radius of only about 0.1, so many images are trimmed or vanish.
    roughCircle.push_back({RoundTo(point.X, -2), RoundTo(point.Y, -2)});
  }
  const struct {
    const char* Name;
    TLABPolyline Source;
    double Distance;
  } cases[] = {
      {"cusp crossed by a hair", Contour({{6, 3, quarter}, {0, 6, -quarter}, {2, 5.000001}}), 1},
      {"cusp open by a hair", Contour({{6, 3, quarter}, {0, 6, -quarter}, {2, 4.999999}}), 1},
      {"crosses itself", Contour({{3, 1, 1}, {4, 5, -quarter}, {5, 1}, {2, 5}}), 0.5},
      {"nearly to the centre", Contour(roughCircle), -9.9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto curves = OffsetOutward(c.Source, c.Distance);
    ASSERT_FALSE(curves.empty());
    for (const TLABPolyline& curve : curves)
      for (const TPoint2D point : curve.Sample(1e-3).Points)
        EXPECT_NEAR(c.Source.GetClosedPointTo(point).Distance, std::abs(c.Distance), 1e-6);
  }
}

TEST(Offset, OpenChainIsOffsetOnOneSide) {
  const TLABPolyline hook(TVPolyline2D{{{0, 0}, {10, 0}, {10, 10}}});
  const TLABPolyline inner = OffsetToLeft(hook, 1).at(0);
  // Left of the hook is the inside of its bend, so both lines are shortened to meet at {9, 1}.
  EXPECT_EQ(inner.Sample(1).Points, (std::vector<TPoint2D>{{0, 1}, {9, 1}, {9, 10}}));
  const auto outer = OffsetToLeft(hook, -1);
  ASSERT_EQ(outer.size(), 1u);
  // On the outside both lines keep their 10 and a quarter circle of radius 1 joins them.
  EXPECT_NEAR(outer[0].Length(), 20 + kHalfPi, 1e-9);
  EXPECT_TRUE(outer[0].PointByParam(0).Equals({0, -1}));
  // The centre lies to the left at distance 2, so an offset of 3 passes it and nothing is left.
  EXPECT_TRUE(OffsetToLeft(TLABPolyline({TLABSegline(TArc2D{{}, 2, 0, 3})}), 3).empty());

  // A line that folds back into an arc above it: the offset goes round the cusp below, and not between the two.
  const TLABPolyline cusp({TLine2D{{-20, 0}, {0, 0}}, TArc2D{{0, 10}, 10, -kHalfPi, -kHalfPi}});
  // The line keeps its 20, the join makes a half turn of radius 1 round the cusp, and the arc
  // shrinks to radius 9 over a quarter circle.
  EXPECT_NEAR(OffsetToLeft(cusp, -1).at(0).Length(), 20 + kPi + 9 * kHalfPi, 1e-9);
  const auto between = OffsetToLeft(cusp, 1);
  ASSERT_EQ(between.size(), 1u);
  // On the other side the images cross, and what is left is one piece of line and one of arc, with
  // no join.
  EXPECT_EQ(between[0].Count(), 2);
}

TEST(Offset, BeziersAreFollowedWithinTheTolerance) {
  const TLABPolyline drop({TLABSegline(TBezierSegment2D{{0, 0}, {90, -60}, {90, 60}, {0, 0}})});
  for (const double d : {3.0, -3.0}) {
    const auto result = TCADOffsetTool(d, 0.01, TOffsetJoin::Round).CalcOffset(drop);
    ASSERT_EQ(result.Curves.size(), 1u);
    EXPECT_TRUE(result.IsClosedOutline);
    // The drop runs counter-clockwise, so its area is positive and a positive distance must
    // enlarge it.
    EXPECT_EQ(result.Curves[0].Area() > drop.Area(), d > 0);
    for (const TPoint2D point : result.Curves[0].Sample(0.01).Points)
      EXPECT_NEAR(drop.GetClosedPointTo(point).Distance, 3, 0.01);
  }
}

TEST(Offset, RandomContoursAgreeWithClipper) {
  std::mt19937 random(7);
  for (int i = 0; i < 60; ++i) {
    const TLABPolyline contour = RandomContour(random, 3 + i % 20);
    const double reach = Uniform(random, 0.05, 12);
    for (const double d : {reach, -reach}) {
      const auto curves = OffsetOutward(contour, d);
      const double expected = ClipperArea(contour.Sample(1e-4), d, 1e-4);
      // The second term is what sampling costs Clipper, which matters only for a sliver.
      EXPECT_NEAR(TotalArea(curves), expected, expected * 1e-3 + 1e-3) << "contour " << i << " by " << d;
      // The area alone could hide errors that cancel, so one inner point of each segment is also
      // held to the exact distance.
      for (const TLABPolyline& curve : curves)
        for (const TLABSegline& segment : curve.Segments())
          EXPECT_NEAR(contour.GetClosedPointTo(segment.PointByParam(0.3)).Distance, reach, 1e-6);
    }
  }
}

/// A circle of radius 5 about the origin in four cubic quarters, whose end misses its start by `gap`: a spline drawn
/// so, closed by the short line between its ends.
TLABPolyline GappedCircle(TPoint2D gap) {
  // The usual handle length for a cubic quarter circle, 4(sqrt(2) - 1) / 3 of the radius, here
  // about 2.76.
  const double k = 5 * 4 * (std::sqrt(2.0) - 1) / 3;
  std::vector<TLABSegline> quarters;
  for (int i = 0; i < 4; ++i) {
    const TPoint2D from = TPoint2D{5, 0}.RotateBy(i * kPi / 2);
    // Only the last quarter ends off its place; its handle is built from the shifted end, so the
    // curve stays smooth up to the gap.
    const TPoint2D to = TPoint2D{5, 0}.RotateBy((i + 1) * kPi / 2) + (i == 3 ? gap : TPoint2D{});
    quarters.emplace_back(
        TBezierSegment2D{from, from + from.RotateCcw90().Normal() * k, to - to.RotateCcw90().Normal() * k, to});
  }
  quarters.emplace_back(TLine2D{quarters.back().EndPoint(), quarters.front().StartPoint()});
  return TLABPolyline(std::move(quarters));
}

TEST(Offset, AnOffsetKnowsWhetherItSweepsItsContourAsTheReachCheckJudges) {
  constexpr double kSlack = 0.01;
  const double quarter = std::tan(kPi / 8);
  const TLABPolyline drop({TLABSegline(TBezierSegment2D{{0, 0}, {90, -60}, {90, 60}, {0, 0}})});
  // Every point of the path lies within the distance and the slack of the one curve, the Beziers' arcs aside.
  const auto sweeps = [](const TLABPolyline& path, const TLABPolyline& curve, double distance) {
    return std::ranges::all_of(path.Sample(1e-3).Points, [&](TPoint2D point) {
      return curve.GetClosedPointTo(point).Distance <= std::abs(distance) + kSlack + 1e-3;
    });
  };
  // The paths run counter-clockwise, so a negative distance goes outwards. Whether a gap or neck
  // is wide enough depends on twice the distance: at 0.5 each side needs room, so a gap of 0.9
  // fails and 1.2 passes, and a neck of 0.3 fails at 0.2.
  const struct {
    const char* Name;
    TLABPolyline Path;
    double Distance;
    TOffsetOptions Options;
    /// Known to sweep it: false where the reach check must tell.
    bool Sweeps;
    /// It has corners that turn towards the offset, whose tips the beam cannot reach.
    bool HasTips = false;
  } cases[] = {
      {"rounded plate, outward", RoundedPlate(), -0.2, {}, true},
      {"rounded plate, inward", RoundedPlate(), 0.2, {}, true},
      {"mitred plate, outward", Plate(), -0.2, kMiter, true},
      // Its corners take more than the slack off each side's image, though the beam reaches into them.
      {"plate, inward", Plate(), 0.2, {}, true, true},
      {"corners rounded tighter than the kerf, inward",
       Contour({{0.1, 0},
                {19.9, 0, quarter},
                {20, 0.1},
                {20, 19.9, quarter},
                {19.9, 20},
                {0.1, 20, quarter},
                {0, 19.9},
                {0, 0.1, quarter}}),
       0.2,
       {},
       false,
       true},
      {"neck too narrow, inward", Dumbbell(0.3), 0.2, {}, false},
      {"Bezier drop, outward", drop, -0.2, {}, true},
      {"Bezier drop, inward, into its tip", drop, 0.2, {}, true, true},
      {"lens of two arcs, inward", Contour({{0, 0, 0.2}, {6, 0, 0.2}}), 0.2, {}, true, true},
      // Smooth walls, whose corners take nothing off the images, with a gap between them narrower than the beam or not.
      {"ring open narrower than the beam, outward", OpenRing(0.9), -0.5, {}, false},
      {"ring open wider than the beam, outward", OpenRing(1.2), -0.5, {}, true},
      {"ring of fine lines open narrower than the beam, outward", Divided(OpenRing(0.9), 200), -0.5, {}, false},
      {"ring of fine lines open wider than the beam, outward", Divided(OpenRing(1.2), 200), -0.5, {}, true},
      // The step at the seam hides the images beside it, further than the slack.
      {"spline missing its start across, inward, mitred", GappedCircle({1e-4, 0}), 0.2, kMiter, true},
      {"spline missing its start across, outward, mitred", GappedCircle({-1e-4, 0}), -0.2, kMiter, true},
      {"spline falling short of its start, inward, mitred", GappedCircle({0, -1e-4}), 0.5, kMiter, true},
      {"spline missing its start, inward, rounded", GappedCircle({1e-4, 1e-4}), 0.2, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TSweptOffset offset = OffsetToLeftSweeping(c.Path, c.Distance, kSlack, c.Options);
    EXPECT_EQ(offset.SweepsAll, c.Sweeps);
    // False only means that sweeping is not known from the offset itself, so nothing more is
    // claimed for the case.
    if (!offset.SweepsAll) continue;
    // A claim of true must be confirmed by the separate reach check, which judges the finished
    // curve.
    EXPECT_TRUE(OffsetSweepsAll(c.Path, offset.Curves.front(), c.Distance, kSlack, c.Options));
    // At a right-angled corner with distance 0.2 the tip is 0.2 * sqrt(2) = 0.283 from the curve,
    // further than the slack allows, so the plain sampled check cannot be used there.
    if (!c.HasTips) {
      EXPECT_TRUE(sweeps(c.Path, offset.Curves.front(), c.Distance));
    }
  }
  std::mt19937 random(11);
  int known = 0;
  for (int i = 0; i < 60; ++i) {
    const TLABPolyline contour = RandomContour(random, 3 + i % 20);
    for (const double d : {0.2, -0.2, 2.0, -2.0}) {
      const TSweptOffset offset = OffsetToLeftSweeping(contour, d, kSlack);
      // The claim is tested in one direction only: a contour that is not known to be swept may
      // still pass the reach check.
      if (!offset.SweepsAll) continue;
      ++known;
      EXPECT_TRUE(OffsetSweepsAll(contour, offset.Curves.at(0), d, kSlack)) << "contour " << i << " by " << d;
    }
  }
  // Without this the loop could pass by never making a claim.
  EXPECT_GT(known, 0);
}

TEST(Offset, BadInputGivesAnErrorOrNothing) {
  EXPECT_TRUE(OffsetOutward({}, 1).empty());
  // A single vertex gives one segment without length, which has no offset.
  EXPECT_TRUE(OffsetOutward(Contour({{1, 1}}), 1).empty());
  // 1e300 is finite but must be refused as well, both as a distance and as a coordinate.
  for (const double bad : {std::nan(""), HUGE_VAL, 1e300}) {
    EXPECT_THROW(OffsetOutward(Plate(), bad), ERangeError);
    EXPECT_THROW(OffsetOutward(Contour({{0, 0}, {bad, 0}, {0, 5}}), 1), ERangeError);
    EXPECT_THROW(OffsetToLeft(TLABPolyline({TLABSegline(TBezierSegment2D{{}, {bad, 1}, {}, {1, 1}})}), 1), ERangeError);
  }
}

TEST(PolyOffsetter, SideOfAnOpenPolylineFollowsItsWinding) {
  TVPolyline2D hook{{{0, 0}, {10, 0}, {10, 10}}};
  // The second pass runs the hook backwards and expects the same lengths. The sign thus picks the
  // outside or the inside of the bend, unlike OffsetToLeft, where reversing the path would change
  // sides.
  for (int winding = 0; winding < 2; ++winding, hook.Reverse()) {
    // Outside, each side grows from 10 to 11; inside, each shrinks to 9.
    EXPECT_NEAR(TPolyOffsetter::IsometricPolyline(hook, 1, TOffsetJoin::Miter, 0.1).at(0).TotalLength(), 22, 1e-9);
    EXPECT_NEAR(TPolyOffsetter::IsometricPolyline(hook, -1, TOffsetJoin::Miter, 0.1).at(0).TotalLength(), 18, 1e-9);
    // The step of 2 degrees divides the right-angled join into 45 chords with 46 points, and the
    // two ends make 48.
    EXPECT_EQ(TPolyOffsetter::IsometricPolyline(hook, 1, TOffsetJoin::Round, DegToRad(2)).at(0).Count(), 3 + 45);
  }
}

TEST(PolyOffsetter, AnyOutlineGrowsIntoOneCounterClockwiseLoop) {
  // A point, a line, a retraced line and a clockwise triangle. Each area is that of the shape,
  // plus its boundary length times 1, plus a disc of radius 1; a retraced line counts both ways, 2
  // * 10.
  const std::pair<TVPolyline2D, double> cases[] = {{{{{5, 5}}}, kPi},
                                                   {{{{0, 0}, {10, 0}}}, 20 + kPi},
                                                   {{{{0, 0}, {5, 0}, {10, 0}, {0, 0}}}, 20 + kPi},
                                                   {{{{0, 0}, {0, 3}, {4, 0}}}, 6 + 12 + kPi}};
  for (const auto& [outline, area] : cases) {
    const TVPolyline2D grown = TPolyOffsetter::OffsetOutline(outline, 1);
    EXPECT_TRUE(grown.IsClosed(0));
    // The positive area shows that the result is counter-clockwise even for the clockwise
    // triangle. The margin covers the arcs being drawn as chords.
    EXPECT_NEAR(grown.Area(), area, 0.02);
    // The triangle's inscribed circle has radius 6 / 6 = 1, so an inset of 2 leaves nothing, as
    // with the shapes that have no area.
    EXPECT_TRUE(TPolyOffsetter::OffsetPolyline(outline, -2, TOffsetJoin::Miter, 0.1).empty());
  }
  EXPECT_EQ(TPolyOffsetter::OffsetOutline({}, 1).Count(), 0);
}

TEST(PolyOffsetter, PocketThatClosesUpComesAfterTheOutline) {
  // A box with walls 5 thick and a mouth 2 wide in its top. Growing by 2 closes the mouth, and the
  // cavity of 20 x 20 becomes a separate hole of 16 x 16, given clockwise.
  const TVPolyline2D bottle{
      {{0, 0}, {30, 0}, {30, 30}, {16, 30}, {16, 25}, {25, 25}, {25, 5}, {5, 5}, {5, 25}, {14, 25}, {14, 30}, {0, 30}}};
  const TVPolyline2DList loops = TPolyOffsetter::OffsetPolyline(bottle, 2, TOffsetJoin::Miter, 0.1);
  ASSERT_EQ(loops.size(), 2u);
  EXPECT_NEAR(loops[0].Area(), 34 * 34, 1e-9);
  EXPECT_NEAR(loops[1].Area(), -16 * 16, 1e-9);
  // This call returns a single loop for the same bottle, so the hole is not reported.
  EXPECT_EQ(TPolyOffsetter::OffsetSimplePolyline2(bottle, 2, TOffsetJoin::Round, kPi / 4).size(), 1u);
}

}  // namespace
}  // namespace dravik
