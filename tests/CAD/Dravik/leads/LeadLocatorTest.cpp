/*
 * Checks where leads start and how far they are shortened. The locator and the tailor edit the
 * curves of a drawing in place, so a test keeps a curve pointer, runs a pass and reads the start
 * or the lead back from it. Where both run, the tailor's result has to be read first, because the
 * locator moves the start afterwards.
 */
#include <random>

#include <gmock/gmock.h>

#include "CAD/Dravik/leads/LeadLocator.h"
#include "CAD/Dravik/leads/LeadOptimizer.h"
#include "CAD/Dravik/leads/LeadTailor.h"
#include "CAD/Dravik/leads/StartCandidates.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/LeadAvoidance.h"
#include "tests/CAD/Dravik/leads/LeadEditFixtures.h"

namespace dravik::test {
namespace {

using namespace leads;
using testing::ElementsAre;

void Locate(TestDrawing& drawing) { TCADLeadLocator(drawing.View()).LocateLead(drawing.Shapes(), false); }

void Tailor(TestDrawing& drawing) { TCADLeadTailor(drawing.Portion()).CheckLstLead(drawing.Shapes()); }

// The gap from (10, 0) to the rectangle is 2, and the tailor leaves a lead of half that, 1. The
// locator then takes the next start in the running direction, an eighth of the way round: 10 * cos
// 45 = 7.071, with a negative y once the disc is reversed.
TEST(LeadLocator, TurnsADiscAwayFromItsNeighbourWhereTheTailorShortens) {
  for (const bool isReversed : {false, true}) {
    const TCurvePtr disc = LedAt(Outline(Circle({0, 0}, 10)), {10, 0});
    if (isReversed) disc->ReverseDir();
    TestDrawing drawing{disc, Outline(Rectangle({12, -5}, {40, 5}))};
    Tailor(drawing);
    EXPECT_TRUE(IsLed(*disc, {11, 0}, {10, 0}));
    Locate(drawing);
    EXPECT_TRUE(IsAt(disc->GetPathStart(), {7.071, isReversed ? -7.071 : 7.071}));
    EXPECT_FALSE(drawing.View().IsProgressOpen());
  }
}

TEST(LeadLocator, TestsAHoleAgainstItsIslandAndTheIslandAgainstTheHole) {
  const TCurvePtr hole = LedAt(Circle({0, 0}, 30), {0, 30});
  const TCurvePtr island = LedAt(Circle({23, 0}, 5), {28, 0});
  const TCurvePtr empty = LedAt(Circle({100.1, 0.7}, 30), {100, 30});
  TestDrawing drawing{Rectangle({-50, -50}, {150, 50}), hole, island, empty};
  TCADLeadLocator(drawing.Portion()).LocateLead(drawing.Shapes(), true);
  EXPECT_EQ(hole->PathStartParam(), 0.125);
  // From (18, 0) the way across to the hole at (-30, 0) is 48 long, against 2 from (28, 0).
  EXPECT_EQ(island->PathStartParam(), 0.5);
  EXPECT_EQ(empty->PathStartParam(), 0) << "the first of equal runs";
}

// Only 8 is free to the right and below, so the start goes to the top edge, 10 from the corner.
// Its y is 51, not 50, because the compensation moves the tool path out by 1.
TEST(LeadLocator, MeasuresEachCandidateWhereItLiesOnTheToolPath) {
  const TCurvePtr part = LedSquare();
  part->SetCompensation({1, 1, TCompensationStyle::TowardScrap});
  TestDrawing drawing{part, NeighbourAt(8), Outline(Rectangle({0, -20}, {50, -8}))};
  CADConfig().LeadDefaults.PreferVertex = true;
  CADConfig().LeadDefaults.VertexDistance = 10;
  Locate(drawing);
  EXPECT_TRUE(IsLed(*part, {40, 56}, {40, 51}));
}

TEST(LeadLocator, FindsTheSameStartsAsATestOfEveryPair) {
  std::mt19937 random(5);
  TestDrawing drawing;
  for (int i = 0; i < 144; ++i) {
    // Neighbouring centres stay at least 30 - 19.99 = 10.01 apart, more than two radii of 4, so no
    // discs overlap.
    const TPoint2D center{30.0 * (i % 12) + random() % 2000 / 100.0, 30.0 * (i / 12) + random() % 2000 / 100.0};
    drawing.Add(LedAt(Outline(Circle(center, 4)), center, StraightLeadOf(3, 70)));
  }
  Locate(drawing);
  const TRect2D extent = drawing.Portion().GetBoundBox();
  std::vector<TCADLeadLocateRecord> records;
  for (const TCurvePtr& disc : drawing.Curves()) records.emplace_back(disc, std::max(extent.Width(), extent.Height()));
  for (const TCADLeadLocateRecord& disc : records) {
    std::vector<double> runs(8, kUnobstructed);
    for (int i = 0; i < 8; ++i) {
      const std::vector<TLine2D> rays = disc.TestRays(i / 8.0);
      // The disc is among the others, so its own outline can limit a run too. Below, max_element
      // returns the first of equal runs, which is the tie rule the locator must match.
      for (const TCADLeadLocateRecord& other : records) runs[i] = std::min(runs[i], other.RayDistance(rays));
    }
    EXPECT_EQ(disc.OriCurve->PathStartParam() * 8, std::ranges::max_element(runs) - runs.begin());
  }
}

TEST(LeadLocator, PrefersTheLongestEdgeThatNoNeighbourShares) {
  for (const double bulge : {0.0, -0.2}) {
    const TPolylinePtr lower = Outline(Polygon({{100, 20}, {0, 20}, {10, 0}, {90, 0}}));
    const TPolylinePtr upper = Outline(Rectangle({0, 20}, {100, 60}));
    lower->SetBulge(0, bulge);
    upper->SetBulge(0, -bulge);
    TestDrawing drawing{LedAt(lower, {10, 0}), Part(upper)};
    CADConfig().LeadDefaults.PreferLongEdge = true;
    Locate(drawing);
    EXPECT_EQ(lower->PathStartParam(), 0.5);
    // Without the service the shared edge, 100 long, wins. With it the start goes to the middle of
    // edge 2, 80 long. The service must be gone by the next pass, which first expects 0.5 again.
    const OfferedService<ILeadAvoidance> avoidance(std::make_shared<TSharedEdgeAvoidance>());
    Locate(drawing);
    EXPECT_EQ(lower->PathStartParam(), 2.5);
  }
}

TEST(StartCandidates, AreCornersOrPointsBehindThem) {
  // Vertex 1 turns by only about 3 degrees and vertex 3 not at all, so neither counts as a corner.
  const auto nicked = Polygon({{0, 0}, {20, 0}, {40, 1}, {40, 1.005}, {40, 11}, {0, 11}});
  EXPECT_THAT(PreferVertex(*nicked), ElementsAre(0, 2, 4, 5));
  EXPECT_EQ(PreferVertex(*AsPolyBezier(*nicked)), PreferVertex(*nicked));
  EXPECT_EQ(PreferVertexWithDis(*nicked, 25), PreferVertex(*nicked));
  const auto kite = Polygon({{0, 0}, {20, 0}, {20, 40}, {10, 40}, {0, 30}});
  // Each value is an edge index plus the distance as a share of that edge: 2 / 40, 2 / 10 and 2 /
  // 14.142.
  EXPECT_THAT(PreferVertexWithDis(*kite, 2), testing::Pointwise(testing::DoubleNear(1e-3), {1.05, 1.05, 2.2, 3.1414}));

  std::vector<TPoint2D> teeth;
  for (int i = 0; i < 250; ++i) teeth.push_back(TPoint2D::Polar(100 + 5 * (i % 2), kTwoPi * i / 250));
  // Every third vertex is kept: 0, 3, 6 and so on up to 249, which makes 84.
  const std::vector<double> thinned = PreferVertex(*Polygon(teeth));
  ASSERT_EQ(thinned.size(), 84);
  EXPECT_EQ(thinned[2], 6);
}

// The compensation takes 1 off the radius of 6, so the centre is 5 away from the contact. The
// lead-out, at 80 degrees, would miss the centre and keeps its 8.
TEST(LeadOptimizer, EndsAPerpendicularLeadOfAHoleAtItsCenter) {
  const TCurvePtr hole = LedAt(Circle({0, 0}, 6), {6, 0}, StraightLeadOf(8));
  hole->SetLeadOut(StraightLeadOf(8, 80));
  hole->SetCompensation({1, 0, TCompensationStyle::TowardScrap});
  TLeadOptimizer::OptimizeCircle(*hole);
  EXPECT_EQ(hole->GetLeadIn().Length, 5);
  EXPECT_EQ(hole->GetLeadOut().Length, 8);
}

TEST(LeadTailor, FitsLeadOutsAndReportsLeadsThatEndInTheMaterial) {
  const TCurvePtr inward = LedAt(Outline(Rectangle({0, 100}, {4, 150})), {4, 125}, StraightLeadOf(5, -90));
  const TCurvePtr square = LedSquare({});
  square->SetLeadOut(StraightLeadOf(9, 30));
  square->SetLeadInInvalid(true);
  TestDrawing drawing{inward, square, NeighbourAt(3)};
  Tailor(drawing);
  // At 30 degrees the neighbour is 3 / sin 30 = 6 away along the lead, and half of that remains.
  EXPECT_NEAR(square->GetLeadOut().Length, 3, 1e-9);
  EXPECT_FALSE(square->GetLeadInInvalid());
  EXPECT_EQ(inward->GetLeadIn().Length, 5);
  EXPECT_TRUE(inward->GetLeadInInvalid() && inward->GetLeadOutInvalid());
  EXPECT_THAT(drawing.View().Selection(), ElementsAre(inward));
  EXPECT_THAT(drawing.Messages(), ElementsAre(Cadstrs::SExistInvalidLeadLine));
}

}  // namespace
}  // namespace dravik::test
