/*
 * Runs the generator registered as "TCTypeChecker" on small layouts and checks the cuts that come
 * out. Each test fills a TCoedgeParam, passes it with the parts to RunGenerator, and reads the
 * order, lengths, starts, leads and gaps of the curves in the run. Points on known edges identify
 * the cuts, since the position of a curve in the list is its place in the cutting order. The last
 * tests turn to extreme gaps and random layouts, where coverage takes the place of exact figures.
 */
#include <gmock/gmock.h>

#include "CAD/Dravik/commonline/variants/CTypeChecker.h"
#include "tests/kit/CommonLines.h"

namespace dravik::commonline {
namespace {

using namespace test;
using testing::DoubleNear;
using testing::Pointwise;

TGeneratorRun RunCType(const TZorShapeList& parts, const TCoedgeParam& param = {}) {
  return RunGenerator("TCTypeChecker", parts, param);
}

// Pointwise also compares the sizes, so a missing or extra curve fails as well as a wrong value.
auto Are(const std::vector<double>& values) { return Pointwise(DoubleNear(1e-6), values); }

TCoedgeParam WithLeadIn() {
  TCoedgeParam param;
  param.LeadIns.LeadInType = 1;
  return param;
}

/// The index of the first curve that passes the point.
int FirstCutAt(const TGeneratorRun& run, TPoint2D point) {
  // If no curve passes the point, the result is the number of curves; Curves.at() then throws
  // instead of reading past the end.
  const auto found = std::ranges::find_if(run.Curves, [&](const TCurvePtr& curve) { return curve->IsOn(point); });
  return static_cast<int>(found - run.Curves.begin());
}

/// The gap at the start and at the end of each curve.
std::vector<double> GapsOf(const TGeneratorRun& run) {
  // Curve i fills two places: gaps[2 * i] is its start and gaps[2 * i + 1] its end. The tests
  // below index by this layout.
  std::vector<double> gaps;
  for (const TCurvePtr& curve : run.Curves) {
    const TZorMiconList& joints = curve->GetMiconList();
    // A gap at the start is a joint at parameter 0, looked for only in the last place of the joint
    // list. Joints elsewhere on the curve count as no gap.
    gaps.push_back(!joints.empty() && joints.back().StartParam == 0 ? joints.back().Size : 0);
    // A gap at the end is a lead-out that stops short, stored as a negative offset, so the sign is
    // turned to give a length.
    gaps.push_back(-curve->GetLeadOut().OffsetPos);
  }
  return gaps;
}

// The using-declaration makes FGapNums public here, so that a test can read the count after a run.
struct TGapCounter : TCTypeChecker {
  using TCTypeChecker::FGapNums;
  using TCTypeChecker::TCTypeChecker;
};

TEST(CTypePath, LeavesEachEdgeToTheNextPartAndEndsOnTheSkeleton) {
  const TGeneratorRun run = RunCType(RectangleGrid(3, 1), WithLeadIn());
  // Each part is 100 by 50, with an outline of 300. The first two leave a shared side of 50 to the
  // next part and cut 250 each; the last is cut whole. That makes 800, or 3 * 300 less the two
  // shared sides.
  ASSERT_THAT(run.Lengths(), Are({250, 250, 300}));
  EXPECT_EQ(run.Verdict, 1);
  EXPECT_EQ(FirstCutAt(run, {100, 25}), 1);
  EXPECT_TRUE(run.Curves[2]->GetIsClosed());
  EXPECT_EQ(run.Curves[2]->GetPathStart(), (TPoint2D{300, 0}));
  // The second C starts at the end that is nearer to the end of the first.
  EXPECT_EQ(run.Curves[1]->GetPathStart().Y, run.Curves[0]->GetPathEnd().Y);
  for (const TCurvePtr& curve : run.Curves) EXPECT_EQ(curve->GetLeadIn().Kind, TLeadKind::Line);
  // The parts span Y from 0 to 50, so more than 25 from the middle height means that the lead-in
  // starts above or below the whole row.
  EXPECT_GT(std::abs(run.Curves[1]->GetLeadInStart().Y - 25), 25);

  TCoedgeParam midSide;
  midSide.LeadIns.LeadInPosType = 1;
  EXPECT_EQ(RunCType(RectangleGrid(3, 1), midSide).Curves.back()->GetPathStart(), (TPoint2D{300, 25}));
}

TEST(CTypePath, DefersEdgesOfAllLaterPartsOnRequest) {
  TCoedgeParam param;
  param.Cuts.FGapDis = 1;
  // The lambda holds param by reference, so each call runs with the settings of that moment. (50,
  // 50) is the middle of the edge between the first part and the one above it; index 0 means that
  // the first cut takes it.
  const auto cutsTopWithFirstPart = [&] { return FirstCutAt(RunCType(RectangleGrid(2, 2), param), {50, 50}) == 0; };
  EXPECT_TRUE(cutsTopWithFirstPart());
  param.Cuts.FAllAfterForC = true;
  EXPECT_FALSE(cutsTopWithFirstPart());
}

TEST(CTypePath, EndsAnEnclosedPartOnAnEdgeThatNoEarlierPartLeftIt) {
  // The second part gets its bottom from the first, and shares its other sides with the arch that comes last.
  TZorShapeList parts = RectangleParts({{{0, -20}, {100, 0}}, {{20, 0}, {80, 30}}, {{200, 0}, {220, 20}}});
  parts.push_back(Part(Outline(Polygon({{0, 0}, {20, 0}, {20, 30}, {80, 30}, {80, 0}, {100, 0}, {100, 50}, {0, 50}}))));
  const auto cutOfSecondPart = [&](int leadInPosType) {
    TCoedgeParam param;
    param.LeadIns.LeadInPosType = leadInPosType;
    const TGeneratorRun run = RunCType(parts, param);
    return run.Curves.at(FirstCutAt(run, {50, 30}))->GeometryFromCutStart();
  };
  // With position type 0 the last segment shows which side the cut ends on. Its middle must lie
  // above Y = 0, where the bottom shared with the first part runs, and type 1 must start at that
  // same middle.
  const TPoint2D middleOfLastSide = cutOfSecondPart(0).Segments().back().PointByParam(0.5);
  EXPECT_GT(middleOfLastSide.Y, 0);
  EXPECT_EQ(cutOfSecondPart(1).StartPoint(), middleOfLastSide);
}

TEST(CTypePath, CutsAPinwheelOnceAndItsVoidWholeWithIsoFirst) {
  TCoedgeParam param = WithLeadIn();
  for (const bool isoFirst : {false, true}) {
    param.Cuts.FIsoFirst = isoFirst;
    const TGeneratorRun run = RunCType(Pinwheel(), param);
    EXPECT_NEAR(run.Total(), 640, 1e-6);
    EXPECT_EQ(run.Coverage().FirstFault(), "");
    EXPECT_EQ(run.Verdict, 1);
    // The far side of the void belongs to the third part.
    EXPECT_EQ(FirstCutAt(run, {50, 60}) < FirstCutAt(run, {100, 30}), isoFirst);
  }
}

TEST(CTypePath, LeadsIntoAVoidFromInsideIt) {
  TCoedgeParam param = WithLeadIn();
  param.Cuts.FIsoFirst = true;
  param.Cuts.FGapDis = 1;
  // The void's side is all that the first part cuts at that corner, so the void is pierced on its own.
  param.Cuts.FAllAfterForC = true;
  const TGeneratorRun run = RunCType(OctagonGrid(2, 2), param);
  // (55, 55) is the middle of one slanting side of the void between the four octagons, so this
  // finds the first cut along the void.
  const TZorCurve& cut = *run.Curves.at(FirstCutAt(run, {55, 55}));
  ASSERT_TRUE(cut.GetIsClosed());
  // The closed void cut gets no gap at its end, although FGapDis is 1.
  EXPECT_EQ(cut.GetLeadOut().OffsetPos, 0);
  EXPECT_EQ(cut.GetLeadIn().Kind, TLeadKind::Line);
  EXPECT_NE(cut.RelationWithPoint(cut.GetLeadInStart()), TPointRelation::Outside);
}

TEST(CTypePath, CutsAnOutlineThatIsOnlyCrossedOnceWithIsoFirst) {
  TCoedgeParam param;
  param.Cuts.FIsoFirst = true;
  TCTypeChecker generator(param);
  // The third part overlaps the first by a strip of 20 by 2. Its outline crosses the other at (0,
  // 48) and (20, 50) but shares no edge with it.
  const TZorShapeList parts = RectangleParts({{{0, 0}, {50, 50}}, {{50, 0}, {100, 50}}, {{-10, 48}, {20, 90}}});
  EXPECT_EQ(RunGenerator(generator, parts).Coverage().FirstFault(), "");
}

TEST(CTypePath, StartsOnAVoidWithoutAGapButEndsOnItWithOne) {
  TCoedgeParam param;
  param.Cuts.FIsoFirst = true;
  param.Cuts.FGapDis = 1;
  const TGeneratorRun run = RunCType(OctagonGrid(2, 2), param);
  const TCurvePtr voidCut = Polygon({{50, 40}, {60, 50}, {50, 60}, {40, 50}});
  const std::vector<double> gaps = GapsOf(run);
  std::vector<double> atStarts;
  std::vector<double> atEnds;
  for (int i = 0; i < CountOf(run.Curves); ++i) {
    const TZorCurve& cut = *run.Curves[i];
    // Closed cuts and the cut along the void's own side are passed over; what remains are open
    // cuts that merely touch the void with an end.
    if (cut.GetIsClosed() || cut.IsOn({55, 55})) continue;
    if (voidCut->IsOn(cut.GetPathStart())) atStarts.push_back(gaps[2 * i]);
    if (voidCut->IsOn(cut.GetPathEnd())) atEnds.push_back(gaps[2 * i + 1]);
  }
  // Each alone would pass on an empty list, so Contains makes sure that such a cut was found at
  // all.
  EXPECT_THAT(atStarts, testing::AllOf(testing::Contains(0), testing::Each(0)));
  EXPECT_THAT(atEnds, testing::AllOf(testing::Contains(1), testing::Each(1)));
}

TEST(CTypePath, GapsAreJointsAtTheStartAndLeadOutsAtTheEnd) {
  TCoedgeParam param;
  param.Cuts.FGapDis = 0.5;
  TGapCounter counter(param);
  const TGeneratorRun run = RunGenerator(counter, RectangleGrid(3, 1));
  EXPECT_THAT(GapsOf(run), Are({0.5, 0.5, 0.5, 0.5, 0, 0.5}));
  // The lengths are the same as without gaps: a gap is recorded on the curve and does not shorten
  // its geometry.
  EXPECT_THAT(run.Lengths(), Are({250, 250, 300}));
  // Five of the six values above are nonzero, yet the count is 4, which matches the two ends of
  // each of the two open cuts.
  EXPECT_EQ(counter.FGapNums, 4);

  // A distance this small gives no gap at either end of any cut.
  param.Cuts.FGapDis = 0.0009;
  EXPECT_THAT(GapsOf(RunCType(RectangleGrid(3, 1), param)), testing::Each(0));
}

TEST(CTypePath, GivesAJunctionOnlyOneGapOnRequest) {
  TCoedgeParam param;
  param.Cuts.FGapDis = 0.5;
  const auto gapsAt = [&](TPoint2D junction) {
    const TGeneratorRun run = RunCType(RectangleGrid(2, 2), param);
    const std::vector<double> gaps = GapsOf(run);
    int count = 0;
    for (int i = 0; i < CountOf(run.Curves); ++i) {
      // Each comparison adds 0 or 1, so a curve that both starts and ends at the junction with
      // gaps counts twice. (100, 50) is the corner where all four parts meet.
      count += run.Curves[i]->GetPathStart() == junction && gaps[2 * i] > 0;
      count += run.Curves[i]->GetPathEnd() == junction && gaps[2 * i + 1] > 0;
    }
    return count;
  };
  EXPECT_GT(gapsAt({100, 50}), 1);
  param.Cuts.FOneGap = true;
  EXPECT_EQ(gapsAt({100, 50}), 1);
}

TEST(CTypePath, StartsOnACommonEdgeWithoutALeadInWhenThereAreGaps) {
  // The first part's path starts and ends on its edges with the last two. At (50, 50) only a slanting lead-in comes
  // out of the scrap; one at right angles would run along a neighbour's edge.
  const TZorShapeList parts =
      RectangleParts({{{0, 0}, {50, 50}}, {{50, 0}, {100, 50}}, {{0, 50}, {50, 100}}, {{0, -50}, {50, 0}}});
  TCoedgeParam param = WithLeadIn();
  param.LeadIns.LeadInAngle = 45;
  // The two distances bracket the limit: at 0.01 the first cut still has its lead-in, at 0.02 it
  // has none.
  param.Cuts.FGapDis = 0.01;
  EXPECT_EQ(RunCType(parts, param).Curves[0]->GetLeadIn().Kind, TLeadKind::Line);
  param.Cuts.FGapDis = 0.02;
  EXPECT_EQ(RunCType(parts, param).Curves[0]->GetLeadIn().Kind, TLeadKind::None);
}

TEST(CTypePath, PiercesAwayFromTheEndOfAnOpenPiece) {
  TCoedgeParam param = WithLeadIn();
  param.Cuts.FGapDis = 0.5;
  // The open cut of 250 is split at the pierce point. An avoidance of 10 gives pieces of 10 and
  // 240; one of 200 is held to half the length, giving 125 and 125.
  for (const auto& [avoidance, back] : {std::pair{10.0, 10.0}, {200.0, 125.0}}) {
    param.LeadIns.IsAvoidStartPtLength = avoidance;
    const TGeneratorRun run = RunCType(RectangleGrid(2, 1), param);
    ASSERT_THAT(run.Lengths(), Are({back, 250 - back, 300}));
    EXPECT_THAT(GapsOf(run), Are({0, 0.5, 0, 0.5, 0, 0.5}));
    // Both pieces run from the same point in opposite directions. The first brings the lead-in
    // from outside the group, and the second starts in the slot already pierced, so it has no
    // lead-in and is marked as a fast pierce.
    EXPECT_EQ(run.Curves[0]->GetPathStart(), run.Curves[1]->GetPathStart());
    EXPECT_FALSE((TRect2D{{0, 0}, {200, 50}}.Contains(run.Curves[0]->GetLeadInStart())));
    EXPECT_EQ(run.Curves[1]->GetLeadIn().Kind, TLeadKind::None);
    EXPECT_TRUE(run.Curves[1]->GetFastPierce());
  }
}

TEST(CTypePath, CopesWithPiecesThatAreShorterThanTheirGaps) {
  TCoedgeParam param;
  // The gap is as long as the whole outline of a 100 by 50 plate; coverage must still show no
  // fault.
  param.Cuts.FGapDis = 300;
  for (const bool isoFirst : {false, true}) {
    param.Cuts.FIsoFirst = isoFirst;
    EXPECT_EQ(RunCType(Pinwheel(), param).Coverage().FirstFault(), "");
  }
}

TEST(CTypePath, CutsRandomLayoutsOnce) {
  for (int seed = 0; seed < 24; ++seed) {
    TCoedgeParam param;
    // The remainders by 5 and by 7 switch the two options independently, so all four combinations
    // occur: seed 0 has neither, 2 only the first, 4 both and 5 only the second.
    param.Cuts.FIsoFirst = seed % 5 > 1;
    param.Cuts.FAllAfterForC = seed % 7 > 3;
    const TGeneratorRun run = RunCType(RandomLayout(seed), param);
    EXPECT_TRUE(run.IsOk()) << seed;
    EXPECT_EQ(run.Coverage().FirstFault(), "") << seed;
    EXPECT_NE(run.Verdict, kRouteBadFastPierce) << seed;
  }
}

}  // namespace
}  // namespace dravik::commonline
