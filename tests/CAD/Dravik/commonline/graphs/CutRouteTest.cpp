/*
 * Runs whole cutting routes through TRouteRational and compares the index of the first failing
 * part, or -1, with the expected one. The rule under test is order: a polyline may not run into an
 * area that earlier cuts have already closed, while running along its edge or touching its corner
 * is fine. Most tests build a route from short polylines, pass it to FailingPart and read one
 * number back. The last tests skip the route and feed TCutFreeAreas and the point keys directly,
 * since the verdict depends on how these treat nesting, touching stretches and coordinates far
 * from the origin.
 */
#include <gmock/gmock.h>

#include "CAD/Dravik/commonline/graphs/CutFreeAreas.h"
#include "CAD/Dravik/commonline/graphs/CutRoute.h"

namespace dravik::commonline {
namespace {

// Part indexes start at 0, so -1 can share one int with them without being taken for a part.
constexpr int kAccepted = -1;

TVPolyline2D Path(std::initializer_list<TPoint2D> points) { return {points}; }
TVPolyline2D Square(double low, double high) { return TVPolyline2D::FromRect({{low, low}, {high, high}}); }

// FailPart is read only after JudgeRational has returned false. It is the index of a polyline
// within the route, not of a segment, so a route that fails within its single polyline gives 0.
// Both optional checks are off unless a test asks for them.
int FailingPart(const TVPolyline2DList& route, bool checkSelf = false, bool checkOverLap = false) {
  TRouteRational check(route, checkSelf, checkOverLap);
  return check.JudgeRational() ? kAccepted : check.FailPart;
}

// Swapping two parts can change the verdict. With the square first, part 0 closes it and the line
// at height 5 runs through the loose piece, so part 1 fails. With the line first, the square is
// still whole when it is crossed, and the route passes. The same holds for holes: the inner square
// must be cut before the outer one.
TEST(RouteRational, RejectsARouteThatReturnsToAPieceCutFree) {
  const TVPolyline2D square = Square(0, 10);
  const TVPolyline2D across = Path({{-5, 5}, {45, 5}});
  // FailPart counts from 0 over the polylines. In the lattice case the rows and the other four
  // columns are parts 0 to 8, and the column at x 10 comes last. By then the columns at 0 and 20
  // have closed the cells it runs through, so part 9 fails.
  const struct {
    const char* Name;
    TVPolyline2DList Route;
    int FailPart;
  } cases[] = {
      {"across a closed square", {square, across}, 1},
      {"across before it closes", {across, square}, kAccepted},
      {"hole first", {Square(4, 6), square}, kAccepted},
      {"hole last", {square, Square(4, 6)}, 1},
      {"from side to side", {square, Path({{0, 5}, {10, 5}})}, 1},
      {"along a side and on through it",
       {Path({{0, 0}, {5, 0}, {5, -5}, {9, -5}, {9, 5}, {0, 5}, {0, 0}}), Path({{0, 0}, {9, 0}})},
       1},
      {"away from a side", {square, Path({{10, 5}, {20, 5}})}, kAccepted},
      {"touching a corner", {square, Path({{20, 5}, {10, 10}, {20, 15}})}, kAccepted},
      {"into its own loop", {Path({{0, -5}, {0, 10}, {10, 10}, {10, 0}, {-5, 0}, {-5, 5}, {5, 5}})}, 0},
      {"spiral", {Path({{0, 0}, {10, 0}, {10, 10}, {1, 10}, {1, 1}, {9, 1}, {5, 5}})}, kAccepted},
      {"triangle of three cuts",
       {Path({{-1, 0}, {11, 0}}), Path({{0, -1}, {0, 11}}), Path({{11, -1}, {-1, 11}}), Path({{2, 2}, {3, 3}})},
       3},
      {"closed on a tiny upright",
       {Path({{0, -0.004}, {0, 0.004}}), Path({{5, 0.002}, {-5, 0.002}}), Path({{-5, -0.002}, {5, -0.002}}),
        Path({{4, -1}, {4, 1}}), Path({{-1, 0}, {2, 0}})},
       4},
      {"from corner to corner", {square, Path({{-5, 5}, {5, -5}}), Path({{0, 10}, {10, 0}})}, 2},
      {"a dot inside", {square, Path({{5, 5}})}, 1},
      {"between two pieces", {square, Square(20, 30), Path({{15, -5}, {15, 35}, {12, 15}})}, kAccepted},
      {"a lattice in no order, one row cut there and back",
       {Path({{50, 20}, {-5, 20}}), Path({{-5, 0}, {50, 0}, {-5, 0}}), Path({{50, 10}, {-5, 10}}),
        Path({{20, -5}, {20, 50}}), Path({{0, -5}, {0, 50}}), Path({{30, -5}, {30, 50}}), Path({{50, 30}, {-5, 30}}),
        Path({{40, 50}, {40, -5}}), Path({{50, 40}, {-5, 40}}), Path({{10, -5}, {10, 50}})},
       9},
      {"without extent", {Path({}), Path({{1, 1}}), Path({{2, 2}, {2, 2}}), Path({{0, 2}, {4, 2}})}, kAccepted},
      {"along a side of a piece cut free", {Path({{0, 0}, {20, 0}}), square, Path({{15, 0}, {5, 0}})}, kAccepted},
      {"along a side of a piece cut free and into it",
       {Path({{0, 0}, {20, 0}}), square, Path({{15, 0}, {5, 0}, {5, 5}})},
       2},
      {"along a side of a piece cut free from beyond its corner", {square, Path({{15, 0}, {5, 0}})}, kAccepted},
      {"through a corner of a piece cut free where its outline turns",
       {Path({{0, 0}, {10, 0}, {0, 10}, {0, 0}}), Path({{10, -5}, {10, 5}})},
       kAccepted},
      {"from the corner of a piece just closed through it",
       {Path({{10, 0}, {0, 0}, {0, 10}, {20, 10}, {20, 0}}), Path({{20, 0}, {10, 0}, {10, 10}})},
       1},
      {"one piece that closes and runs on through what it closed",
       {Path({{10, 0}, {0, 0}, {0, 10}, {20, 10}, {20, 0}, {10, 0}, {10, 10}})},
       0},
      {"along the sides of two pieces cut free, past where both turn off an earlier cut",
       {Path({{10, 0}, {10, 20}}), Path({{10, 0}, {20, 0}, {20, 10}, {10, 10}}), Path({{20, 10}, {20, 20}, {10, 20}}),
        Path({{20, 10}, {0, 10}})},
       kAccepted},
      {"through where two pieces cut free turn off an earlier cut, into one of them",
       {Path({{10, 0}, {10, 20}}), Path({{10, 0}, {20, 0}, {20, 10}, {10, 10}}), Path({{20, 10}, {20, 20}, {10, 20}}),
        Path({{5, 5}, {15, 15}})},
       3},
      {"along a cut that reaches into a piece cut free from its side",
       {Path({{0, 5}, {5, 5}}), square, Path({{0, 5}, {5, 5}})},
       2},
      {"back along a cut that reaches into a piece cut free from its corner",
       {Path({{0, 0}, {5, 5}}), square, Path({{5, 5}, {0, 0}})},
       2},
      {"along a cut across a piece cut free, through its side where that cut crosses it",
       {Path({{20, 30}, {10, 20}, {20, 10}}), Path({{20, 20}, {10, 10}}), Path({{20, 10}, {30, 20}, {20, 30}}),
        Path({{10, 10}, {20, 20}})},
       3},
      {"closed past the corner of a piece cut free before",
       {Path({{40, 20}, {40, 30}, {40, 40}}), Path({{10, 20}, {20, 20}}), Path({{20, 20}, {30, 20}}),
        Path({{20, 10}, {30, 10}, {30, 0}}), Path({{20, 10}, {10, 10}}), Path({{40, 20}, {30, 20}, {30, 30}, {40, 30}}),
        Path({{10, 10}, {10, 20}}), Path({{30, 20}, {30, 10}}), Path({{20, 10}, {20, 20}})},
       8},
  };
  // All cases run with the nesting and overlap checks off, so a part that fails here does so for
  // running into a closed area. EXPECT_EQ lets the remaining rows run after a mismatch, and the
  // name tells which row it was.
  for (const auto& [name, route, failPart] : cases) EXPECT_EQ(FailingPart(route), failPart) << name;
}

// The verdict must depend on the shape of the route and not on where it lies. Only the extent is
// limited, which the last expectation here checks.
TEST(RouteRational, JudgesARouteFarOutAsTheSameRouteAtTheOrigin) {
  const TVPolyline2D square = Square(0, 10);
  const TVPolyline2D across = Path({{-5, 5}, {45, 5}});
  const std::pair<TVPolyline2DList, int> cases[] = {
      {{square, across}, 1},
      {{across, square}, kAccepted},
      {{square, Square(4, 6)}, 1},
      {{Path({{0, 0}, {10, 0}, {10, 10}, {1, 10}, {1, 1}, {9, 1}, {5, 5}})}, kAccepted},
      {{Path({{-1, 0}, {11, 0}}), Path({{0, -1}, {0, 11}}), Path({{11, -1}, {-1, 11}}), Path({{2, 2}, {3, 3}})}, 3},
  };
  // The offsets cover three sign combinations and grow to 9e8. Neighbouring doubles there are
  // about 1.2e-7 apart, so a moved coordinate can be off by a rounding error, but still far less
  // than a thousandth.
  for (const TPoint2D offset : {TPoint2D{3e6, 3e6}, TPoint2D{-2e7, 2e7}, TPoint2D{4e8, -9e8}}) {
    for (const auto& [route, failPart] : cases) {
      // The cases are shared by all offsets, so a copy is moved; shifting the case itself would
      // add the offsets up.
      TVPolyline2DList moved = route;
      for (TVPolyline2D& polyline : moved) {
        for (TPoint2D& point : polyline.Points) point += offset;
      }
      EXPECT_EQ(FailingPart(moved), failPart) << offset.ToString() << " " << failPart;
    }
  }
  // The square reaches from y 0 to 10 and the line from x 0 to 1e5, which gives the 100000 by 10
  // in the message. That is one more than the 99999 allowed across, and the route is refused with
  // an exception instead of being given a verdict.
  EXPECT_THAT(
      [&] {
        FailingPart({square, Path({{0, 5}, {1e5, 5}})});
      },
      testing::ThrowsMessage<ERangeError>(testing::HasSubstr(
          "spans 100000 mm across and 10 mm up, but its crossings can be told apart only within 99999 mm")));
}

TEST(RouteRational, GoesStraightOnPastAStubToCloseTheLoop) {
  // The square closes where it began, and walking it back the first junction is the foot of the stub: the way round
  // goes straight on past it.
  for (int foot = 0; foot <= 10; ++foot) {
    // The foot moves along the whole bottom side in steps of 1. At 0 and 10 it falls on a corner,
    // where going straight on is not possible for the square, and between them it splits the side
    // in two.
    const TVPolyline2D stub = Path({{double(foot), -5}, {double(foot), 0}});
    // The stub is part 0 and the square part 1, so 2 means that the square was known as closed
    // when the line at height 5 came.
    EXPECT_EQ(FailingPart({stub, Square(0, 10), Path({{-5, 5}, {15, 5}})}), 2) << foot;
  }
}

TEST(RouteRational, GoesStraightOnOnlyWhereNoTurnClosesTheLoop) {
  // The line is cut there and back across the square, which cuts its lower part free where it closes. Going straight on
  // where the walk first meets the line would find the upper part instead, and the last cut through the lower part
  // would pass.
  const TVPolyline2DList route{Path({{2, 4}, {5, 4}, {1, 4}}), Path({{5, 0}, {4, 0}, {4, 5}, {5, 5}, {5, 0}}),
                               Path({{5, 3}, {2, 3}})};
  // The lower part spans x 4 to 5 and y 0 to 4, the upper one only y 4 to 5. The last cut runs at
  // y 3, so it fails only if the lower part has been recorded.
  EXPECT_EQ(FailingPart(route), 2);
}

TEST(RouteRational, ClosesALoopThatPassesAPointByTwoWays) {
  // The top of the square is cut there and back and a piece of its left side twice, so the way round passes the ends
  // of both by more than one way. The right side closes the square, and the last cut runs into it.
  const TVPolyline2D top = Path({{0, 10}, {10, 10}, {0, 10}, {0, 0}});
  // The cut from (10, 10) to (5, 5) belongs to the same polyline as the side that closes the
  // square, so the failing part is 1 and not a later one.
  EXPECT_EQ(FailingPart({top, Path({{0, 4}, {0, 6}, {-5, 6}, {-5, 0}, {10, 0}, {10, 10}, {5, 5}})}), 1);
  // Here the top is retraced from x 20 back to 10, and the line at x 10 is cut again from y 10 to
  // 17.5. The side at x 20 closes the area to the right of that line, and the last segment ends
  // inside it at (12.5, 17.5).
  EXPECT_EQ(FailingPart({Path({{7.5, 20}, {20, 20}, {10, 20}, {10, 7.5}}),
                         Path({{10, 10}, {10, 17.5}, {2.5, 10}, {20, 5}, {20, 20}, {12.5, 17.5}})}),
            1);
}

TEST(RouteRational, KnowsTheWholeCellOfACombAsCutFree) {
  // Rows with a stub hanging into each cell, then the columns: each loop goes straight on past the foot of a stub, and
  // one search after another takes a way that another one has left.
  TVPolyline2DList comb;
  // Each row is followed by its three stubs, which end on the row from 2.5 below. The stubs under
  // row 0 hang outside the cells that the columns close later.
  for (int row = 0; row < 3; ++row) {
    comb.push_back(Path({{-10, 10.0 * row}, {30, 10.0 * row}}));
    for (int cell = 0; cell < 3; ++cell)
      comb.push_back(Path({{10.0 * cell + 5, 10.0 * row - 2.5}, {10.0 * cell + 5, 10.0 * row}}));
  }
  for (int column = 0; column <= 3; ++column) comb.push_back(Path({{10.0 * column, -10}, {10.0 * column, 30}}));
  // The comb must pass alone; otherwise a failure below would not show that the added cut caused
  // it.
  EXPECT_EQ(FailingPart(comb), kAccepted);
  // The first five points surround the stub in the cell from (0, 10) to (10, 20): near its corners
  // and close to its middle. If the area were recorded with a part missing, one of these places
  // could slip through. The last two points try other cells.
  for (const TPoint2D point : {TPoint2D{1, 11}, {1, 19}, {4, 15}, {9, 11}, {9, 19}, {21, 1}, {16, 14}}) {
    TVPolyline2DList route = comb;
    // The cut is so short that it stays within the cell and meets no line of the comb. It can fail
    // only because its surroundings are already loose.
    route.push_back(Path({point, point + TPoint2D{0.1, 0.1}}));
    // The count of the comb, 3 rows with 3 stubs each and 4 columns, is 16, which is also the
    // index of the part appended after it.
    EXPECT_EQ(FailingPart(route), CountOf(comb)) << point.X << "," << point.Y;
  }
}

TEST(RouteRational, KnowsEveryCellOfALatticeAsCutFree) {
  TVPolyline2DList lattice;
  for (int i = 0; i < 4; ++i) lattice.push_back(Path({{-5, 10.0 * i}, {35, 10.0 * i}}));
  // Neighbouring columns run in opposite directions, so the cells are closed by cuts going up as
  // well as down.
  for (int i = 0; i < 4; ++i)
    lattice.push_back(Path({{10.0 * i, i % 2 ? -5.0 : 35.0}, {10.0 * i, i % 2 ? 35.0 : -5.0}}));
  // Both optional checks are on: cells that share sides count neither as nested nor as overlapping
  // cuts.
  EXPECT_EQ(FailingPart(lattice, true, true), kAccepted);
  for (int cell = 0; cell < 9; ++cell) {
    // Cells are numbered row by row. Cell 5 has column 2 and row 1, so its middle is (25, 15).
    const TPoint2D middle{5.0 + 10 * (cell % 3), 5.0 + 10 * (cell / 3)};
    TVPolyline2DList route = lattice;
    route.push_back(Path({middle, middle + TPoint2D{1, 1}}));
    EXPECT_EQ(FailingPart(route), 8) << cell;
  }
}

// The two calls must agree on each route; the test does not state which verdict is right. It
// guards a shortcut: what is skipped when the nesting check is off may not change the result.
TEST(RouteRational, JudgesAlikeWhetherOrNotItSearchesTheLoops) {
  const TVPolyline2DList lattice{Path({{-10, 0}, {20, 0}}), Path({{20, 10}, {10, 10}, {-10, 10}}),
                                 Path({{0, -10}, {0, 20}}), Path({{10, 20}, {10, -10}})};
  std::vector<TPoint2D> places;
  // A 5 by 5 grid from -5 to 15 in steps of 5 puts places on crossings, on sides, inside cells and
  // outside. For i = 7 the place is (5, 0), halfway along a side.
  for (int i = 0; i < 25; ++i) places.push_back({5.0 * (i % 5 - 1), 5.0 * (i / 5 - 1)});
  for (const TPoint2D from : places) {
    // All 625 ordered pairs are tried, including those where both ends are the same place and the
    // last part has no length.
    for (const TPoint2D to : places) {
      TVPolyline2DList route = lattice;
      route.push_back(Path({from, to}));
      // The check for nested pieces needs every loop.
      EXPECT_EQ(FailingPart(route), FailingPart(route, true)) << from.X << "," << from.Y << " " << to.X << "," << to.Y;
    }
  }
}

// The stretch from x 5 to 10 is cut twice. No area is closed, so the route passes unless the third
// argument turns the overlap check on, which then names the later part.
TEST(RouteRational, RejectsOverlapsOnlyOnRequest) {
  const TVPolyline2DList route{Path({{0, 0}, {10, 0}}), Path({{5, 0}, {15, 0}})};
  EXPECT_EQ(FailingPart(route), kAccepted);
  EXPECT_EQ(FailingPart(route, false, true), 1);
}

// Nesting depends on the order of Add. The square from 4 to 6 lies inside the one from 0 to 10 but
// was added before it, which is allowed. The square from 1 to 2 comes after the large one and is
// inside it.
TEST(CutFreeAreas, FindsAPieceInsideAnEarlierOne) {
  TCutFreeAreas areas;
  areas.Add({Square(4, 6), {}});
  areas.Add({Square(0, 10), {}});
  EXPECT_FALSE(areas.HasNestedPiece());
  areas.Add({Square(1, 2), {}});
  EXPECT_TRUE(areas.HasNestedPiece());
}

TEST(CutFreeAreas, MergesOverlappingStretchesButKeepsTheSeamsWhereTheyOnlyMeet) {
  TCutFreeAreas areas;
  // The stretches come unsorted, and one runs backwards. That one, 4.5 to 2.5, bridges 2 to 3 and
  // 4 to 5 into one stretch from 2 to 5. The stretch from 5 to 6 only meets it, so 5 stays a seam,
  // as does 9.
  areas.Add({{}, {{2, 3}, {4, 5}, {8, 9}, {9, 10}, {0, 1}, {4.5, 2.5}, {5, 6}}});
  for (const double position : {0.5, 3.0, 3.5, 4.9, 5.1, 5.9, 8.5, 9.5})
    EXPECT_TRUE(areas.IsOnOutline(position)) << position;
  // Ends and seams do not count as on the outline, and neither does a position within half a
  // thousandth of an end, such as 2.0005 or 5.9995. Position 4.5, by contrast, has vanished into
  // the merged stretch.
  for (const double position : {0.0, 1.5, 2.0005, 5.0, 5.9995, 7.0, 9.0, 11.0}) {
    EXPECT_FALSE(areas.IsOnOutline(position)) << position;
  }
}

TEST(RoutePointKey, IsCutTowardZeroAndDecodesInEveryQuadrant) {
  EXPECT_EQ(EncodePoint({-0.0004, 2.5}), EncodePoint({0, 2.5}));
  // These coordinates have an exact binary form and at most three decimals, so decoding can be
  // compared for equality without a tolerance.
  for (const TPoint2D point : {TPoint2D{1.5, 2.25}, {-1.5, 2.25}, {1.5, -2.25}, {-49999.5, -2.25}}) {
    EXPECT_EQ(DecodePoint(EncodePoint(point)), point);
  }
  // Far out the keys stay 64 bits, and those of neighbouring points differ.
  const TPoint2D far{4e8, -9e8};
  EXPECT_NE(EncodePoint(far), EncodePoint(far + TPoint2D{0.001, 0}));
  EXPECT_NE(EncodePoint(far), EncodePoint(far + TPoint2D{0, 0.001}));
  // This point lies a full key span to the right and one step lower. If a key merely counted steps
  // along rows of that length, the end of one row would run into the start of the next.
  EXPECT_NE(EncodePoint(far), EncodePoint(far + TPoint2D{kMaxKeySpan.X, -0.001}));
}

}  // namespace
}  // namespace dravik::commonline
