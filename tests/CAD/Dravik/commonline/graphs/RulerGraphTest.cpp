/*
 * Checks how a set of curves is linked at its ends, completed with connecting lines, and taken
 * apart into closed loops. TUnVectorGraphWithIso finds which ends meet, directly or through
 * touching pieces of scrap. On top of that, TRulerGraph adds connectors for ends left over, and
 * its DeleteOuter and FindConnectes peel off one loop after another. The outer contour has to be
 * set before MakeRefToRuler, and the connectors are read from FAddingCurve afterwards. Ends are
 * matched on a fine grid, so several cases place points just within and just beyond its reach.
 */
#include <gtest/gtest.h>

#include "CAD/Dravik/commonline/graphs/RulerGraph.h"
#include "tests/kit/Shapes.h"

namespace dravik::commonline {
namespace {

using namespace test;
using enum TAdjType;

/// A cell of the graphs' grid, and the width of 1,000,003 cells: a code of one number that counted rows of so many
/// cells would take points that far apart at nearly the same height for neighbours.
constexpr double kCell = 1 / 150.0;
constexpr double kRowOfCells = 1000003 * kCell;

TVPolyline2D Square(TPoint2D min, double size) { return TVPolyline2D::FromRect({min, min + TPoint2D{size, size}}); }

// Reducing curves to start and end lets the tests compare connectors by value, direction included,
// and not by pointer.
std::vector<TLine2D> Chords(const TCurveList& curves) {
  std::vector<TLine2D> chords;
  for (const TCurvePtr& curve : curves) chords.push_back({curve->GetStartPoint(), curve->GetEndPoint()});
  return chords;
}

std::vector<TLine2D> Connectors(const TCurveList& curves, const TVPolyline2DList& isos = {},
                                TCurvePtr outer = Rectangle(100, 100)) {
  TRulerGraph graph(curves, isos);
  graph.FOuter = std::move(outer);
  graph.MakeRefToRuler();
  return Chords(graph.FAddingCurve);
}

/// Takes the graph apart from the outside in.
void Peel(const TRulerGraph& graph, std::vector<TCurveList>& loops) {
  // DeleteOuter takes its loop out of the part itself, so the recursion sees only what is left of
  // it. It ends when FindConnectes returns no parts. An outer loop therefore comes before the
  // loops found inside it.
  for (TRulerGraph& part : graph.FindConnectes()) {
    loops.push_back(part.DeleteOuter());
    Peel(part, loops);
  }
}

// Types are named from the side of the curve that holds them. The first line runs from (0, 0) to
// (9, 0). If the second ends at (0, 0), the first records StartEnd and the second EndStart.
// Crosswise and Straight stand for two lines that share both ends.
TEST(UnVectorGraphWithIso, RecordsWhichEndsMeetOnBothSides) {
  const struct {
    TLine2D Second;
    std::vector<TAdjType> OfFirst, OfSecond;
  } cases[] = {
      {{{0, 0}, {0, 9}}, {StartStart}, {StartStart}}, {{{0, 9}, {0, 0}}, {StartEnd}, {EndStart}},
      {{{9, 0}, {0, 9}}, {EndStart}, {StartEnd}},     {{{0, 9}, {9, 0}}, {EndEnd}, {EndEnd}},
      {{{9, 0}, {0, 0}}, {Crosswise}, {Crosswise}},   {{{0, 0}, {9, 0}}, {Straight}, {Straight}},
      {{{9.013, 0}, {0, 9}}, {EndStart}, {StartEnd}}, {{{9, 0.013}, {0, 9}}, {}, {}},
      {{{kRowOfCells, 0}, {kRowOfCells, 9}}, {}, {}}, {{{kRowOfCells, -kCell}, {0, 9}}, {}, {}},
      {{{9 + kRowOfCells, -kCell}, {0, 9}}, {}, {}},
  };
  // A gap of 0.013, almost two cells, still joins the ends when it lies along x, but not when it
  // lies along y. The cases with kRowOfCells must stay without a neighbour.
  for (const auto& [second, ofFirst, ofSecond] : cases) {
    const TUnVectorGraphWithIso graph({Line({0, 0}, {9, 0}), Line(second.StartPt, second.EndPt)}, {});
    EXPECT_TRUE(graph.FIsOk);
    EXPECT_EQ(graph.FAdjType, (std::vector{ofFirst, ofSecond}));
  }
}

TEST(UnVectorGraphWithIso, ScrapPiecesThatTouchAreOneJunction) {
  const TVPolyline2DList isos{Square({0, 0}, 10), Square({10, 10}, 10), Square({50, 0}, 10)};
  const TUnVectorGraphWithIso graph(
      {Line({0, 0}, {-9, 0}), Line({30, 30}, {20, 20}), Line({50, 0}, {40, 0}), Line({240, -80}, {200, 0})}, isos);
  EXPECT_EQ(graph.FAdjList, (std::vector<TVertexIdList>{{1}, {0}, {}, {}}));
  EXPECT_EQ(graph.EndsMeeting({0, false}), (TEndRefs{{1, true}}));

  // A line with both ends on one piece of scrap, and a curve closed in itself, would be linked to
  // themselves; the graph reports both through FIsOk.
  EXPECT_FALSE(TUnVectorGraphWithIso({Line({50, 0}, {60, 10})}, isos).FIsOk);
  EXPECT_FALSE(TUnVectorGraphWithIso({Circle({0, 0}, 5)}, {}).FIsOk);
  // Far off at nearly the same height is elsewhere.
  EXPECT_EQ(graph.TryGetPtOnIso({kRowOfCells, -kCell}), std::nullopt);
  EXPECT_TRUE(TUnVectorGraphWithIso({Line({0, 0}, {kRowOfCells, -kCell})}, {}).FIsOk);
}

// Connectors leave an even number of ends at each point. In the cross, four ends already meet in
// the middle, so only the tips are paired, in order round the contour. In the tee, three ends meet
// at (50, 70), so that point needs a connector as well and gets the one from (50, 100).
TEST(RulerGraph, PairsDanglingEndsAlongTheOuterContour) {
  const TCurveList cross{Line({50, 50}, {0, 50}), Line({50, 50}, {100, 50}), Line({50, 100}, {50, 50}),
                         Line({50, 0}, {50, 50})};
  EXPECT_EQ(Connectors(cross), (std::vector<TLine2D>{{{50, 0}, {100, 50}}, {{50, 100}, {0, 50}}}));

  const TCurveList tee{Line({0, 70}, {50, 70}), Line({50, 70}, {100, 70}), Line({50, 70}, {50, 100})};
  EXPECT_EQ(Connectors(tee), (std::vector<TLine2D>{{{50, 100}, {50, 70}}, {{100, 70}, {0, 70}}}));

  // A tee so wide that the ends of its bar lie a row of cells apart.
  const double middle = kRowOfCells / 2;
  const TCurveList wideTee{Line({0, 70}, {middle, 70}), Line({middle, 70}, {kRowOfCells, 70}),
                           Line({middle, 70}, {middle, 100})};
  EXPECT_EQ(Connectors(wideTee, {}, Rectangle(kRowOfCells, 100)),
            (std::vector<TLine2D>{{{middle, 100}, {middle, 70}}, {{kRowOfCells, 70}, {0, 70}}}));
}

TEST(RulerGraph, LeavesAnOddEndWithoutPartnerUnpaired) {
  // The last line starts two cells from the start of the second and is taken for meeting its end: three ends dangle.
  const TCurveList curves{Line({50, 0}, {50, 50}), Line({100, 50}, {50, 50}), Line({100.013, 50}, {50, 100})};
  // Three ends make one pair, and the one left over gets no connector instead of a false one.
  EXPECT_EQ(Connectors(curves), (std::vector<TLine2D>{{{50, 0}, {100, 50}}}));
}

TEST(RulerGraph, InnerJunctionsAvoidCurvesAndMeetScrapAtItsNearestVertex) {
  // Four junctions of three ends: two near each other across a wall, and two further off on either side.
  TCurveList curves{Line({50, 0}, {50, 100})};
  // Each junction sends three lines to its own side, at heights 5 apart, so its number of ends is
  // odd and it needs a link.
  for (const TPoint2D junction : {TPoint2D{45, 20}, {55, 20}, {45, 70}, {55, 70}}) {
    const double side = junction.X < 50 ? 0 : 100;
    for (const double rise : {-5, 0, 5}) curves.push_back(Line(junction, {side, junction.Y + rise}));
  }
  const auto innerLinks = [&](const TVPolyline2DList& isos) {
    const std::vector<TLine2D> all = Connectors(curves, isos);
    // The connectors along the contour come first in the list. The two links between junctions are
    // at its end.
    return std::vector(all.end() - 2, all.end());
  };
  EXPECT_EQ(innerLinks({}), (std::vector<TLine2D>{{{45, 20}, {55, 20}}, {{45, 70}, {55, 70}}}));
  // The scrap has its corner on the junction at (45, 20), so the link may leave from another of
  // its vertices. From (46, 30) it is about 40 to (45, 70), from (44, 28) about 42, so the first
  // is taken.
  EXPECT_EQ(innerLinks({TVPolyline2D{{{45, 20}, {46, 30}, {44, 28}, {45, 20}}}}),
            (std::vector<TLine2D>{{{46, 30}, {45, 70}}, {{55, 20}, {55, 70}}}));
}

TEST(RulerGraph, TracesTheOuterLoopAndNotesTheWaysIn) {
  // The same figure is traced at the origin and 200000 higher, so the walk may not depend on small
  // coordinates.
  for (const double y : {0.0, 200000.0}) {
    const TCurveList outer{Line({0, y}, {9, y}), Line({9, y + 9}, {9, y}), Line({9, y + 9}, {0, y + 9}),
                           Line({0, y}, {0, y + 9})};
    const TCurveList inner{Line({9, y + 9}, {3, y + 6}), Line({3, y + 6}, {6, y + 3}), Line({6, y + 3}, {9, y + 9})};
    TRulerGraph graph({inner[0], outer[2], inner[1], outer[0], outer[3], inner[2], outer[1]}, {});
    // The curves are handed over mixed up and partly reversed. The comparison is exact: the loop
    // must come in walking order, starting with the bottom side.
    EXPECT_EQ(graph.DeleteOuter(), outer);
    ASSERT_EQ(graph.FTraceIntoDict.size(), 1U);
    // The triangle hangs on the corner (9, y + 9), which the walk reaches at the top side. The
    // entry leads from that side to the first curve inside.
    EXPECT_EQ(graph.FTraceIntoDict.at(outer[2]), inner[0]);
    // The second call works on what the first has left, so the triangle is now the outer loop. Its
    // walk also starts at the lowest point.
    EXPECT_EQ(graph.DeleteOuter(), (TCurveList{inner[2], inner[0], inner[1]}));
    EXPECT_TRUE(graph.FindConnectes().empty());
  }
}

TEST(RulerGraph, WalksRoundScrapWhicheverWayItsOutlineRuns) {
  // A triangle and a smaller one inside it hang on the corners of a square of scrap at the bottom.
  const TCurveList outer{Line({10, 0}, {50, 50}), Line({50, 50}, {-40, 50}), Line({-40, 50}, {0, 0})};
  const TCurveList inner{Line({10, 10}, {20, 30}), Line({20, 30}, {-10, 30}), Line({-10, 30}, {0, 10})};
  for (const bool clockwise : {false, true}) {
    TVPolyline2D scrap{{{10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, -5}, {10, 0}}};
    // The flag set below must describe the outline as it is after this reversal; as listed, the
    // points run counterclockwise.
    if (clockwise) scrap.Reverse();
    TRulerGraph graph({outer[0], inner[2], outer[2], inner[0], outer[1], inner[1]}, {scrap});
    graph.FCLockWiseList = {clockwise};
    std::vector<TCurveList> loops;
    Peel(graph, loops);
    ASSERT_EQ(loops.size(), 2U);
    // Where a loop begins and which way it runs are left open here. What is fixed is that the
    // large triangle comes first and that no curve strays into the other loop.
    EXPECT_TRUE(std::ranges::is_permutation(loops[0], outer));
    EXPECT_TRUE(std::ranges::is_permutation(loops[1], inner));
  }
}

TEST(RulerGraph, PeelsBrickworkIntoClosedLoopsThatUseEveryCurveOnce) {
  TCurveList curves;
  for (int row = 0; row < 5; ++row) {
    for (int step = 0; step < 10; ++step) {
      const TPoint2D corner{10.0 * step, 20.0 * row};
      // Row 0 gets no horizontal line, because it would lie on the bottom of the outer rectangle.
      if (row > 0) curves.push_back(Line(corner, corner + TPoint2D{10, 0}));
      // Uprights stand at even steps in even rows and at odd steps in odd ones. Away from the
      // contour, three ends therefore meet at a joint, and connectors are needed to make the
      // number even.
      if (step > 0 && step % 2 == row % 2) curves.push_back(Line(corner + TPoint2D{0, 20}, corner));
    }
  }
  TRulerGraph graph(curves, {});
  graph.FOuter = Rectangle(100, 100);
  graph.MakeRefToRuler();
  // The connectors are walked like the given curves, so they belong to the expected set.
  curves.insert(curves.end(), graph.FAddingCurve.begin(), graph.FAddingCurve.end());

  std::vector<TCurveList> loops;
  Peel(graph, loops);
  TCurveList walked;
  for (const TCurveList& loop : loops) {
    std::map<std::pair<double, double>, int> endsAt;
    for (const auto& [start, end] : Chords(loop)) {
      ++endsAt[{start.X, start.Y}];
      ++endsAt[{end.X, end.Y}];
    }
    // An even count means that a loop leaves each of its points as often as it arrives there. The
    // map compares coordinates exactly, so ends that meet must be equal to the last bit.
    for (const auto& [point, count] : endsAt) EXPECT_EQ(count % 2, 0) << point.first << ", " << point.second;
    walked.insert(walked.end(), loop.begin(), loop.end());
  }
  // A curve that was lost, or used in two loops, would break the permutation.
  EXPECT_TRUE(std::ranges::is_permutation(walked, curves));
}

}  // namespace
}  // namespace dravik::commonline
