/*
 * Checks the walk that cuts one part after another and leaves out what earlier parts have already
 * cut. Walk runs it through its checker, so each run carries a Verdict on length and fast pierces
 * besides its curves and their coverage. The tests go from plain grids through over-cuts, gaps,
 * joints and voids to random layouts that combine them. Two of them reach into the generator: one
 * overrides a step to record the paths, the other changes a finished curve and has the route
 * checked again.
 */
#include <gmock/gmock.h>

#include "CAD/Dravik/commonline/variants/SinglePartChecker.h"
#include "host/types/GeInterval.h"
#include "tests/kit/CommonLines.h"

namespace dravik::commonline {
namespace {

using namespace test;

TGeneratorRun Walk(const TZorShapeList& parts, const TCutParams& cuts = {}) {
  TCoedgeParam param;
  param.Cuts = cuts;
  return RunGenerator("TSinglePartChecker", parts, param);
}

auto Are(const std::vector<double>& lengths) { return testing::Pointwise(testing::DoubleNear(1e-6), lengths); }

MATCHER_P2(LiesAt, x, y, "") { return arg.Equals(TPoint2D{static_cast<double>(x), static_cast<double>(y)}); }

// Adds to the settings passed in, so it can be combined with IsoFirst() or with a gap.
TCutParams WithOverCuts(TCutParams cuts = {}) {
  cuts.FOverCutLength = 2;
  cuts.FLightDis = 0.5;
  return cuts;
}

TCutParams IsoFirst() {
  TCutParams cuts;
  cuts.FIsoFirst = true;
  return cuts;
}

/// Four parts round the window (20,20)-(60,60).
TZorShapeList Frame() {
  return RectangleParts({{{0, 0}, {60, 20}}, {{60, 0}, {80, 60}}, {{20, 60}, {80, 80}}, {{0, 20}, {20, 80}}});
}

/// How much has been cut when the head first comes to each point, and when it has been at all of them.
TGeInterval CutBetween(const TGeneratorRun& run, const std::vector<TPoint2D>& points) {
  std::vector<double> reached;
  for (const TPoint2D point : points) {
    double length = 0;
    for (const TCurvePtr& curve : run.Curves) {
      const TLABPolyline cut = curve->GeometryFromCutStart();
      // A curve through the point counts only up to it, measured from where cutting starts; the
      // curves before it count in full. A point that lies on no curve ends up with the length of
      // the whole run.
      length += curve->IsOn(point) ? cut.LengthAtParam(cut.GetClosedPointTo(point).Param) : cut.Length();
      if (curve->IsOn(point)) break;
    }
    reached.push_back(length);
  }
  return {std::ranges::min(reached), std::ranges::max(reached), 0};
}

TEST(SinglePart, CutsTheFirstPartWholeAndTheRestOfEachNextOne) {
  const TGeneratorRun run = Walk(RectangleGrid(3, 1));
  EXPECT_TRUE(run.IsOk());
  EXPECT_EQ(run.Verdict, 1);
  ASSERT_THAT(run.Lengths(), Are({300, 250, 250}));
  EXPECT_TRUE(run.Curves[0]->GetIsClosed());
  EXPECT_THAT(run.Curves[0]->GetPathStart(), LiesAt(0, 0));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(run.Curves[i]->GetFastPierce(), i > 0);
  EXPECT_THAT(Walk(RectangleGrid(2, 1)).Lengths(), Are({300, 250}));

  const TGeneratorRun grid = Walk(RectangleGrid(3, 3, 50, 50));
  // Four lines of 150 in each direction.
  EXPECT_NEAR(grid.Total(), 1200, 1e-6);
  EXPECT_EQ(grid.Coverage().FirstFault(), "");
}

TEST(SinglePart, OverCutsRunIntoTheNeighbourAndAreAllowedFor) {
  TCutParams cuts = WithOverCuts();
  const TGeneratorRun retraced = Walk(RectangleGrid(2, 1), cuts);
  // At both ends of the shared edge the first cut runs 2 into the neighbour and back, 300 + 2 * 4
  // = 308. The second then starts and stops 1.5 past the corners, because 0.5 is cut again: 250 -
  // 2 * 1.5 = 247.
  EXPECT_THAT(retraced.Lengths(), Are({308, 247}));
  cuts.FCloseLight = true;
  // Divided cuts are not retraced: 550 plus two light segments of 0.5.
  EXPECT_NEAR(Walk(RectangleGrid(2, 1), cuts).Total(), 551, 1e-6);

  // So many over-cuts that the verdict would fail if they were not counted.
  EXPECT_EQ(Walk(RectangleGrid(6, 6, 10, 10), WithOverCuts()).Verdict, 1);
  // Sides that lie a hair apart are divided too.
  EXPECT_NEAR(Walk(RectangleParts({{{0, 0}, {100, 50}}, {{100.002, 0.001}, {200, 50.001}}}), cuts).Total(), 551, 0.02);
}

TEST(SinglePart, GapsEndEachCutAndAJointStaysOnTheCommonEdge) {
  const TCurvePtr first = Outline(Rectangle(100, 50));
  first->AddMicroConnect(1.5, 1);
  TCutParams cuts;
  cuts.FGapDis = 0.5;
  const TGeneratorRun run = Walk({Part(first), RectangleGrid(2, 1).back()}, cuts);
  // The gap sits in the lead-out, so the lengths of the curves stay as they are without it.
  ASSERT_THAT(run.Lengths(), Are({300, 250}));
  EXPECT_EQ(run.Verdict, 1);
  for (const TCurvePtr& curve : run.Curves) EXPECT_EQ(curve->GetLeadOut().OffsetPos, -0.5);
  ASSERT_EQ(run.Curves[0]->GetMiconList().size(), 1U);
  // Parameter 1.5 is the middle of the second side, x = 100, which both parts share. The first cut
  // takes that edge and with it the joint.
  EXPECT_THAT(run.Curves[0]->PointAtParam(run.Curves[0]->GetMiconList()[0].StartParam), LiesAt(100, 25));
  EXPECT_TRUE(run.Curves[1]->GetMiconList().empty());

  // A cut that ends on an over-cut leaves the light segment to that.
  EXPECT_THAT(Walk(RectangleGrid(2, 1), WithOverCuts(cuts)).Lengths(), Are({308, 246.5}));
  // No more than that, however long a light distance was asked for.
  cuts.FOverCutLength = 2;
  cuts.FLightDis = 5;
  EXPECT_NEAR(Walk(RectangleGrid(2, 1), cuts).Coverage().Never.Length, 0, 1e-6);
  cuts.FGapDis = 0.0009;
  EXPECT_EQ(Walk(RectangleGrid(2, 1), cuts).Curves[1]->GetLeadOut().OffsetPos, 0);
}

TEST(SinglePart, CutsACommonCircleOnceAndDeductsItOnce) {
  for (const double kerf : {0.0, 0.1}) {
    const TCurvePtr disc = Outline(Circle({50, 50}, 20 - kerf));
    const TCurvePtr hole = Circle({50, 50}, 20 + kerf);
    // The disc is drawn too small and the hole too large by the kerf. Compensation towards the
    // scrap moves both to radius 20, so one circle of 40 pi serves the two.
    for (const TCurvePtr& circle : {disc, hole}) circle->SetCompensation({kerf, 0, TCompensationStyle::TowardScrap});
    const TGeneratorRun run = Walk({Part(disc), Part(Outline(Rectangle(100, 100)), {hole})});
    EXPECT_THAT(run.Lengths(), Are({40 * kPi, 400}));
    EXPECT_EQ(run.Verdict, 1);
  }
}

TEST(SinglePart, SharesATongue) {
  const auto part = [](std::vector<TZorPolyPoint> points) {
    return Part(Outline(std::make_shared<TZorLwPolyline>(std::move(points), true)));
  };
  const TZorShapeList parts{part({{{0, 0}}, {{50, 0}}, {{50, 15}, 1}, {{50, 35}}, {{50, 50}}, {{0, 50}}}),
                            part({{{50, 0}}, {{100, 0}}, {{100, 50}}, {{50, 50}}, {{50, 35}, -1}, {{50, 15}}})};
  EXPECT_EQ(FindCommonEdges(parts).size(), 3U);
  const TGeneratorRun run = Walk(parts);
  EXPECT_NEAR(run.Total(), 361.416, 1e-3);
  EXPECT_EQ(run.Verdict, 1);
}

TEST(SinglePart, IsoFirstCutsTheWindowInOneGoBeforeThePartsRoundIt) {
  const std::vector<TPoint2D> window{{40, 20}, {60, 40}, {40, 60}, {20, 40}};
  const TGeneratorRun run = Walk(Frame(), IsoFirst());
  // The outer square takes 320, the window 160, and the four sides between neighbouring parts 20
  // each.
  EXPECT_NEAR(run.Total(), 560, 1e-6);
  EXPECT_EQ(run.Verdict, 1);
  // The points are the middles of the four window sides. Cut in one go, the first and the last of
  // them lie three quarters of the 160 apart.
  EXPECT_NEAR(CutBetween(run, window).GetLength(), 120, 1e-6);
  EXPECT_LT(CutBetween(run, window).Upper(), CutBetween(run, {{70, 0}, {80, 30}, {50, 80}, {0, 50}}).Lower());
  EXPECT_GT(CutBetween(Walk(Frame()), window).GetLength(), 160);

  const TGeneratorRun pinwheel = Walk(Pinwheel(), IsoFirst());
  EXPECT_NEAR(pinwheel.Total(), 640, 1e-6);
  EXPECT_LT(CutBetween(pinwheel, {{30, 0}, {0, 20}, {60, 20}, {20, 40}, {60, 50}, {50, 60}, {40, 50}}).Upper(), 260);
}

TEST(SinglePart, IsoCutsGetOverCutsOfTheirOwnAndKeepTheJoints) {
  const TZorShapeList parts = Frame();
  for (const TInsertPtr& part : OfClass<TZorInsert>(parts)) {
    for (const double param : {0.4, 1.4, 2.4, 3.4}) part->GetBound()->AddMicroConnect(param, 1);
  }
  const auto jointLength = [](const TGeneratorRun& run) {
    // Exploding a curve at its joints leaves the joints out, so the difference is their combined
    // length: 4 parts with 4 joints of 1 each give 16.
    double length = run.Total();
    for (const TCurvePtr& curve : run.Curves) length -= TotalLength(curve->ExplodeMicroConnects());
    return length;
  };
  TCutParams cuts = WithOverCuts(IsoFirst());
  const TGeneratorRun plain = Walk(parts, cuts);
  cuts.IsoOverCut = true;
  const TGeneratorRun run = Walk(parts, cuts);
  EXPECT_GT(run.Total(), plain.Total() + 1);
  EXPECT_NEAR(run.Coverage().Never.Length, 0, 1e-6);
  EXPECT_NEAR(jointLength(run), 16, 1e-6);
  EXPECT_NEAR(jointLength(plain), 16, 1e-6);
}

/// A row of three squares, and a part below that touches the middle one at its corners and so encloses a void.
TZorShapeList RowOverVoid(const std::vector<int>& order) {
  // In order, 0 to 2 are the squares from left to right and 3 is the part below. The void is the
  // triangle (0, 20), (20, 20), (10, 0).
  TZorShapeList parts = RectangleParts({{{-20, 20}, {0, 40}}, {{0, 20}, {20, 40}}, {{20, 20}, {40, 40}}});
  parts.push_back(Part(Outline(Polygon({{0, 20}, {-20, 10}, {-20, -10}, {40, -10}, {40, 10}, {20, 20}, {10, 0}}))));
  TZorShapeList ordered;
  for (const int index : order) ordered.push_back(parts[index]);
  return ordered;
}

TEST(SinglePart, IsoFirstCutsAnIsoPartOnceWhenItsFirstSideJoinsNothing) {
  EXPECT_EQ(Walk(RowOverVoid({0, 2, 1, 3}), IsoFirst()).Coverage().FirstFault(), "");
}

TEST(SinglePart, AnOutlineDoesNotEndWithTheLastSideOfAVoid) {
  struct TProbe : TSinglePartChecker {
    using TSinglePartChecker::TSinglePartChecker;
    void ComBineCurve(TCurveList& paths, TCurveList& removed, const TCurvePtr& curve) override {
      TSinglePartChecker::ComBineCurve(paths, removed, curve);
      // Each such call replaces the record, so what stays is the state after the last one with the
      // flag off.
      if (!FCanReVerseLast) Pinned.Curves = paths;
    }
    TGeneratorRun Pinned;
  } probe{TCoedgeParam{}};
  EXPECT_EQ(RunGenerator(probe, RowOverVoid({3, 2, 1, 0})).Coverage().FirstFault(), "");
  // With its right side already cut, the middle square has 60 left. The side of 20 that closes the
  // void stays a path of its own, and the other 40 are not joined to it.
  EXPECT_THAT(probe.Pinned.Lengths(), Are({20, 40}));
}

TEST(SinglePart, CutsNearThePlateEdgeEndAwayFromIt) {
  for (const double side : {1.0, -1.0}) {
    const TVHPolygon plate = BoxPolygon(side > 0 ? TRect2D{{-500, -5}, {700, 500}} : TRect2D{{-500, -500}, {700, 55}});
    TCoedgeParam param;
    param.Cuts.EdgeFirst = true;
    param.AlgParams.Plate = &plate.Loops.front();
    param.LeadIns.LeadInType = 1;
    // Slanting, so that it leaves the corners where the parts meet through the scrap.
    param.LeadIns.LeadInAngle = 45;
    const double edgeY = side > 0 ? 0 : 50;
    const TGeneratorRun run = RunGenerator("TSinglePartChecker", RectangleGrid(2, 1), param);
    const TLABPolyline closed = run.Curves.front()->GeometryFromCutStart();
    // At 280 of 300 the head is 20 before the end of the closed cut, and it must be on the long
    // side away from the near plate edge.
    EXPECT_NEAR(closed.PointByParam(closed.ParamOfLength(280)).Y, 50 - edgeY, 1e-6);
    EXPECT_THAT(run.Curves.back()->GetPathStart(), LiesAt(100, edgeY));

    param.LeadIns.LeadInPosType = 1;
    const TCurvePtr onSide = RunGenerator("TSinglePartChecker", RectangleGrid(2, 1), param).Curves.front();
    // Near the lower edge the first side is the common one, so the start stays at its vertex.
    EXPECT_EQ(onSide->GetPathStart(), side > 0 ? (TPoint2D{100, 50}) : (TPoint2D{0, 25}));
  }
}

/// Describes the first stretch that is left out, cut astray, or cut again further than `reach` from every place where
/// two contours meet.
std::string FaultBeyondOverCuts(const TGeneratorRun& run, double reach) {
  TCutCoverage coverage = run.Coverage();
  const auto isJunction = [&](TPoint2D point) {
    return std::ranges::count_if(run.Contours, [&](const TCurvePtr& contour) { return contour->IsOn(point, reach); }) >
           1;
  };
  // Only repeated stretches are excused, and only short ones with both ends near a meeting of
  // contours. With an over-cut of 2 the reach is 2.02 and the limit 4.04; without over-cuts it is
  // 0. Stretches that are left out or cut astray still count.
  std::erase_if(coverage.MoreThanOnce.Stretches, [&](const TCoverageStretch& stretch) {
    return stretch.Length <= 2 * reach && isJunction(stretch.From) && isJunction(stretch.To);
  });
  return coverage.FirstFault();
}

TEST(SinglePart, CutsEveryStretchOfRandomLayouts) {
  TCutParams everything = WithOverCuts(IsoFirst());
  everything.IsoOverCut = everything.FCloseLight = true;
  everything.FGapDis = 0.5;
  for (int seed = 1; seed <= 12; ++seed) {
    const TZorShapeList parts = RandomLayout(seed);
    for (const TCutParams& cuts : {TCutParams{}, IsoFirst(), WithOverCuts(), everything}) {
      const TGeneratorRun run = Walk(parts, cuts);
      // A verdict of too long or too short is let through here; coverage is what has to hold.
      EXPECT_TRUE(run.IsOk() && run.Verdict != kRouteBadFastPierce) << seed;
      EXPECT_EQ(FaultBeyondOverCuts(run, cuts.FOverCutLength * 1.01), "") << seed;
    }
  }
}

TEST(SinglePart, NeverPiercesOnTheTipOfAnOverCut) {
  for (const int seed : {54, 57}) {
    for (const TCurvePtr& curve : Walk(RandomLayout(seed), WithOverCuts()).Curves) {
      const double start = curve->PathStartParam();
      // At the tip of a retraced over-cut the path turns straight back, so the two directions have
      // a product of about -1.
      EXPECT_GT(curve->TangentBefore(start).DotMul(curve->TangentAfter(start)), -0.999) << seed;
    }
  }
}

TEST(RouteChecker, TheLeewayGrowsWithTheRootOfTheLength) {
  EXPECT_EQ(JudgeRouteLength(0, 0), 1);
  // An excess of 4 on 100 is already too much while 3.9 passes. Downwards the leeway is smaller: 1
  // passes and 2 does not.
  EXPECT_EQ(JudgeRouteLength(100, 104), kRouteTooLong);
  EXPECT_EQ(JudgeRouteLength(100, 103.9), 1);
  EXPECT_EQ(JudgeRouteLength(100, 99), 1);
  EXPECT_EQ(JudgeRouteLength(100, 98), kRouteTooShort);

  TSinglePartChecker checker{TCoedgeParam{}};
  // The curve is shared with the checker, so the change reaches its route. The first cut has
  // nothing cut before it to start from, so it may never be pierced fast.
  RunGenerator(checker, RectangleGrid(2, 1)).Curves.front()->SetFastPierce(true);
  EXPECT_EQ(checker.CheckCutRoute(), kRouteBadFastPierce);
}

}  // namespace
}  // namespace dravik::commonline
