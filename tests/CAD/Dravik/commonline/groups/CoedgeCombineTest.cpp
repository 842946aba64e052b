/*
 * Checks how shapes lying side by side become cutting paths in which a shared side is cut in
 * common, for the path types Snake, OneStroke, SinglePart and CType. The first test looks at the
 * matching of sides alone; the others send shapes through the fixture's Path. They then compare
 * exact lengths and start points, or measure coverage against the drawn contours to find stretches
 * never cut, cut again or cut astray. Changes to FParam last until the end of a test, so the order
 * of settings and calls matters.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/commonline/groups/CoedgeCombine.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLine.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/runtime/Text.h"
#include "tests/CAD/Dravik/commonline/groups/Cells.h"
#include "tests/kit/CutCoverage.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::test {
namespace {

using namespace commonline;
using namespace commonline::groups;

using enum TCoedgePathType;
using TLengths = std::vector<double>;

class CoedgeCombine : public testing::Test {
 protected:
  /// The curves of all groups.
  TCurveList Path(TCoedgePathType type, const TZorShapeList& shapes) const {
    // A new combiner for each call keeps the results of one path type out of the next. It takes
    // FParam as it stands now, so a test has to change the settings before it calls Path.
    TCoedgeCombine combine(type);
    combine.FCoedgeParam = FParam;
    TCommonResults results;
    const bool isCombined = combine.TryCoedgeCombine(shapes, results);
    EXPECT_EQ(isCombined, !results.empty());
    TCurveList path;
    for (const TCommonResult& result : results) {
      for (const TCurvePtr& curve : result.Insert->GetLeafCurves()) path.push_back(curve);
    }
    return path;
  }

  /// Loads the sorters.
  TestDrawing FDrawing;
  TCoedgeParam FParam;
};

// Each neighbour is tried against the right side of the cell from (0, 0) to (100, 50). A gap of
// 0.999 matches and one of 1 does not. A shared stretch of 5, from y 45 to 50, is long enough,
// while 4.9 is not. Points along a straight side do not split it, but a notch does, into 50 - 30 =
// 20 and 10 - 0 = 10. For "off the box", the corner at x 90 widens the neighbour's box, so its
// side at x 100 finds no partner.
TEST_F(CoedgeCombine, MatchesOppositeStraightSidesOnTheBox) {
  const struct {
    const char* Name;
    TShapePtr Neighbour;
    TLengths Shared;
  } cases[] = {
      {"nearly too far", Cell(100.999), {50}},
      {"too far", Cell(101), {}},
      {"overlapping", Cell(99.5), {50}},
      {"just long enough", Cell(100, 45), {5}},
      {"too short", Cell(100, 45.1), {}},
      {"same side", Rectangle({50, 10}, {100, 40}), {}},
      {"collinear run", Polygon({{100, 0}, {200, 0}, {200, 50}, {100, 50}, {100, 46}, {100, 42}, {100, 0}}), {50}},
      {"notch", Polygon({{100, 0}, {200, 0}, {200, 50}, {100, 50}, {100, 30}, {105, 25}, {100, 10}}), {20, 10}},
      {"off the box", Polygon({{100, 0}, {200, 0}, {200, 60}, {90, 60}, {100, 55}}), {}},
      {"poly-Bezier", AsPolyBezier(*Cell(100, 20)), {30}},
      {"line", Line({100, 0}, {100, 50}), {}},
  };
  for (const auto& [name, neighbour, shared] : cases) {
    TSideLineList sides;
    sides.SearchSideLines({{.Curve = As<TZorCurve>(neighbour)}, {.Curve = Cell(0)}});
    TLengths found;
    for (const TMatchSideCouple& couple : sides.FindMatches(kCommonSideDistance - kDefaultEpsilon))
      found.push_back(RoundTo(couple.SideB.Stretch().Length(), -3));
    EXPECT_EQ(found, shared) << name;
  }
}

TEST_F(CoedgeCombine, MatchesToolPathsAndIgnoresAnUnknownPathType) {
  // Each tool path runs 2 outside its cell, so both meet at x 102 although the drawn sides are 4
  // apart. The common cut is 50 + 4 = 54 long, and the outline round both is 2 * (208 + 54) = 524.
  const TZorShapeList cells{Outline(Cell(0)), Outline(Cell(104))};
  for (const TCurvePtr& cell : OfClass<TZorCurve>(cells))
    cell->SetCompensation({.Size = 2, .Style = TCompensationStyle::Outward});
  const TCurveList path = Path(Snake, cells);
  ASSERT_EQ(Lengths(path), (TLengths{54, 524}));
  // The curves already follow the tool path; a compensation left on them would shift the cut a
  // second time.
  EXPECT_FALSE(path[1]->CompensationPath());
  EXPECT_TRUE(Path(static_cast<TCoedgePathType>(3), cells).empty());
}

TEST_F(CoedgeCombine, EveryPathTypeCutsTheFreePiecesOfAContourCutAsDrawnAsDrawn) {
  // A notch 0.3 wide into the middle cell's top is too narrow for a kerf of 0.2 outward: that cell has no tool path,
  // and its sides lie beside its neighbours' tool paths. Its bottom, a piece without the notch, has one by itself.
  const TZorShapeList parts{
      Outline(Polygon({{0, 0}, {100, 0}, {100, 50}, {50.15, 50}, {50.15, 40}, {49.85, 40}, {49.85, 50}, {0, 50}})),
      Outline(Cell(-100.4)), Outline(Cell(100.4))};
  TCurveList sources;
  for (const TCurvePtr& part : OfClass<TZorCurve>(parts)) {
    part->SetCompensation({.Size = 0.2, .Style = TCompensationStyle::Outward});
    sources.push_back(CloneOf(part->ToolPath()));
  }
  // Guards the set-up: if a kerf of 0.2 did fit the notch, the rest would no longer test a part
  // that is cut as drawn.
  ASSERT_NE(As<TZorCurve>(parts[0])->ToolPathFault(), TToolPathFault::None);
  for (const TCoedgePathType type : {Snake, OneStroke, SinglePart, CType}) {
    SCOPED_TRACE(static_cast<int>(type));
    TCurveList cuts;
    // The left neighbour's tool path runs at -0.4 + 0.2 = -0.2 and the middle part's drawn side at
    // 0. The common cut at -0.1 is 0.1 from both, which the tolerance of 0.15 accepts.
    for (const TCurvePtr& curve : Path(type, parts)) {
      EXPECT_FALSE(curve->CompensationPath()) << curve->Length();
      cuts.push_back(CloneOf(curve->ToolPath()));
    }
    // The common cuts run midway between the drawn sides and the neighbours' tool paths.
    EXPECT_NEAR(MeasureCoverage(sources, cuts, 0.15).Never.Length, 0, 1e-6);
  }
}

TEST_F(CoedgeCombine, EveryPathTypeCutsEachStretchOnce) {
  TZorShapeList beziers;
  for (const TCurvePtr& cell : OfClass<TZorCurve>(Cells(2, 2))) beziers.push_back(AsPolyBezier(*cell));
  const std::vector<TZorShapeList> layouts{
      Cells(3, 3),
      beziers,
      {Cell(0), Cell(100), Cell(50, 50), Cell(150, 50), Cell(0, 100)},
      {Block({Cell(0), Cell(0, 100), Circle({50, 25}, 5)})->NewInsert({}), Rectangle({100, 0}, {150, 150})},
      {Block({Cell(0), Cell(100)})->NewInsert({})},
  };
  for (int layout = 0; layout < CountOf(layouts); ++layout) {
    const TCurveList sources = TestDrawing(layouts[layout]).Curves();
    for (const TCoedgePathType type : {Snake, OneStroke, SinglePart, CType}) {
      SCOPED_TRACE(Format("layout {}, type {}", layout, static_cast<int>(type)));
      const TCurveList path = Path(type, layouts[layout]);
      EXPECT_EQ(MeasureCoverage(sources, path).FirstFault(), "");
      // With shared sides cut once, four horizontals of 300 and four verticals of 150 make 1800,
      // against 9 * 300 = 2700 for cells cut one by one.
      if (layout == 0) {
        EXPECT_NEAR(TotalLength(path), 1800, 1e-6);
      }
    }
  }
}

/// Staggered by less than the length of a common side, with a gap of 0.2.
TZorShapeList Staggered() {
  // The lower left part faces the upper right one only from x 36.193 to 36.922, a stretch of
  // 0.729, far below the 5 that a common side needs.
  return {Rectangle({0, 0}, {36.922, 46.37}), Rectangle({37.122, 0}, {92.439, 46.37}),
          Rectangle({0, 46.57}, {35.993, 88.32}), Rectangle({36.193, 46.57}, {92.349, 88.32})};
}

TEST_F(CoedgeCombine, EveryPathTypeCutsShortFreePiecesThatNoCommonSegmentCovers) {
  const TZorShapeList shapes = Staggered();
  const TCurveList sources = OfClass<TZorCurve>(shapes);
  for (const TCoedgePathType type : {Snake, OneStroke, SinglePart, CType}) {
    // A cut in the middle of a gap of 0.2 lies 0.1 from either side, so a tolerance of 0.15 counts
    // it for both.
    const TCutCoverage coverage = MeasureCoverage(sources, Path(type, shapes), 0.15);
    EXPECT_NEAR(coverage.Never.Length, 0, 1e-6) << static_cast<int>(type) << ": " << coverage.FirstFault();
  }
}

/// Staggered by 0.5: the second's top and the third's bottom share a stretch too short for a common side.
TZorShapeList StaggeredByHalf() { return {Cell(0), Cell(100), Cell(0.5, 50), Cell(100.5, 50)}; }

TEST_F(CoedgeCombine, EveryPathTypeCutsAShortStretchBetweenTouchingParts) {
  const TZorShapeList shapes = StaggeredByHalf();
  const TCurveList sources = OfClass<TZorCurve>(shapes);
  EXPECT_EQ(MeasureCoverage(sources, Path(SinglePart, shapes)).FirstFault(), "");
  // C-type joins the pieces of a part across gaps under 1 mm, and there goes back over the stretch; the snake and
  // one-stroke runs take it, and one of them passes it again over its own kerf.
  for (const TCoedgePathType type : {Snake, OneStroke, CType}) {
    EXPECT_NEAR(MeasureCoverage(sources, Path(type, shapes)).Never.Length, 0, 1e-6) << static_cast<int>(type);
  }
}

/// Short pieces between the common segments are cut on the way of these, not pierced each on its own: neither a
/// stretch that touching parts staggered by 3 mm share, nor one under 1 mm, which the runs take, one of them passing it
/// again over its own kerf, nor those where spaced parts meet at staggered corners.
TEST_F(CoedgeCombine, SnakeAndOneStrokeCutShortPiecesWithinTheCommonRuns) {
  const TZorShapeList touching{Rectangle({0, 0}, {50, 20}), Rectangle({50, 0}, {100, 20}), Rectangle({0, 20}, {53, 40}),
                               Rectangle({53, 20}, {100, 40})};
  const struct {
    TZorShapeList Shapes;
    double Tol;
    double PassedAgain;
  } layouts[] = {{touching, 0.01, 0},
                 {StaggeredByHalf(), 0.01, 0.5},
                 // Where runs pass both ends of such a stretch, one of them goes out along it and back.
                 {{Cell(0), Cell(100), Rectangle({0.5, 50}, {100.5, 100}), Rectangle({100.5, 50}, {200, 100}),
                   Cell(0, 100), Cell(100, 100)},
                  0.01,
                  1},
                 {Staggered(), 0.15, 0}};
  for (const auto& [shapes, tol, passedAgain] : layouts) {
    const TCurveList sources = OfClass<TZorCurve>(shapes);
    for (const TCoedgePathType type : {Snake, OneStroke}) {
      SCOPED_TRACE(Format("{} by {}, again {}", static_cast<int>(type), tol, passedAgain));
      const TCurveList path = Path(type, shapes);
      const TCutCoverage coverage = MeasureCoverage(sources, path, tol);
      EXPECT_NEAR(coverage.Never.Length, 0, 1e-6) << coverage.FirstFault();
      EXPECT_NEAR(coverage.MoreThanOnce.Length, passedAgain, 1e-6) << coverage.FirstFault();
      for (const TCurvePtr& curve : path) {
        EXPECT_GT(curve->Length(), TSideLineList::kMinLength);
        // A closed curve without area is a way out along a stretch and back, which would cut the
        // piece on its own after all.
        EXPECT_FALSE(curve->GetIsClosed() && fEqual(curve->Area(), 0));
      }
    }
  }
}

TEST_F(CoedgeCombine, SnakeAndOneStrokeCutASmallVoidBetweenRoundedCornersAsOneContour) {
  // Four squares of 50 round a void at (50, 50), their corners there rounded by 2: each arc is too short for a side.
  constexpr double bulge = 0.41421356237309503;
  // A bulge is the tangent of a quarter of the arc's angle: tan(22.5 degrees) = 0.4142 gives a
  // quarter circle. With a radius of 2 the arc is about 3.14 long.
  const auto square = [](std::vector<TZorPolyPoint> points) {
    return std::make_shared<TZorLwPolyline>(std::move(points), true);
  };
  const TZorShapeList shapes{square({{{0, 0}}, {{50, 0}}, {{50, 48}, bulge}, {{48, 50}}, {{0, 50}}}),
                             square({{{50, 0}}, {{100, 0}}, {{100, 50}}, {{52, 50}, bulge}, {{50, 48}}}),
                             square({{{52, 50}}, {{100, 50}}, {{100, 100}}, {{50, 100}}, {{50, 52}, bulge}}),
                             square({{{0, 50}}, {{48, 50}, bulge}, {{50, 52}}, {{50, 100}}, {{0, 100}}})};
  for (const TCoedgePathType type : {Snake, OneStroke}) {
    const TCurveList path = Path(type, shapes);
    EXPECT_EQ(MeasureCoverage(OfClass<TZorCurve>(shapes), path).FirstFault(), "") << static_cast<int>(type);
    // The void reaches from 48 to 52, so its contour is 4 wide. Finding just one closed curve
    // under 5 wide means that the four arcs are joined.
    EXPECT_EQ(
        std::ranges::count_if(
            path, [](const TCurvePtr& curve) { return curve->GetIsClosed() && curve->GetBoundBox().Width() < 5; }),
        1)
        << static_cast<int>(type);
  }
}

TEST_F(CoedgeCombine, SnakeLeavesGapsOnlyWhereTheyFit) {
  FParam.Cuts.FGapDis = 2;
  // The outline round two cells is 2 * (200 + 50) = 500. The lone common segment keeps its full
  // 50.
  EXPECT_EQ(Lengths(Path(Snake, Cells(1, 2))), (TLengths{50, 500}));
  // With three cells both common segments give up the gap, 50 - 2 = 48. Below, a gap of 50 would
  // leave nothing of them, so they stay whole.
  EXPECT_EQ(Lengths(Path(Snake, Cells(1, 3))), (TLengths{700, 48, 48}));
  FParam.Cuts.FGapDis = 50;
  EXPECT_EQ(Lengths(Path(Snake, Cells(1, 3))), (TLengths{700, 50, 50}));
}

TEST_F(CoedgeCombine, GapInALoopOfCommonSegmentsKeepsItsCorners) {
  // The four neighbours turn the first cell's outline into a closed loop of common segments, and
  // the last cell adds a separate one at x 200. A gap that took a corner of the loop in a straight
  // line would show as stray.
  const TZorShapeList cross{Cell(0), Cell(100), Cell(-100), Cell(0, 50), Cell(0, -50), Cell(200)};
  FParam.Cuts.FGapDis = 2;
  const TCutCoverage coverage = MeasureCoverage(OfClass<TZorCurve>(cross), Path(Snake, cross));
  EXPECT_NEAR(coverage.Never.Length, 4, 1e-6);
  EXPECT_NEAR(coverage.Stray.Length, 0, 1e-6);
}

TEST_F(CoedgeCombine, OnlyOneStrokeKeepsTheJointsOfTheParts) {
  const TPolylinePtr cell = Cell(0);
  cell->AddMicroConnect(0.5, 2);
  cell->SetLeadIn({.Kind = TLeadKind::Line, .Length = 5});
  for (const TCoedgePathType type : {Snake, OneStroke, SinglePart, CType}) {
    int joints = 0;
    // With no joints asked for by the settings, a joint found below can come from the cell alone.
    FParam.Cuts.Micros.MicroAmount = 0;
    for (const TCurvePtr& curve : Path(type, {cell, Cell(100)})) {
      EXPECT_EQ(curve->GetLeadIn().Kind, TLeadKind::None);
      joints += CountOf(curve->GetMiconList());
    }
    EXPECT_EQ(joints, type == OneStroke ? 1 : 0);
  }
}

TEST_F(CoedgeCombine, OneStrokeAlternatesAndLeadsIn) {
  FParam.Cuts.FSortType = 1;
  FParam.Cuts.FGapDis = 2;
  FParam.LeadIns.LeadInType = 1;
  // Directions 0 and 4 start the first common cut at y 50, the others at y 0, and the second cut
  // runs the other way. A cut of 48 that starts on the edge has its gap of 2 at the far end.
  for (const auto& [direction, firstY] : {std::pair{0, 50.0}, {1, 0.0}, {2, 0.0}, {3, 0.0}, {4, 50.0}}) {
    FParam.AlgParams.FArrayDirection = direction;
    const TCurveList path = Path(OneStroke, Cells(1, 3));
    ASSERT_EQ(Lengths(path), (TLengths{48, 48, 700}));
    EXPECT_TRUE(path[0]->GetStartPoint().Equals({100, firstY})) << direction;
    EXPECT_TRUE(path[1]->GetStartPoint().Equals({200, 50 - firstY})) << direction;
    EXPECT_TRUE(path[0]->GetLeadInStart().Equals({100, firstY == 0 ? -2.0 : 52.0}));
    EXPECT_TRUE(path[2]->GetPathStart().Equals({0, 0}));
    EXPECT_NEAR(path[2]->GetLeadIn().Angle, kHalfPi, 1e-9);
  }
}

TEST_F(CoedgeCombine, OneStrokeSpacesJointsByLength) {
  // The two common segments, of 50 and of 100 mm, are joined.
  const TZorShapeList corner{Cell(0), Cell(100), Cell(0, 50)};
  // The run is 150 long. Type 0 spreads a number of joints evenly: two of 3 leave 144, in three
  // pieces of 48, so they start at 48 and 48 + 3 + 48 = 99. Type 1 repeats a distance: 40, then 40
  // + 5 + 40 = 85, then 130. Joints that fill the run, 50 * 3 = 150, or a first one that would end
  // with it, 145 + 5 = 150, give none. Negative distances give none either; -5 with a size of 5
  // would never move on.
  const struct {
    TCodgeMicroParams Micros;
    TLengths Starts;
  } cases[] = {
      {{.MicroType = 0, .MicroAmount = 2, .MicroSize = 3}, {48, 99}},
      {{.MicroType = 0, .MicroAmount = 50, .MicroSize = 3}, {}},
      {{.MicroType = 1, .MicroSize = 5, .MicroDis = 40}, {40, 85, 130}},
      {{.MicroType = 1, .MicroSize = 5, .MicroDis = 145}, {}},
      {{.MicroType = 1, .MicroSize = 5, .MicroDis = -5}, {}},
      {{.MicroType = 1, .MicroSize = 5, .MicroDis = -1}, {}},
      {{.MicroType = 1, .MicroSize = 5, .MicroDis = -3}, {}},
  };
  for (const auto& [micros, starts] : cases) {
    FParam.Cuts.Micros = micros;
    const TCurvePtr segment = Path(OneStroke, corner).at(0);
    TLengths found;
    for (const TZorMicroConnect& joint : segment->GetMiconList())
      found.push_back(RoundTo(segment->LengthAtParam(joint.StartParam), -3));
    EXPECT_EQ(found, starts) << micros.MicroDis;
  }
}

TEST_F(CoedgeCombine, SinglePartMovesOverCutsFromTheNeighbour) {
  // Without over-cuts the second contour just leaves out the shared 50. An over-cut of 3 goes out
  // along the neighbour's side and back at both ends, 300 + 4 * 3 = 312, and shortens the
  // neighbour by 2 * 3 to 244. At 250 the neighbour is used up, 300 + 2 * 250 = 800 in one
  // contour. A poly-Bezier beside a polyline gets no over-cut.
  const struct {
    double OverCut;
    TZorShapeList Shapes;
    TLengths Expected;
  } cases[] = {
      {0, Cells(1, 2), {300, 250}},
      {3, Cells(1, 2), {312, 244}},
      {250, Cells(1, 2), {800}},
      {3, {AsPolyBezier(*Cell(0)), AsPolyBezier(*Cell(100))}, {312, 244}},
      {3, {AsPolyBezier(*Cell(0)), Cell(100)}, {300, 250}},
  };
  for (const auto& [overCut, shapes, expected] : cases) {
    FParam.Cuts.FOverCutLength = overCut;
    const TCurveList path = Path(SinglePart, shapes);
    EXPECT_EQ(Lengths(path), expected);
    for (const TCurvePtr& curve : path) EXPECT_EQ(curve->GetFastPierce(), curve != path.front());
  }
}

TEST_F(CoedgeCombine, OverCutsInAGridLeaveNothingUncut) {
  for (const double overCut : {0.5, 3.0, 60.0}) {
    FParam.Cuts.FOverCutLength = overCut;
    const TZorShapeList cells = Cells(3, 3);
    const TCurveList path = Path(SinglePart, cells);
    const TCutCoverage coverage = MeasureCoverage(OfClass<TZorCurve>(cells), path);
    EXPECT_NEAR(coverage.Never.Length + coverage.Stray.Length, 0, 1e-6) << overCut;
    // Makes sure that over-cuts were made at all; without them the check above could pass as well.
    EXPECT_GT(coverage.MoreThanOnce.Length, 0);
  }
}

TEST_F(CoedgeCombine, OverCutsOnBothSidesOfACornerLeaveItWhole) {
  // The first cell over-cuts into both sides of the second one, which lies diagonally opposite.
  const TZorShapeList cells{Cell(0), Cell(100, 50), Cell(100), Cell(0, 50)};
  for (const double overCut : {0.2, 0.5, 0.7, 0.8}) {
    FParam.Cuts.FOverCutLength = overCut;
    const TCutCoverage coverage = MeasureCoverage(OfClass<TZorCurve>(cells), Path(SinglePart, cells));
    EXPECT_NEAR(coverage.Never.Length + coverage.Stray.Length, 0, 1e-6) << overCut;
  }
}

TEST_F(CoedgeCombine, FirstContourStartsAmidItsLongestFreePiece) {
  // The free piece from (100, 50) round to (100, 0) is about 247.7 long. Its middle, at 123.8,
  // lies just past the corner (-10, 30) at 80 + 36.1 = 116.1, and the start goes to that corner.
  const TPolylinePtr pointed = Polygon({{0, 0}, {100, 0}, {100, 50}, {20, 50}, {-10, 30}});
  EXPECT_TRUE(Path(SinglePart, {pointed, Cell(100)}).at(0)->GetPathStart().Equals({-10, 30}));
  // The only free piece of the first cell is its top.
  const TZorShapeList niche{Cell(0), Cell(-100), Cell(100), Cell(0, 50)};
  EXPECT_TRUE(Path(SinglePart, niche).at(0)->GetPathStart().Equals({50, 0}));
  // Now the start moves to the middle of the longest side, the 100 along y 0.
  FParam.AlgParams.FDeepEdit = true;
  EXPECT_TRUE(Path(SinglePart, {pointed, Cell(100)}).at(0)->GetPathStart().Equals({50, 0}));
}

TEST_F(CoedgeCombine, CTypeLeavesEachSegmentToTheLaterPart) {
  FParam.Cuts.FGapDis = 2;
  // The last cell is cut whole. The first leaves out the shared 50 and a gap at both ends of it,
  // 250 - 2 * 2 = 246. Two gaps of 125, as below, would use up all 250, so none is left there.
  EXPECT_EQ(Lengths(Path(CType, Cells(1, 2))), (TLengths{246, 300}));
  const TCurveList path = Path(CType, Cells(1, 3));
  ASSERT_EQ(Lengths(path), (TLengths{246, 246, 300}));
  EXPECT_NEAR(path[1]->GetStartPoint().Y, path[0]->GetStartPoint().Y, 1e-6);
  FParam.Cuts.FGapDis = 125;
  EXPECT_EQ(Lengths(Path(CType, Cells(1, 2))), (TLengths{250, 300}));
}

}  // namespace
}  // namespace dravik::test
