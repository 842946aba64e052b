/*
 * Checks the search for closed loops in a set of tagged curves. The graph joins curves whose ends
 * fall close together, searchLoop and searchLoop2 walk it for loops, and OuterCurve receives a
 * loop that encloses the others. Most results are compared by loop length or count. The last test
 * instead compares edge by edge with TNaiveSearch, a plain search on a copy of the same adjacency
 * lists, so both must find the same loops in the same order.
 */
#include <random>

#include <gtest/gtest.h>

#include "CAD/Dravik/commonline/graphs/UnVectorGraph.h"
#include "tests/kit/Shapes.h"

namespace dravik::commonline {
namespace {

using namespace test;

/// The sides of a polygon as lines, tagged 0 and `otherTag` in turn.
void AddSides(TCurveTags& curves, const std::vector<TPoint2D>& corners, int otherTag = 1) {
  // The modulo closes the polygon from the last corner to the first. With otherTag 0 all sides
  // carry one tag, which is how the tests build a loop for searchLoop to drop.
  for (int i = 0; i < CountOf(corners); ++i)
    curves[Line(corners[i], corners[(i + 1) % corners.size()])] = i % 2 * otherTag;
}

void AddSquare(TCurveTags& curves, double low, double high, int otherTag = 1) {
  AddSides(curves, {{low, low}, {high, low}, {high, high}, {low, high}}, otherTag);
}

// Lengths tell the loops apart here: the large square gives 400, the small ones 80.
std::vector<double> Lengths(const TCurveLoops& loops) {
  std::vector<double> lengths;
  for (const TCurveLoop& loop : loops) lengths.push_back(TotalLength(CurvesOf(loop)));
  return lengths;
}

TEST(UnVectorGraph, SetsTheEnclosingLoopApartAndDropsLoopsOfOneTag) {
  TCurveTags curves;
  AddSquare(curves, 0, 100);
  AddSquare(curves, 10, 30);
  AddSquare(curves, 50, 70, 0);

  // Each search gets a graph of its own, so what one search leaves behind cannot affect the next.
  TUnVectorGraph withOuter(curves);
  EXPECT_EQ(Lengths(withOuter.searchLoop(true)), std::vector{80.0});
  EXPECT_EQ(withOuter.OuterCurve.value().size(), 4U);
  EXPECT_EQ(TotalLength(*withOuter.OuterCurve), 400);

  TUnVectorGraph withoutOuter(curves);
  EXPECT_EQ(Lengths(withoutOuter.searchLoop(false)), (std::vector{400.0, 80.0}));
  EXPECT_FALSE(withoutOuter.OuterCurve);

  TUnVectorGraph plain(curves);
  // searchLoop2 pays no heed to tags, so the square with a single tag stays, and both small
  // squares are returned.
  EXPECT_EQ(Lengths(plain.searchLoop2()), (std::vector{80.0, 80.0}));
  EXPECT_EQ(TotalLength(plain.OuterCurve.value()), 400);
}

// The squares share the corner (100, 100), and neither lies inside the other. Although an outer
// loop is asked for, both stay in the result.
TEST(UnVectorGraph, LoopsThatOnlyTouchHaveNoOuterOne) {
  TCurveTags curves;
  AddSquare(curves, 0, 100);
  AddSquare(curves, 100, 120);
  TUnVectorGraph graph(curves);
  EXPECT_EQ(Lengths(graph.searchLoop(true)), (std::vector{400.0, 80.0}));
  EXPECT_FALSE(graph.OuterCurve);
}

TEST(UnVectorGraph, TellsLoopsFromWhatOnlyLooksLikeOne) {
  const struct {
    const char* Name;
    TCurveList Curves;
    std::size_t Loops;
    std::size_t PlainLoops;
  } cases[] = {
      {"lens", {Line({-5, 0}, {5, 0}), Arc({0, 0}, 5, 0, 180)}, 1, 1},
      {"lens with one loose end", {Line({-5.003, 0}, {5, 0}), Arc({0, 0}, 5, 0, 180)}, 0, 0},
      {"short line drawn twice", {Line({0, 0}, {1, 0}), Line({1, 0}, {0, 0})}, 0, 1},
      {"closed curves", {Circle({0, 0}, 5), Rectangle(9, 9)}, 0, 0},
      {"open chain", {Line({1, 0}, {2, 1}), Line({0, 0}, {1, 0}), Line({2, 1}, {3, 0})}, 0, 0},
      {"speck in one cell", {Line({0, 0}, {0.001, 0}), Line({5, 0}, {9, 0})}, 0, 0},
      {"joint in the next cell", {Line({0, 0}, {9, 0}), Line({9.006, 0.006}, {0, 9}), Line({0, 9}, {0, 0})}, 1, 1},
      {"joint two cells off", {Line({0, 0}, {9, 0}), Line({9.013, 0}, {0, 9}), Line({0, 9}, {0, 0})}, 0, 0},
      // The ends at (0, 0) and far to the right of it lie a whole row of cells apart, as a single code counts them.
      {"ends far apart",
       {Line({-100, 500}, {3000, 1000}), Line({3000, 1000}, {3000, -1000}),
        Line({3000, -1000}, {1000003 / 150.0, -1 / 150.0}), Line({0, 0}, {3000, 1000})},
       0,
       0},
  };
  for (const auto& [name, list, loops, plainLoops] : cases) {
    TCurveTags curves;
    // Each curve has a tag of its own, so no loop is dropped for having one tag. The line drawn
    // twice shows another difference: searchLoop rejects it, while searchLoop2 counts it.
    for (int i = 0; i < CountOf(list); ++i) curves[list[i]] = i;
    EXPECT_EQ(TUnVectorGraph(curves).searchLoop(true).size(), loops) << name;
    EXPECT_EQ(TUnVectorGraph(curves).searchLoop2().size(), plainLoops) << name;
  }
}

/// The depth-first search in its plainest form, with no memory of dead ends.
class TNaiveSearch {
 public:
  // FWays is a copy, so edges used up here remain in the graph that is searched afterwards.
  explicit TNaiveSearch(const TUnVectorGraph& graph) : FWays(graph.FAdjList) {}

  /// Empty when there is none.
  TVertexIdList TakeLoop(TVertexIdList path) {
    // The path must hold at least one vertex. The vertex just left is taken out of the ways, or
    // going straight back would count as a loop.
    TVertexIdList ways = FWays[path.back()];
    if (path.size() > 1) std::erase(ways, path.end()[-2]);
    for (const int to : ways) {
      // If `to` is not on the path, find returns the end and the loop is empty. With path 3, 5, 8,
      // 9 and `to` 5, the loop is 5, 8, 9.
      const TVertexIdList loop(std::ranges::find(path, to), path.end());
      for (int i = 0; i < CountOf(loop); ++i) {
        // Each vertex of the loop loses its links to both neighbours, so no edge can serve in a
        // second loop.
        std::erase(FWays[loop[i]], loop[Wrap(i + 1, CountOf(loop))]);
        std::erase(FWays[loop[i]], loop[Wrap(i - 1, CountOf(loop))]);
      }
      if (!loop.empty()) return loop;
    }
    // All ways are tried for closing a loop before any is followed deeper. This order decides
    // which loop is found first, and the comparison below depends on it.
    for (const int to : ways) {
      path.push_back(to);
      if (TVertexIdList loop = TakeLoop(path); !loop.empty()) return loop;
      path.pop_back();
    }
    return {};
  }

 private:
  std::vector<TVertexIdList> FWays;
};

TEST(UnVectorGraph, RememberingDeadEndsChangesNoLoop) {
  // The fixed seed gives the same 30 figures on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 30; ++round) {
    TCurveTags curves;
    for (int i = 0; i < 2 * 64; ++i) {
      // Two lines start at each of 8 by 8 points, an upright for even i and a level one for odd i.
      // For i = 19 that is column 1, row 1 and the line from (10, 10) to (20, 10).
      const TPoint2D from{10.0 * (i / 2 % 8), 10.0 * (i / 16)};
      if (random() % 10 < 7) curves[Line(from, from + (i % 2 ? TPoint2D{10, 0} : TPoint2D{0, 10}))] = i;
    }
    TUnVectorGraph graph(curves);
    TNaiveSearch naive(graph);
    std::vector<bool> visited(graph.VertexCount());
    std::vector<std::vector<double>> expected;
    for (int start = 0; start < graph.VertexCount(); ++start) {
      const TVertexIdList loop = visited[start] ? TVertexIdList{} : naive.TakeLoop({start});
      if (!loop.empty()) expected.emplace_back();
      for (int i = 0; i < CountOf(loop); ++i) {
        const TPoint2D middle = MidPoint(graph.GetVertex(loop[i]), graph.GetVertex(loop[(i + 1) % loop.size()]));
        expected.back().insert(expected.back().end(), {middle.X, middle.Y});
        // A loop uses two of the edges at a vertex. With fewer than four, at most one is left, and
        // no further loop can pass. A vertex with four may still start another one.
        if (graph.FAdjList[loop[i]].size() < 4) visited[loop[i]] = true;
      }
    }
    std::vector<std::vector<double>> found;
    for (const TCurveLoop& loop : graph.searchLoop(false)) {
      found.emplace_back();
      // On a straight line the point at parameter 0.5 is the midpoint, so these numbers match the
      // ones gathered from the vertices.
      for (const auto& [curve, tag] : loop) {
        found.back().insert(found.back().end(), {curve->PointAtParam(0.5).X, curve->PointAtParam(0.5).Y});
      }
    }
    // Without this, two searches that both found nothing would count as agreeing.
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(found, expected);
  }
}

}  // namespace
}  // namespace dravik::commonline
