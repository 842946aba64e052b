/*
 * Checks what the generator records about a layout and the cuts it makes from it: edges common to
 * two outlines, the free pieces between them, and the points where outlines cross. Parts are added
 * first, FindIsoParts then fills the lists and dictionaries, and a test either reads those or
 * calls Run for the finished cuts. Edges given by hand through AddLineResult must be in before
 * FindIsoParts, which closes the list. MakeCommonSegment is also called alone, to follow joints
 * from the sides to the edge.
 */
#include "host/kernel/ZorPoint.h"
#include "tests/CAD/Dravik/commonline/generator/PlainGenerator.h"

namespace dravik::commonline {
namespace {

using namespace test;
using testing::IsEmpty;
using testing::SizeIs;

TEST(CommonEdges, AreListedUnderBothOutlinesAndBothEnds) {
  TPlainGenerator generator;
  generator.AddRectangle({0, 0}, {100, 50})->SetChannelPort(3);
  generator.AddRectangle({100, 0}, {200, 50});
  generator.FindIsoParts();

  ASSERT_THAT(generator.FCommonSegs, LengthsAre({50}));
  EXPECT_EQ(generator.FCommonSegs[0]->GetChannelPort(), 3);
  EXPECT_TRUE(generator.FCommonSegs[0]->GetIsFill());
  EXPECT_FALSE(generator.FHaveArc);
  for (const TCurvePtr& outline : generator.Outlines) {
    EXPECT_EQ(generator.FCoedgeListDic.at(outline), generator.FCommonSegs);
  }
  // Points are keyed in hundredths, so (100, 0) becomes (10000, 0).
  EXPECT_EQ(generator.FPointCurveDic.at({10000, 0}), generator.Outlines);
  EXPECT_EQ(generator.FPointCurveDic.at({10000, 5000}), generator.Outlines);
  const TCurvePtr& first = generator.Outlines[0];
  // A common edge and a free piece both end here, and the common edge is answered, even 0.01 off.
  // (50, 0) lies on a free piece, (50, 1) on neither.
  EXPECT_EQ(generator.CalcLastCoEdgeCurve({100.01, 0}, first), generator.FCommonSegs[0]);
  EXPECT_EQ(generator.CalcLastCoEdgeCurve({50, 0}, first), generator.FIslListDic.at(first)[0]);
  EXPECT_EQ(generator.CalcLastCoEdgeCurve({50, 1}, first), nullptr);
  EXPECT_THROW(generator.AddLineResult(TCoedgeLineResult{}), EAssertionFailed);
}

TEST(CommonEdges, KnowTheWholeSidesThatCarryThem) {
  const TLine2D edge{{100, 10}, {100, 20}};
  const TCoedgeLineResult result{{AsPolyBezier(*Rectangle(100, 50)), Circle({120, 15}, 20)}, edge, edge};
  // The edge is only 10 of a side of 50. The rectangle's whole side is found even in cubics; the
  // circle merely touches the line and has none.
  const auto [sideA, sideB] = result.TryGetWholeLine();
  EXPECT_EQ(sideA, (TLine2D{{100, 0}, {100, 50}}));
  EXPECT_EQ(sideB, std::nullopt);
  EXPECT_EQ(result.CalcCoedgeLen(), 10);
}

TEST(CommonEdges, TakeTheJointsOfBothSides) {
  const TCurvePtr left = Rectangle(100, 50);
  // Parameters count sides from the first corner: 1.5 is the middle of the side from (100, 0) to
  // (100, 50), while 0.5 below lies on the bottom side and so does not reach the edge.
  left->AddMicroConnect(1.5, 1);
  left->AddMicroConnect(0.5, 1);
  left->AddMicroConnect(1.2, 0, TZorMicroConnect::kStopPoint);
  left->AddMicroConnect(1.8, 0, TZorMicroConnect::kStopPoint, std::nullopt, "{}");
  // A hair beside the edge, and running against it from the corner on.
  const TCurvePtr right = Rectangle({100.002, 0}, {200, 50});
  // Parameter 3 is the corner (100.002, 50), from which the outline runs down. The joint covers 50
  // to 48, so on the edge, which runs up, it starts at 48.
  right->AddMicroConnect(3, 2);
  const TLine2D edge{{100, 0}, {100, 50}};

  const TZorMiconList joints = MakeCommonSegment(TCoedgeLineResult{{left, right}, edge, edge})->GetMiconList();
  ASSERT_THAT(joints, SizeIs(3));
  EXPECT_NEAR(joints[0].StartParam, 0.5, 1e-9);
  EXPECT_TRUE(joints[1].IsStopPoint());
  EXPECT_NEAR(joints[2].StartParam, 48.0 / 50, 1e-9);
  EXPECT_EQ(joints[2].Size, 2);
}

TEST(CommonEdges, SpareExactlyTheStretchOfEachJoint) {
  const struct {
    const char* Name;
    bool IsOnSideB;
    TPoint2D Start;
    // Each joint is 0.8 long, and only what falls on the edge may be spared. From (99.97, 0) it
    // spends 0.03 before the corner and 0.77 after it. The right part runs down the edge, so a
    // joint from y 20 ends at 19.2, which is its start as seen along the edge.
    double From, Size;
  } cases[] = {
      {"runs in from a free piece", false, {99.97, 0}, 0, 0.77},
      {"runs out into a free piece", false, {100, 49.7}, 49.7, 0.3},
      {"runs against the edge", true, {100, 20}, 19.2, 0.8},
      {"runs in against the edge", true, {100.3, 50}, 49.5, 0.5},
      {"runs out against the edge", true, {100, 0.3}, 0, 0.3},
  };
  const TLine2D edge{{100, 0}, {100, 50}};
  for (const auto& [name, isOnSideB, start, from, size] : cases) {
    SCOPED_TRACE(name);
    const TCurvePtr left = Rectangle(100, 50);
    const TCurvePtr right = Rectangle({100, 0}, {200, 50});
    TZorCurve& side = isOnSideB ? *right : *left;
    side.AddMicroConnect(side.ParamAtPoint(start), 0.8);
    const TZorMiconList joints = MakeCommonSegment(TCoedgeLineResult{{left, right}, edge, edge})->GetMiconList();
    ASSERT_THAT(joints, SizeIs(1));
    EXPECT_NEAR(joints[0].StartParam * edge.Length(), from, 1e-6);
    EXPECT_NEAR(joints[0].Size, size, 1e-6);
  }
}

TEST(Splitting, LeavesWhatLiesOnNoCommonEdge) {
  struct TCase {
    const char* Name;
    TCurvePtr Outline;
    std::vector<TLine2D> Edges;
    // Taking 50 off a closed outline of 300 leaves one piece of 250, even where the outline starts
    // amid it; the open one falls into 100 and 70. An edge of 0.0009 is ignored and leaves 300,
    // and a gap of 0.005 between two edges yields no piece.
    std::vector<double> Pieces;
  };
  const TLine2D right{{100, 0}, {100, 50}};
  const TLine2D left{{0, 0}, {0, 50}};
  const TCase cases[] = {
      {"joined across the seam", Rectangle(100, 50), {right}, {250}},
      {"likewise in cubics", AsPolyBezier(*Rectangle(100, 50)), {right}, {250}},
      {"edge ends on the seam", Rectangle(100, 50), {left}, {250}},
      {"edge runs over the seam", Polygon({{100, 20}, {100, 50}, {0, 50}, {0, 0}, {100, 0}}), {right}, {250}},
      {"closed only by its ends",
       Polyline({{100, 20}, {100, 50}, {0, 50}, {0, 0}, {100, 0}, {100, 20}}),
       {right},
       {250}},
      {"open", Polyline({{0, 0}, {100, 0}, {100, 50}, {30, 50}}), {right}, {100, 70}},
      {"two edges", Rectangle(100, 50), {left, right}, {100, 100}},
      {"edge too short", Rectangle(100, 50), {{{100, 10}, {100, 10.0009}}}, {300}},
      {"piece too short", Rectangle(100, 50), {{{100, 0}, {100, 20}}, {{100, 20.005}, {100, 50}}}, {250}},
      {"nothing left", Line({100, 0}, {100, 50}), {right}, {}},
  };
  for (const TCase& each : cases) {
    SCOPED_TRACE(each.Name);
    each.Outline->SetLeadIn({.Kind = TLeadKind::Line, .Length = 3});
    TPlainGenerator generator;
    const TCurvePtr outline = generator.AddPart(each.Outline);
    // Lies far away and only serves as the second side that a common edge needs.
    generator.AddRectangle({500, 0}, {600, 50});
    for (const TLine2D& edge : each.Edges)
      generator.AddLineResult(TCoedgeLineResult{generator.Sides(0, 1), edge, edge});
    generator.FindIsoParts();

    // An outline used up by its edges has no entry at all, so a reader must not take one for
    // granted.
    EXPECT_EQ(generator.FIslListDic.contains(outline), !each.Pieces.empty());
    EXPECT_THAT(ListOf(generator.FIslListDic, outline), LengthsAre(each.Pieces));
    for (const TCurvePtr& piece : ListOf(generator.FIslListDic, outline)) {
      // The lead-in set on the outline must not be repeated on its pieces.
      EXPECT_EQ(piece->GetLeadIn().Kind, TLeadKind::None);
      EXPECT_EQ(piece->GetKind(), kOutlineKind);
      EXPECT_TRUE(Holds(generator.FIsoSegs, piece));
    }
  }
}

TEST(Splitting, FollowsTheToolPathAndKeepsJoints) {
  TPlainGenerator generator;
  const TCurvePtr first = generator.AddRectangle({0, 0}, {100, 50});
  generator.AddRectangle({102, 0}, {202, 50});
  first->AddMicroConnect(0.5, 1);
  first->AddMicroConnect(2.5, 1);
  for (const TCurvePtr& outline : generator.Outlines) {
    outline->SetCompensation({.Size = 1, .Style = TCompensationStyle::TowardScrap});
  }
  const TCurveList cuts = generator.Run();
  // Widened by 1, both tool paths run along x 101, though the parts lie 2 apart. The first
  // measures 2 * (102 + 52) = 308, the second the same less the shared 52.
  EXPECT_THAT(cuts, LengthsAre({308, 256}));
  EXPECT_THAT(cuts[0]->GetMiconList(), SizeIs(2));
  // The cut already is the tool path; a compensation left on it would shift it a second time.
  EXPECT_EQ(cuts[0]->CompensationPath(), nullptr);
}

TEST(Splitting, CutsTheFreePiecesOfAContourCutAsDrawnAsDrawn) {
  // Each contour's kerf gives it no tool path: the lobes' path would part at their neck, the strip's vanish.
  const TCurvePtr lobes = TwoLobes();
  const std::pair<TCurvePtr, std::vector<TPolylinePtr>> cases[] = {
      {lobes, {Rectangle({0, 20}, {20, 40}), Rectangle({60, 20}, {80, 40})}},
      {Rectangle({0, 50}, {100, 50.3}), {Rectangle(100, 50)}},
  };
  for (const auto& [contour, neighbours] : cases) {
    SCOPED_TRACE(contour->GetBoundBox().Min.ToString());
    TPlainGenerator generator;
    for (const TPolylinePtr& neighbour : neighbours) generator.AddPart(neighbour);
    // Last, so that its neighbours take the common edges and it is cut in pieces.
    generator.AddPart(CloneOf(contour))->SetCompensation({.Size = 0.2, .Style = TCompensationStyle::Inward});
    // Ensures that the case has a fault, or the test would pass without trying one. The strip is
    // 0.3 high and would lose 0.2 on each side.
    ASSERT_NE(generator.Outlines.back()->ToolPathFault(), TToolPathFault::None);
    std::vector<TLABPolyline> sources;
    for (const TCurvePtr& outline : generator.Outlines) sources.push_back(outline->ToolPath().Geometry());

    const TCurveList cuts = generator.Run();
    std::vector<TLABPolyline> paths;
    for (const TCurvePtr& cut : cuts) {
      EXPECT_FALSE(cut->CompensationPath());
      paths.push_back(cut->ToolPath().Geometry());
    }
    EXPECT_EQ(MeasureCoverage(sources, paths).FirstFault(), "");
  }
}

TEST(Splitting, CutsAnArcEdgeOnce) {
  TPlainGenerator generator;
  generator.AddPart(Circle({0, 0}, 10));
  // The bulge of -1 makes the last side a half circle run clockwise, along the right half of the
  // first part. The other sides add 30 + 20 + 30 to the circle's length.
  generator.AddPart(std::make_shared<TZorLwPolyline>(
      std::vector<TZorPolyPoint>{{{0, -10}}, {{30, -10}}, {{30, 10}}, {{0, 10}, -1}}, true));
  const TArc2D arc{{0, 0}, 10, -kHalfPi, kPi};
  generator.AddLineResult(TCoedgeArcResult{generator.Sides(0, 1), arc, arc});
  const TCurveList cuts = generator.Run();
  EXPECT_TRUE(generator.FHaveArc);
  EXPECT_NEAR(TotalLength(cuts), 20 * kPi + 80, 1e-6);
  EXPECT_EQ(MeasureCoverage(generator.Outlines, cuts).FirstFault(), "");
}

TEST(Crossings, SplitWholeOutlinesAndFreePieces) {
  TPlainGenerator generator;
  AddPair(generator);
  const TCurvePtr crossing = generator.AddRectangle({150, 49}, {170, 70});
  generator.FindIsoParts();

  // From (100, 0) it is 100 + 50 + 30 to the crossing at x 170, then 20 to the one at 150 and 50
  // to the common edge.
  EXPECT_THAT(generator.FIslListDic.at(generator.Outlines[1]), LengthsAre({180, 20, 50}));
  // An outline without common edges is also parted at its start: the 21 and the 1 meet there and
  // stay two pieces.
  EXPECT_THAT(generator.FIslListDic.at(crossing), LengthsAre({21, 60, 1}));
  EXPECT_NEAR(TotalLength(generator.FIsoSegs), 250 + 250 + 82, 1e-9);
  EXPECT_THAT(generator.FIslCrossCurves.at({15000, 5000}), testing::ElementsAre(generator.Outlines[1], crossing));
}

TEST(Crossings, AreThoseOfTheToolPaths) {
  TPlainGenerator generator;
  const TCurvePtr first = generator.AddRectangle({0, 0}, {100, 50});
  first->SetCompensation({.Size = 0.5, .Corner = 1, .Style = TCompensationStyle::TowardScrap});
  generator.AddRectangle({40, 49}, {60, 70});
  generator.FindIsoParts();

  const TCurveList& pieces = generator.FIslListDic.at(first);
  ASSERT_THAT(pieces, SizeIs(3));
  // The crossing lies at y 50.5 on the widened path, not at 50 as drawn.
  EXPECT_THAT(pieces[1]->GetStartPoint(), IsAt(60, 50.5));
  EXPECT_THAT(pieces[1]->GetEndPoint(), IsAt(40, 50.5));
}

TEST(Crossings, CloseOnesCountAsOne) {
  TPlainGenerator generator;
  const TCurvePtr first = generator.AddRectangle({0, 0}, {100, 50});
  generator.AddRectangle({40, 49}, {42.9, 70});
  generator.FindIsoParts();
  // The sides cross at x 40 and 42.9, near enough to count as one point, so the outline falls into
  // two pieces instead of three.
  EXPECT_THAT(generator.FIslCrossCurves, SizeIs(1));
  EXPECT_THAT(generator.FIslListDic.at(first), SizeIs(2));
}

TEST(Crossings, LeadNoOverCutOntoAnOutlineThatIsNotCut) {
  TPlainGenerator generator({.Cuts = {.FOverCutLength = 2}});
  generator.AddRectangle({0, 0}, {100, 50});
  generator.AddRectangle({40, 45}, {60, 70})->SetChannelPort(kUncutPort);
  EXPECT_THAT(generator.Run(), LengthsAre({300, 90}));
}

TEST(Crossings, PassOverWhatIsNoLiveOutline) {
  TPlainGenerator generator({.Cuts = {.FIsoFirst = true, .FAllAfterForC = true}});
  const auto point = std::make_shared<TZorPoint>(TPoint2D{5, 5});
  point->SetKind(kOutlineKind);
  generator.AddRectangle({0, 0}, {100, 50}, {point});
  generator.AddSrcShape(Outline(Rectangle({90, 10}, {120, 20})));
  generator.AddRectangle({40, 40}, {60, 70})->Remove();

  const TZorShapeList shapes = generator.GeneratePath()->GetShapes().All();
  EXPECT_THAT(generator.FIsoSegs, IsEmpty());
  // The point and the whole rectangle remain; the outline outside a part and the removed part give
  // nothing.
  EXPECT_THAT(shapes, SizeIs(2));
  EXPECT_THAT(OfClass<TZorCurve>(shapes), LengthsAre({300}));
}

}  // namespace
}  // namespace dravik::commonline
