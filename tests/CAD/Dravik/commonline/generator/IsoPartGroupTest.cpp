/*
 * Checks how closed loops of scrap between parts are found, when such a loop may be cut before the
 * parts around it, and how its sides become one cut. Most tests fill a generator with AddFrame,
 * four parts round a square window of 40 by 40, then call FindIsoParts, which fills the loop
 * tables that the later queries read. Part indices follow the order of adding, so the frame holds
 * 0 to 3 and whatever is added next gets 4. Tables such as FHaveCuted and FNoOneCutIsoList are
 * indexed by loop, and the frame's window is loop 0.
 */
#include "tests/CAD/Dravik/commonline/generator/PlainGenerator.h"

namespace dravik::commonline {
namespace {

using namespace test;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TCoedgeParam IsoFirst(bool deepEdit = false) {
  return {.Cuts = {.FIsoFirst = true}, .AlgParams = {.FDeepEdit = deepEdit}};
}

/// The side of the frame's window that belongs to that part.
TCurvePtr WindowSide(const TPlainGenerator& generator, int partIdx) {
  // Needs FindIsoParts to have run and the part to have a side on loop 0: the result of the search
  // is dereferenced unchecked. The pointer is the generator's own curve, so moving or turning it
  // changes the loop.
  return std::ranges::find(generator.FIsoPart.at(0), partIdx, &TTaggedCurve::second)->first;
}

int FreePieceCount(const TPlainGenerator& generator) {
  int count = 0;
  for (const auto& [outline, pieces] : generator.FIslListDic) count += CountOf(pieces);
  return count;
}

// The parameter is the deep edit flag, so each of these tests runs once per loop search and both
// must agree.
class BothSearches : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(IsoParts, BothSearches, testing::Bool());

TEST_P(BothSearches, TakeNoOuterLoopForScrap) {
  TPlainGenerator generator(IsoFirst(GetParam()));
  AddPair(generator);
  generator.FindIsoParts();
  EXPECT_THAT(generator.FIsoPart, IsEmpty());
  // Each part of the pair has a perimeter of 300 and shares a side of 50, which leaves 250 on the
  // outside.
  EXPECT_THAT(generator.FOuter.value(), LengthsAre({250, 250}));
}

TEST_P(BothSearches, FindTheWindowOfAFrame) {
  TPlainGenerator generator(IsoFirst(GetParam()));
  AddFrame(generator, {500, -300});
  generator.AddSrcShape(Line({0, 0}, {1, 1}));
  generator.FindIsoParts();
  ASSERT_THAT(generator.FIsoPart, SizeIs(1));
  EXPECT_THAT(CurvesOf(generator.FIsoPart[0]), LengthsAre({40, 40, 40, 40}));
  // The highest part index on each loop; the stray line, index 4, does not count.
  EXPECT_THAT(generator.FLoop_MaxIdxDic, ElementsAre(3));
  EXPECT_NEAR(TotalLength(generator.FOuter.value()), 320, 1e-9);
}

TEST_P(BothSearches, LetTheWindowBeCutFirstAndOnce) {
  TPlainGenerator generator(IsoFirst(GetParam()));
  AddFrame(generator);
  const TCurveList cuts = generator.Run();
  // 320 outside, 160 round the window and four shared edges of 20. A shared edge or window side
  // cut twice would raise the sum.
  EXPECT_NEAR(TotalLength(cuts), 560, 1e-9);
  EXPECT_EQ(MeasureCoverage(generator.Outlines, cuts).FirstFault(), "");
  EXPECT_EQ(MeasureCoverage({Rectangle({20, 20}, {60, 60})}, {cuts[0]}).Never.Length, 0);
}

TEST(IsoParts, DeepEditTreatsEachConnectedSetApart) {
  TPlainGenerator generator(IsoFirst(true));
  AddFrame(generator);
  AddFrame(generator, {200, 0});
  generator.FindIsoParts();
  // The second frame holds parts 4 to 7, so its loop ends with 7.
  EXPECT_THAT(generator.FLoop_MaxIdxDic, ElementsAre(3, 7));
}

TEST(IsoRules, ScrapWithALaterPartInItWaitsInDeepEdit) {
  for (const bool deepEdit : {false, true}) {
    TPlainGenerator generator(IsoFirst(deepEdit));
    AddFrame(generator);
    generator.AddRectangle({30, 30}, {50, 50});
    generator.FindIsoParts();
    EXPECT_THAT(generator.CalcIsoPartContainPart(0), ElementsAre(4));
    EXPECT_EQ(generator.IsIsoPartCanFirst(0, generator.Outlines[0]), !deepEdit);
    // Even when the part inside becomes the current one, the earlier refusal stands, because it is
    // recorded per loop.
    generator.FCurShapeIdx = 4;
    EXPECT_EQ(generator.IsIsoPartCanFirst(0, generator.Outlines[0]), !deepEdit) << "a refusal is final";
  }
}

TEST(IsoRules, ScrapWaitsWhenLaterPartsWouldComeFreeUnfinished) {
  struct TCase {
    const char* Name;
    std::vector<TRect2D> Inside;
    bool WithHole;
    bool CanFirst;
  };
  // They stand in the window, on the first part.
  const TRect2D one{{30, 20}, {40, 30}};
  const TRect2D two{{40, 20}, {50, 30}};
  // A hole turns the answer round in both layouts: for the single part from true to false, for the
  // two that share an edge from false to true.
  const TCase cases[] = {{"a plain part", {one}, false, true},
                         {"a part with a hole", {one}, true, false},
                         {"two plain parts that share an edge", {one, two}, false, false},
                         {"a part with a hole that hangs on a later one", {one, two}, true, true}};
  for (const TCase& each : cases) {
    TPlainGenerator generator(IsoFirst());
    AddFrame(generator);
    for (const TRect2D& box : each.Inside) {
      const bool hasHole = each.WithHole && box == one;
      generator.AddRectangle(box.Min, box.Max, hasHole ? TZorShapeList{Circle(box.CenterPoint(), 2)} : TZorShapeList{});
    }
    generator.FindIsoParts();
    ASSERT_THAT(generator.FIsoPart, SizeIs(1)) << each.Name;
    EXPECT_EQ(generator.IsIsoPartCanFirst(0, generator.Outlines[0]), each.CanFirst) << each.Name;
    EXPECT_EQ(generator.FNoOneCutIsoList[0], !each.CanFirst) << each.Name;
  }
}

TEST(IsoRules, APartWithoutOutlinesHasNoSay) {
  TPlainGenerator generator;
  AddFrame(generator);
  generator.FindIsoParts();
  EXPECT_TRUE(generator.IsIsoPartCanFirst(0, generator.Outlines[0]));
}

TEST(IsoRules, KnowTheLastAndTheNextPart) {
  TPlainGenerator generator(IsoFirst());
  AddFrame(generator);
  generator.AddSrcShape(Line({0, 0}, {1, 1}));
  generator.FindIsoParts();
  const TCurvePtr withSecond = generator.FCommonSegs[0];
  const TCurvePtr withFourth = generator.FCommonSegs[1];

  EXPECT_FALSE(generator.IsOnNextshape(withSecond));
  generator.FNextPiece = generator.FSrcShapes[1];
  EXPECT_TRUE(generator.IsOnNextshape(withSecond));
  EXPECT_FALSE(generator.IsOnNextshape(withFourth));
  // With this option a later part need not be the next piece: the edge shared with the fourth part
  // now counts too. Once part 3 is current, no later part is left on that edge.
  generator.FParam.Cuts.FAllAfterForC = true;
  EXPECT_TRUE(generator.IsOnNextshape(withFourth));
  EXPECT_FALSE(generator.IsLastEdgeOnIso(WindowSide(generator, 0)));

  generator.FCurShapeIdx = 3;
  generator.FNextPiece = generator.FSrcShapes[4];
  EXPECT_FALSE(generator.IsOnNextshape(withFourth));
  // Part 3 is the highest index on the loop, so its turn is the last chance to cut the window. The
  // edge shared with the fourth part is no window side and stays false.
  EXPECT_TRUE(generator.IsLastEdgeOnIso(WindowSide(generator, 0)));
  EXPECT_FALSE(generator.IsLastEdgeOnIso(withFourth));
}

TEST(IsoParts, InnerPointAvoidsHolesAndFallsBackOnThinParts) {
  TPlainGenerator generator;
  EXPECT_THAT(generator.GetShapeInnerPoint(Part(Outline(Rectangle(100, 50)))), IsAt(11.5, 25));
  const TCurvePtr wedge = Outline(Polygon({{0, 0}, {100, 0}, {100, 10}}));
  // At x = 23 the wedge is 2.3 high and the point sits halfway up, at 1.15. The strip below is
  // only 2 high and yields its own lower corner instead.
  EXPECT_THAT(generator.GetShapeInnerPoint(Part(wedge)), IsAt(23, 1.15));
  EXPECT_THAT(generator.GetShapeInnerPoint(Part(Outline(Rectangle({7, 7}, {107, 9})))), IsAt(7, 7));
}

TEST(IsoCut, RunsAlongTheGivenSideFirstFromEitherEnd) {
  for (const double entryX : {60, 20}) {
    TPlainGenerator generator(IsoFirst());
    AddFrame(generator);
    generator.Outlines[2]->AddMicroConnect(0.25, 1);
    generator.FindIsoParts();
    std::vector<TPoint2D> points;
    // Goes in as the entry point and comes back as the other end of the given side: 60 becomes 20,
    // and 20 becomes 60.
    TPoint2D position{entryX, 20};
    const TCurvePtr cut = generator.AddIso(WindowSide(generator, 0), points, position);

    EXPECT_TRUE(cut->GetIsClosed());
    EXPECT_FALSE(cut->GetIsFill());
    EXPECT_THAT(cut->GetPathStart(), IsAt(entryX, 20));
    // Halfway along the given side after 20 mm, which shows that this side is cut first whichever
    // end the cut enters from.
    EXPECT_THAT(cut->PointAtParam(cut->ParamAtLength(20, cut->PathStartParam())), IsAt(40, 20));
    EXPECT_THAT(position, IsAt(80 - entryX, 20));
    EXPECT_THAT(cut->GetMiconList(), SizeIs(1));
    EXPECT_THAT(points, SizeIs(6));
    // Three of the frame's eight free pieces have been taken off the lists.
    EXPECT_EQ(FreePieceCount(generator), 5);
    EXPECT_TRUE(generator.FHaveCuted[0]);
  }
}

TEST(IsoCut, LosesNothingWhenASideDoesNotJoin) {
  TPlainGenerator generator(IsoFirst());
  AddFrame(generator);
  generator.FindIsoParts();
  // Moved by 1, this side no longer meets its neighbours. AddIso then hands back the given side
  // itself and leaves the points, the free pieces and the loop's mark untouched.
  WindowSide(generator, 2)->TranslateBy({0, 1});
  std::vector<TPoint2D> points;
  TPoint2D position;
  EXPECT_EQ(generator.AddIso(WindowSide(generator, 0), points, position), WindowSide(generator, 0));
  EXPECT_THAT(points, IsEmpty());
  EXPECT_EQ(FreePieceCount(generator), 8);
  EXPECT_FALSE(generator.FHaveCuted[0]);
}

TEST(IsoCut, WholeCurvesRoundScrapAreCutInOneStrokeOrElseOneByOne) {
  // The wider gap is small enough for the loop search and too wide for the joiner.
  for (const double gap : {0.0, 0.008}) {
    TPlainGenerator generator(IsoFirst());
    generator.AddPart(Polyline({{0, 0}, {20, -10}, {40, 0}}));
    generator.AddPart(Polyline({{40, 0}, {40, 30}}));
    // Shifted by 0.008 on both axes, the ends lie about 0.011 apart.
    generator.AddPart(Polyline({{40 + gap, 30 + gap}, {0, 30}}));
    generator.AddPart(Polyline({{gap, 30 + gap}, {0, 0}}));
    generator.AddPart(Polyline({{-50, -50}, {-50, -60}}));
    generator.AddPart(Polyline({{90, 90}, {90, 80}}));
    const TCurveList cuts = generator.Run();
    EXPECT_EQ(MeasureCoverage(generator.Outlines, cuts).FirstFault(), "") << gap;
    // One loop is found for either gap, but it is marked as cut only when its sides could be
    // joined.
    EXPECT_THAT(generator.FHaveCuted, ElementsAre(gap == 0));
    EXPECT_EQ(cuts[0]->GetIsClosed(), gap == 0);
    // The cuts must be curves of their own, never the outlines themselves.
    for (const TCurvePtr& cut : cuts) EXPECT_FALSE(Holds(generator.Outlines, cut));
  }
}

TEST(IsoCurves, AreChainedEndToStart) {
  TPlainGenerator generator(IsoFirst());
  AddFrame(generator);
  generator.FindIsoParts();
  // Set against the other sides, so that the chain has to turn curves to close. The sorted curves
  // are the loop's own objects, hence the comparison by pointer.
  WindowSide(generator, 0)->ReverseDir();
  const TSortedIsoCurves sorted = generator.FindSortedIsoCurves(WindowSide(generator, 0));
  ASSERT_THAT(sorted.Curves, SizeIs(4));
  EXPECT_TRUE(sorted.Mixed);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(sorted.Curves[i], WindowSide(generator, i));
    EXPECT_TRUE(sorted.Curves[i]->GetEndPoint().Equals(sorted.Curves[(i + 1) % 4]->GetStartPoint()));
  }
  EXPECT_EQ(FreePieceCount(generator), 5);
}

TEST(IsoCurves, AreFoundByPointAlsoWhenReplaced) {
  TPlainGenerator generator(IsoFirst());
  AddFrame(generator);
  generator.FindIsoParts();
  EXPECT_TRUE(generator.IsOnIso({40, 20}));
  EXPECT_FALSE(generator.IsOnIso({40, 20.002}));
  // A point 0.002 off the side is too far for IsOnIso but still near enough here, where the four
  // sides of the loop come back.
  EXPECT_THAT(generator.IsOnIsoWithFindCurves({40, 20.002}), SizeIs(4));

  const TCurvePtr detour = Polyline({{60, 20}, {40, 10}, {20, 20}});
  generator.ReplaceIsoCurve(WindowSide(generator, 0), detour);
  EXPECT_FALSE(generator.IsOnIso({40, 20}));
  EXPECT_THAT(generator.IsOnIsoWithFindCurves({40, 10}), testing::Contains(detour));
  // A loop that has been refused is no longer offered, though its curves are still there.
  generator.FNoOneCutIsoList[0] = true;
  EXPECT_THAT(generator.IsOnIsoWithFindCurves({40, 10}), IsEmpty());
}

TEST(IsoCurves, AreLocatedOnAPathWithTheSeamOnTheirOwnSide) {
  struct TCase {
    TCurvePtr Path;
    double From;
    double To;
  };
  // The side runs from (60,20) to (20,20).
  const TCase cases[] = {{Polygon({{0, 0}, {60, 0}, {60, 20}, {20, 20}, {0, 20}}), 2, 3},
                         {Polygon({{60, 20}, {20, 20}, {0, 20}, {0, 0}, {60, 0}}), 0, 1},
                         {Polygon({{20, 20}, {0, 20}, {0, 0}, {60, 0}, {60, 20}}), 4, 5}};
  for (const double overCut : {0, 2}) {
    TPlainGenerator generator({.Cuts = {.FOverCutLength = overCut, .FIsoFirst = true}});
    AddFrame(generator);
    generator.FindIsoParts();
    const TCurvePtr& outline = generator.Outlines[0];
    generator.CalcCoedgeCurveCanIsoFirst(outline, outline);
    for (const TCase& each : cases) {
      const TIsoParams found =
          generator.FindParamOfIso(*each.Path, {generator.FCommonSegs[0], WindowSide(generator, 0)});
      EXPECT_THAT(found.Params, ElementsAre(DoubleNear(each.From, 1e-9), DoubleNear(each.To, 1e-9)));
      EXPECT_THAT(found.Starts, ElementsAre(TIsoParams::kNone, DoubleNear(each.From, 1e-9)));
    }
  }
}

}  // namespace
}  // namespace dravik::commonline
