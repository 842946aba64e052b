/*
 * Checks the geometry behind lead placement: whether a lead crosses a contour, which way the
 * contour runs at a point, where a lead could go, and how overcuts and tiny segments are removed.
 * The functions are called directly on small shapes, without a drawing. A position on a contour is
 * a parameter whose whole part counts segments and whose fraction is the way along one, so 2.5 is
 * the middle of the third segment.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/leads/LeadLineCalculator.h"
#include "CAD/Dravik/leads/ReferenceContour.h"
#include "tests/kit/Shapes.h"

namespace dravik::leads {
namespace {

using namespace test;
using namespace TLeadLineCalculator;

TLABPolyline Chain(std::vector<TPoint2D> points) { return TLABPolyline(TVPolyline2D{std::move(points)}); }

TEST(LeadCrossing, ForgivesOnlyAContactFromTheScrapSide) {
  const TLABPolyline outline = Rectangle(10, 10)->Geometry();
  // Reversed, the circle runs clockwise, so the scrap side is inside it.
  const TLABPolyline roundHole = Circle({0, 0}, 10)->Geometry().Reversed();
  const TLABPolyline cubic = AsPolyBezier(*Circle({0, 0}, 10))->Geometry();
  const TLABPolyline spike = Chain({{0, 0}, {100, 0}, {0, 0.5}, {0, 0}});
  const TLABPolyline open = Chain({{0, 0}, {10, 0}});
  // Without the side check, a mere touch is forgiven from either side. On a straight edge 0.004
  // too far is tolerated and 0.008 is not, though 0.008 past an arc is.
  const struct {
    const char* Name;
    const TLABPolyline& Contour;
    TPoint2D FreeEnd, Contact;
    bool Crosses, CrossesWithSideCheck;
  } cases[] = {
      {"outside an outline", outline, {5, -2}, {5, 0}, false, false},
      {"inside an outline", outline, {5, 2}, {5, 0}, false, true},
      {"outside the first corner", outline, {-2, 0}, {0, 0}, false, false},
      {"inside the first corner", outline, {2, 2}, {0, 0}, false, true},
      {"through the far side", outline, {5, 12}, {5, 0}, true, true},
      {"along an edge", outline, {2, 0}, {5, 0}, true, true},
      {"a hair past an edge", outline, {5, -2}, {5, 0.004}, false, false},
      {"too far past an edge", outline, {5, -2}, {5, 0.008}, true, true},
      {"as far past an arc", roundHole, {0, 8}, {0, 10.008}, false, false},
      {"inside a hole, at its seam", roundHole, {8, 0}, {10, 0}, false, false},
      {"outside a hole", roundHole, {12, 0}, {10, 0}, false, true},
      {"outside cubics", cubic, {0, 12}, {0, 10}, false, false},
      {"inside cubics", cubic, {0, 8}, {0, 10}, false, true},
      {"at a cusp", spike, {102, 0}, {100, 0}, false, true},
      {"left of an open curve", open, {5, 2}, {5, 0}, false, false},
  };
  for (const auto& row : cases) {
    // The same lead is tried with its points swapped and its flag cleared, and must give the same
    // answers.
    for (const TLeadLine& lead :
         {TLeadLine{{{row.FreeEnd, row.Contact}}, true}, TLeadLine{{{row.Contact, row.FreeEnd}}, false}}) {
      EXPECT_EQ(CheckCross(lead, row.Contour, false), row.Crosses) << row.Name;
      EXPECT_EQ(CheckCross(lead, row.Contour, true), row.CrossesWithSideCheck) << row.Name;
    }
  }
  EXPECT_FALSE(CheckCross({{{{5, 0}}}}, outline, true));
}

TEST(LeadTangents, PassOverTinySegmentsAndStayInsideTheContour) {
  // The segments of 5e-5 beside the seam point in misleading directions, and parameters 0 and 6
  // are the same place, so the search must pass over them and across the seam.
  const TLABPolyline closed = Chain({{0, 0}, {5e-5, 5e-5}, {10, 0}, {10, 10}, {0, 10}, {-5e-5, 0}, {0, 0}});
  const TLABPolyline open = Chain({{0, 0}, {10, 0}, {10, 10}});
  const struct {
    const TLABPolyline& Contour;
    double Param;
    // Backward points to where the path came from. At an end of the open contour the missing
    // direction extends the edge: (-1, 0) at parameter 0.
    TPoint2D Backward, Forward;
  } cases[] = {{closed, 0, {0, 1}, {1, 0}},  {closed, 6, {0, 1}, {1, 0}}, {closed, 2.5, {0, -1}, {0, 1}},
               {closed, 2, {-1, 0}, {0, 1}}, {open, 0, {-1, 0}, {1, 0}},  {open, 2, {0, -1}, {0, 1}}};
  for (const auto& row : cases) {
    const TTangentVecs found = GetTangentVecs(row.Contour, row.Param);
    EXPECT_TRUE(found.Backward.Equals(row.Backward, 1e-4)) << row.Param;
    EXPECT_TRUE(found.Forward.Equals(row.Forward, 1e-4)) << row.Param;
  }
}

TEST(LeadCandidates, AreLongEdgesElseAnEvenSpreadOrTheSharpestCorners) {
  const auto onEdges = [](const TCurvePtr& curve, int count) {
    return CalcCandidateLeadPossInLongEdge(*curve, curve->Geometry(), count);
  };
  // The sides of 2 are too short, so two candidates come back though six were asked for.
  EXPECT_EQ(onEdges(Rectangle(10, 2), 6), (std::vector{0.5, 2.5}));
  EXPECT_EQ(onEdges(Rectangle(8, 16), 3), (std::vector{1.5, 3.5, 0.5}));
  const std::vector<double> spread = onEdges(Rectangle(3, 3), 6);
  // Six points on a perimeter of 12 lie 2 apart; those at 0 and 6 hit corners and move to the
  // middle of the next side, at 0.5 and 2.5.
  const std::vector<double> expected{0.5, 2.0 / 3, 4.0 / 3, 2.5, 8.0 / 3, 10.0 / 3};
  EXPECT_TRUE(std::ranges::equal(spread, expected, [](double a, double b) { return fEqual(a, b); }));

  const auto triangle = Polygon({{0, 0}, {30, 0}, {0, 10}});
  // The corners at (30, 0) and (0, 10), about 18 and 72 degrees, are sharper than the right angle
  // at the origin.
  EXPECT_EQ(CalcCandidateLeadPossInCorner(*triangle, triangle->Geometry().Reversed(), 2), (std::vector{1.0, 2.0}));
  EXPECT_TRUE(CalcCandidateLeadPossInCorner(*triangle, {}, 6).empty());
}

TEST(ReferenceContour, LosesOvercutsAndTinySegmentsButNoLoop) {
  // The overrun to (12, 0) and the spur to (15, 5) go, which leaves 10 + 5 + 5 = 20.
  EXPECT_NEAR(RemoveOvercut(Chain({{0, 0}, {12, 0}, {10, 0}, {10, 5}, {15, 5}, {10, 5}, {10, 10}})).Length(), 20, 1e-9);
  // On radius 10 the path runs 20 forward and 5 back, which leaves 15.
  const TLABPolyline backOnArc({TArc2D{{0, 0}, 10, 0, 2}, TArc2D{{0, 0}, 10, 2, -0.5}});
  EXPECT_NEAR(RemoveOvercut(backOnArc).Length(), 15, 1e-9);

  const TLABPolyline clean = RemoveTinySeg(Chain({{0, 0}, {0, 5e-5}, {10, 0}, {10, 5e-5}, {10, 10}}), 1e-4);
  EXPECT_EQ(clean.Sample(1).Points, (std::vector<TPoint2D>{{0, 0}, {10, 5e-5}, {10, 10}}));
  EXPECT_EQ(RemoveTinySeg(Chain({{0, 0}, {1e-5, 0}, {1e-5, 1e-5}}), 1e-4).Count(), 1);
  // A single cubic that ends where it starts has a chord of zero, yet it must not be taken for a
  // tiny segment.
  const TLABPolyline teardrop(std::vector<TLABSegline>{TBezierSegment2D{{0, 0}, {30, -20}, {30, 20}, {0, 0}}});
  EXPECT_EQ(RemoveTinySeg(teardrop, 1e-4).Area(), teardrop.Area());
}

}  // namespace
}  // namespace dravik::leads
