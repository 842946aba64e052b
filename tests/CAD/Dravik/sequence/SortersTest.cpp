/*
 * Sorts small sets of named shapes and compares what a sorter leaves behind: the order, the start
 * points, the fill flags, the reversals, the status and the log. The coordinates and sides are
 * picked so that each expected order can be worked out by hand. A sort writes to the curves it is
 * given, so tests that compare settings build their shapes anew for each round. A failure inside
 * Sort does not throw; it shows in ResultStatus and the log, which is why tests that bypass Order
 * read the status themselves where it matters. Fly-cuts are made by running the drawing command,
 * not by hand.
 */
#include "CAD/Dravik/sequence/SPtModifier.h"
#include "CAD/Dravik/sequence/SorterFactory.h"
#include "host/runtime/ShowProgressTool.h"
#include "tests/CAD/Dravik/sequence/SortFixture.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::sequence {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

// With these keys a part is tiny by its size: a side of 10 still counts, a width of 10.1 does not.
const TKeys kTinyBySize{{"TinyFirst", "1"}, {"FindTinyStyle", "1"}};

// Each name is the square's left edge. Neither this order nor its reverse is sorted, so a sorter
// that leaves the list alone can't pass for one that sorts by position.
TZorShapeList RowOfFive() {
  TZorShapeList squares;
  for (const int x : {80, 20, 60, 0, 40}) squares.push_back(Square(std::to_string(x), {1.0 * x, 0}, 10));
  return squares;
}

// The squares 100, 50 and 20 are nested, and their fill must alternate with depth: 100 is an
// outline, 50 a hole, 20 an outline again. "apart" may come first or last, but not between the
// nested ones.
TEST(Sorters, EveryTreeStyleCutsContentsFirstAndTellsOutlinesFromHoles) {
  for (const int style : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 18, 100, 1000}) {
    for (const bool moves : {false, true}) {
      const TCurveList c{Square("50", {25, 25}, 50), Square("apart", {200, 0}, 30), Square("100", {0, 0}, 100),
                         Square("20", {40, 40}, 20)};
      // The hole starts with the wrong flag, so the check below proves that a sort with fill style
      // 1 clears it as well as setting the others.
      c[0]->SetIsFill(true);
      EXPECT_THAT(Names(Sorter(style, {}, 1, moves)->Sort(TZorShapeList(c.begin(), c.end()), {0, 0})),
                  testing::AnyOf("20 50 100 apart", "apart 20 50 100"))
          << style;
      EXPECT_TRUE(c[2]->GetIsFill() && !c[0]->GetIsFill() && c[3]->GetIsFill() && c[1]->GetIsFill()) << style;
    }
  }
}

// One input gives a different order for each kind of style, which shows that the number leads to
// the right calculation. Style 1000 leaves the input order as it is.
TEST(Sorters, EachStyleReachesItsCalculator) {
  for (const int style : {1, 5, 15, 16}) EXPECT_EQ(Order(style, RowOfFive()), "0 20 40 60 80") << style;
  EXPECT_EQ(Order(6, RowOfFive()), "80 60 40 20 0");
  EXPECT_EQ(Order(1000, RowOfFive()), "80 20 60 0 40");
  // After "0" the square at 20 lies within the distance of 30, so the sort skips it and goes on to
  // 40.
  EXPECT_EQ(Order(15, RowOfFive(), {{"HeatSkipDist", "30"}}).substr(0, 4), "0 40");
  EXPECT_NE(Order(18, RowOfFive(), {{"ColCount", "2"}}), Order(18, RowOfFive(), {{"RowCount", "2"}}));

  // The sides 1, 2, 3 and 4 belong to E, S, W and N, the order expected of style 3. W at 48 and E
  // at 52 differ in height, so that styles 7 and 8, which go up and down, have no tie to break.
  const TZorShapeList compass{Square("N", {52, 100}, 4), Square("W", {0, 48}, 3), Square("E", {100, 52}, 1),
                              Square("S", {40, 10}, 2)};
  EXPECT_EQ(Order(3, compass), "E S W N");
  EXPECT_EQ(Order(7, compass), "S W E N");
  EXPECT_EQ(Order(8, compass), "N E W S");
  // The round may begin at any of the four, so the order is looked for in a turn written out
  // nearly twice: "E S W N" is found in "N E S W N E S".
  EXPECT_THAT("N E S W N E S", HasSubstr(Order(9, compass)));
  EXPECT_THAT("N W S E N W S", HasSubstr(Order(10, compass)));
  // Only the last name is compared. Rows taken upward end with N, the highest square; the default
  // columns, taken to the right, end with E.
  EXPECT_EQ(Order(11, compass, {{"GridRegionGap", "20"}, {"GridIsVertical", "0"}, {"GridIsSnake", "0"}}).back(), 'N');
  EXPECT_EQ(Order(11, compass, {{"GridRegionGap", "20"}}).back(), 'E');
}

// The last two arguments of Sorter come back as parameters, but style 1000 keeps CanChangeStartPt
// at "0" even when moves are allowed. A flag is on when its text is "1": "true" neither switches
// TinyFirst on nor makes the sort fail, so "large", the nearer, stays first.
TEST(Sorters, ParametersAndUnknownStyles) {
  EXPECT_EQ(Sorter(1, {}, 3, true)->GetParamStr("FillStyle"), "3");
  EXPECT_EQ(Sorter(1, {}, 3, true)->GetParamStr("CanChangeLineStartPt"), "1");
  EXPECT_EQ(Sorter(1000, {}, 3, true)->GetParamStr("CanChangeStartPt"), "0");
  EXPECT_EQ(Order(1, {Square("large", {0, 0}, 50), Square("tiny", {90, 0}, 2)}, {{"TinyFirst", "true"}}), "large tiny");
  // The table of styles, which the job check shows, is the factory's.
  for (int style = -2; style <= 1001; ++style) {
    if (std::ranges::find(TSorterFactory::kStyles, style) != TSorterFactory::kStyles.end()) {
      EXPECT_NO_THROW(Sorter(style)) << style;
    } else {
      EXPECT_THROW(Sorter(style), EAssertionFailed) << style;
    }
  }
  // An empty list is a success: it gives an empty order and leaves the status empty.
  for (const int style : {1, 16, 100}) EXPECT_EQ(Order(style, {}), "");
}

// Building the sorter and setting the parameter accept the bad value; it comes to light only in
// Sort, which catches the error, logs it, sets the status to "1" and hands back the shapes in the
// order they came.
TEST(Sorters, AFailureAnswersTheInputOrderAndSaysSo) {
  const std::vector<std::pair<int, TKeys>> cases{
      {1, {{"Tol", "abc"}}}, {16, {{"SPtType", "1.5"}}}, {100, {{"OuterSortStyle", "2"}}}};
  for (const auto& [style, keys] : cases) {
    const TCapturedLog log;
    const auto sorter = Sorter(style, keys);
    EXPECT_EQ(Names(sorter->Sort(RowOfFive(), {0, 0})), "80 20 60 0 40");
    EXPECT_EQ(sorter->GetParamStr("ResultStatus"), "1");
    EXPECT_THAT(log.Text, ContainsRegex("排序报错\n.Error. TVyBaseSorter.Sort: 排序异常 ."));
  }
}

TEST(Sorters, AFlyCutAcrossTheHolesOfTwoPartsIsCutBeforeBoth) {
  // The holes of A and B lie on one line, so that one fly-cut takes both.
  TestDrawing drawing{Square("holeA", {40, 40}, 20), Square("holeB", {190, 40}, 20)};
  drawing.SelectAll().Run("FlyScan", 3);
  ASSERT_EQ(drawing.Shapes().size(), 1U);
  const TShapePtr flyCut = Named("fly", drawing.Shapes()[0]);
  const TZorShapeList shapes{Square("A", {0, 0}, 100), flyCut, Square("B", {150, 0}, 100)};
  for (const int style : TSorterFactory::kStyles) {
    // One home lies nearer to A and the other nearer to B, so neither end may tempt a style to cut
    // a part before the holes in it.
    for (const TPoint2D home : {TPoint2D{0, 0}, TPoint2D{300, 0}}) {
      const std::unique_ptr<IVySorter> sorter = Sorter(style);
      const std::string order = Names(sorter->Sort(shapes, home));
      EXPECT_EQ(sorter->GetParamStr("ResultStatus"), "") << style;
      EXPECT_THAT(order, testing::StartsWith("fly ")) << style << " from " << home.ToString();
    }
  }
}

TShapePtr FlyCutOf(TZorShapeList shapes) {
  TestDrawing drawing(std::move(shapes));
  drawing.SelectAll().Run("FlyScan", 3);
  // ASSERT_EQ can't be used in a function that returns a value. If the command leaves no shape at
  // all, `at` throws instead of reading past the end.
  EXPECT_EQ(drawing.Shapes().size(), 1U);
  return Named("fly", drawing.Shapes().at(0));
}

TEST(Sorters, AFlyCutComesAfterWhatLiesInItsHolesAndBeforeWhatHoldsThem) {
  // Shapes, what comes before the fly-cut and after it, and what comes next. A small part in a hole falls out once the
  // fly-cut has cut round it; a fly-cut that also cuts a part's outline frees the part's other holes with it. The
  // fly-cut of the holes of A and B ends in B, which is cut next rather than after a way back to A.
  struct TCase {
    // The numbers in Before, After and Next are indexes into Shapes. Next is the shape that must
    // follow the fly-cut directly; when it is empty, that is not checked.
    TZorShapeList Shapes;
    std::vector<int> Before;
    std::vector<int> After;
    std::optional<int> Next;
  };
  // In the first case the fly-cut is index 2, so inA (1) and inB (4) precede it and A (0) and B
  // (3) follow. In the second it is index 0 and holds the outline of A, so holeOfA must precede it
  // too, while "apart" may come anywhere.
  const TCase cases[] = {
      {{Square("A", {0, 0}, 100), Square("inA", {45, 45}, 10),
        FlyCutOf({Square("holeA", {40, 40}, 20), Square("holeB", {190, 40}, 20)}), Square("B", {150, 0}, 100),
        Square("inB", {195, 45}, 10)},
       {1, 4},
       {0, 3},
       3},
      {{FlyCutOf({Square("A", {0, 0}, 100), Square("holeA", {40, 40}, 20)}), Square("inA", {45, 45}, 10),
        Square("holeOfA", {10, 10}, 10), Square("apart", {150, 0}, 10)},
       {1, 2},
       {},
       {}},
  };
  for (const TCase& fixture : cases) {
    for (const int style : TSorterFactory::kStyles) {
      for (const TPoint2D home : {TPoint2D{0, 0}, TPoint2D{300, 0}}) {
        const TZorShapeList order = Sorter(style)->Sort(fixture.Shapes, home);
        SCOPED_TRACE(testing::Message() << style << " from " << home.ToString() << ": " << Names(order));
        ASSERT_EQ(order.size(), fixture.Shapes.size());
        // Finds a shape by its pointer, so the sorter has to return the very objects it was given.
        // The fly-cut is found by name because its index differs between the cases.
        const auto at = [&](int i) { return std::ranges::find(order, fixture.Shapes[i]) - order.begin(); };
        const auto fly =
            std::ranges::find_if(order, [](const TShapePtr& shape) { return shape->GetLayerName() == "fly"; });
        for (const int i : fixture.Before) EXPECT_LT(at(i), fly - order.begin()) << fixture.Shapes[i]->GetLayerName();
        for (const int i : fixture.After) EXPECT_GT(at(i), fly - order.begin()) << fixture.Shapes[i]->GetLayerName();
        if (fixture.Next) {
          EXPECT_EQ(at(*fixture.Next), fly - order.begin() + 1);
        }
      }
    }
  }
}

// By default all marks come first. With MarkGroupStyle 1 a mark goes before everything else of its
// part, the holes included; with 2 it goes after the holes and before the outline.
TEST(Sorters, MarksComeBeforeAllPartsOrBeforeTheirOwn) {
  const TZorShapeList shapes{Square("A", {0, 0}, 50), Square("holeA", {5, 5}, 15),
                             Square("markA", {30, 30}, 12, kMarkPort), Square("B", {100, 0}, 60),
                             Square("markB", {110, 10}, 12, kMarkPort)};
  for (const int style : {1000, 1}) {
    EXPECT_THAT(Order(style, shapes), testing::StartsWith("markA markB "));
    EXPECT_EQ(Order(style, shapes, {{"MarkGroupStyle", "1"}}), "markA holeA A markB B");
    EXPECT_EQ(Order(style, shapes, {{"MarkGroupStyle", "2"}}), "holeA markA A markB B");
  }
  // The loop above compares just the start of the default order, as the rest depends on the style.
  // For style 1000 the rest is the input order with the hole before its part.
  EXPECT_EQ(Order(1000, shapes), "markA markB holeA A B");
}

// Combines the two groupings, tiny parts first and marks by part, and expects all seven names
// once. "frame" is a mark that encloses "framed" and is still cut before it: the rule for marks
// outranks contents first. "dot", a mark in no part, is small enough to go with the tiny ones.
TEST(Sorters, MarkGroupsLoseNothingAndDoubleNothing) {
  TKeys keys = kTinyBySize;
  keys.emplace_back("MarkGroupStyle", "1");
  const TZorShapeList shapes{Square("large", {0, 0}, 50),          Square("frame", {5, 5}, 30, kMarkPort),
                             Square("framed", {10, 10}, 15),       Square("tiny", {100, 0}, 9),
                             Square("tinyHole", {101, 1}, 2),      Square("tinyMark", {105, 5}, 2, kMarkPort),
                             Square("dot", {120, 0}, 3, kMarkPort)};
  for (const int style : {1000, 5}) {
    EXPECT_EQ(Order(style, shapes, keys), "tinyMark tinyHole tiny dot frame framed large") << style;
  }
}

TEST(Sorters, TinyPartsBySize) {
  const TShapePtr large = Square("large", {0, 0}, 100);
  EXPECT_EQ(Order(1, {large, Square("small", {200, 0}, 8), Square("hole", {203, 3}, 2)}, kTinyBySize),
            "hole small large");
  // The side of "limit" is exactly 10, so it is tiny and goes first although "wide", at 10.1, is
  // nearer to the origin. "wide" is then merely the nearest of the others.
  EXPECT_EQ(
      Order(1, {large, Square("limit", {200, 0}, 10), Named("wide", Rectangle({150, 0}, {160.1, 5}))}, kTinyBySize),
      "limit wide large");
  // Style 1000 would otherwise keep "pin" next to "other"; being tiny, it moves ahead of "big",
  // and "other" stays last.
  EXPECT_EQ(Order(1000, {large, Square("big", {5, 5}, 40), Square("other", {200, 0}, 50), Square("pin", {210, 9}, 2)},
                  kTinyBySize),
            "pin big large other");
  // Within the margin of containment, a contour may be wider than the tiny one around it.
  const TZorShapeList nested{large, Square("outer", {200, 0}, 10), Named("slot", Rectangle({199.95, 2}, {210.05, 8})),
                             Square("inner", {204, 4}, 2)};
  // "slot" is 10.1 wide and so not tiny by itself, but it must go along with "outer", or it would
  // be cut after the contour that holds it.
  for (const int style : {1, 1000}) EXPECT_EQ(Order(style, nested, kTinyBySize), "inner slot outer large");
}

// What counts as tiny depends on the other areas. An area of 45 goes with 10 when the third is
// 5000, but not when it is 400; 60 is left out even beside 5000. In the second case the order
// stays as it was, with no part moved ahead.
TEST(Sorters, TinyPartsByClustering) {
  const std::vector<std::pair<std::vector<double>, std::string>> cases{{{400, 3, 420, 2}, "b d a c"},
                                                                       {{30, 9, 100, 1}, "a b c d"},
                                                                       {{5000, 45, 10}, "b c a"},
                                                                       {{400, 45, 10}, "c a b"},
                                                                       {{5000, 60, 10}, "c a b"}};
  for (const auto& [areas, order] : cases) {
    TZorShapeList shapes;
    for (const double area : areas) {
      // Name and position both come from the count before the push: "a" at 0, "b" at 100. The
      // largest side, about 70.7, is below 100, so the squares never overlap.
      shapes.push_back(Square({static_cast<char>('a' + shapes.size())}, {100.0 * CountOf(shapes), 0}, std::sqrt(area)));
    }
    EXPECT_EQ(Order(5, shapes, {{"TinyFirst", "1"}}), order);
  }

  const TCapturedLog log;
  // The insert of an empty block has no shape to measure: it is logged and kept among the ordinary
  // parts, and the sort still succeeds. The strip has an area of only 0.1 * 90 = 9 but is not
  // treated as tiny.
  EXPECT_EQ(Order(5,
                  {Square("large", {0, 0}, 50), Named("empty", Block({})->NewInsert({70, 0})),
                   Named("strip", Rectangle({80, 0}, {80.1, 90})), Square("tiny", {99, 0}, 2)},
                  {{"TinyFirst", "1"}}),
            "tiny large empty strip");
  EXPECT_THAT(log.Text, HasSubstr("没有图形"));
}

// "link" runs from the edge of "large" at 50 to the edge of "tiny" at 100, so it is cut first,
// though it is far longer than 10. "loose" touches "tiny" at 108 but ends in the open at 140, and
// stays with the rest.
TEST(Sorters, ACutupLineBetweenATinyPartAndAnotherIsCutWithTheTinyOnes) {
  const TZorShapeList shapes{Square("large", {0, 0}, 50), Named("loose", Line({108, 4}, {140, 4})),
                             Named("link", Line({50, 4}, {100, 4})), Square("tiny", {100, 0}, 8)};
  shapes[1]->SetIsCutupLine(true);
  shapes[2]->SetIsCutupLine(true);
  EXPECT_EQ(Order(5, shapes, kTinyBySize), "link tiny large loose");
}

// Coming from the origin, the line is best entered at 10, which reverses it. The head then leaves
// at 30, and the nearest point of the circle is 60 - 5 = 55. When moves are not allowed, both
// starts stay and nothing is reported as reversed.
TEST(Sorters, MoveStartsAndReportReversalsOnlyWhereAllowed) {
  for (const int style : {1, 15, 16}) {
    for (const bool moves : {false, true}) {
      const TCurvePtr line = Line({30, 0}, {10, 0});
      const TCurvePtr circle = Circle({60, 0}, 5);
      const auto result = Sorter(style, {}, 0, moves)->Sort(NodesOf({circle, line}), {0, 0}, {0, 0});
      EXPECT_EQ(result.ReversedNodes, moves ? NodesOf({line}) : TVyNodeList());
      EXPECT_EQ(line->GetStartPoint().X, moves ? 10 : 30);
      EXPECT_NEAR(circle->GetPathStart().X, moves ? 55 : 65, 0.1);
    }
  }
}

// The point of the outline nearest to the origin is (-10, 0), on its right side. The line inside
// spans the same width, from -30 to -10, and must not be taken for the outline.
TEST(Sorters, APartsStartMovesOnItsOutlineEvenWhenALineReachesAsFarLeft) {
  const TInsertPtr part = Part(Rectangle({-30, -5}, {-10, 5}), {Line({-30, 0}, {-10, 0})});
  Sorter(1, {}, 0, true)->Sort(TZorShapeList{part}, {0, 0});
  EXPECT_NEAR(part->GetPathStart().X, -10, 1e-9);
  EXPECT_EQ(part->GetLeafCurves().front()->GetStartPoint().X, -30);
}

// The set holds the net result: the first call reverses the square and enters it, the second turns
// it back and takes it out. The start (10, 5) lies in the middle of a side, so it need not be a
// vertex.
TEST(Sorters, AWindingCodeReversesAClosedContourAndASecondReversalCancels) {
  const TCurvePtr square = Rectangle(10, 10);
  TReversedNodeSet reversed;
  TSPtModifier::ModifySPt(*square, {10, 5}, TWindingCode::Clockwise, &reversed);
  EXPECT_TRUE(square->IsClockwise() && reversed.Contains(square.get()));
  EXPECT_TRUE(square->GetPathStart().Equals({10, 5}));
  TSPtModifier::ModifySPt(*square, {10, 5}, TWindingCode::CounterClockwise, &reversed);
  EXPECT_TRUE(!square->IsClockwise() && reversed.IsEmpty());
}

// The last hole is at x = 190. With InDraw set, the outline has to start beyond 180, close to
// where the head then is; without it, the start stays out of that range.
TEST(Sorters, InADrawingAnOutlineStartsNearItsLastHole) {
  for (const bool inDraw : {false, true}) {
    const TCurvePtr outline = Rectangle(200, 20);
    const TZorShapeList shapes{outline, Circle({20, 10}, 2), Circle({100, 10}, 2), Circle({190, 10}, 2)};
    Sorter(1, {{"InDraw", inDraw ? "1" : "0"}, {"BaseBack", "1"}}, 0, true)->Sort(shapes, {0, 0});
    EXPECT_EQ(outline->GetPathStart().X > 180, inDraw);
  }
}

TEST(Sorters, AvoidanceKeepsTheHeadOffCutParts) {
  // The first contour starts and ends at (10, 0), so the straight way to the line at (60, 0)
  // crosses it. A point 5% along, (12.5, 0), lies inside; had the start moved to the right side,
  // the head would leave outward.
  const auto leavesOverItself = [](int style, const TKeys& keys) {
    const TCurvePtr first = Rectangle({10, -10}, {30, 10});
    first->SetPathStart({10, 0});
    const TCurvePtr next = Line({60, 0}, {70, 0});
    Sorter(style, keys)->Sort(TZorShapeList{first, next}, {0, 0});
    return first->RelationWithPoint(Lerp(first->GetPathEnd(), next->GetPathStart(), 0.05)) == TPointRelation::Inside;
  };
  EXPECT_FALSE(leavesOverItself(1000, {{"CanChangeStartPt", "1"}, {"Avoidance", "1"}}));
  EXPECT_TRUE(leavesOverItself(1000, {{"CanChangeStartPt", "1"}}));
  // Each of these keys, when set, takes precedence over Avoidance, and the head crosses the part
  // again.
  for (const char* key : {"SPtType", "BaseBack", "SideFront"}) {
    EXPECT_TRUE(leavesOverItself(1000, {{"CanChangeStartPt", "1"}, {"Avoidance", "1"}, {key, "1"}})) << key;
  }
  // Styles 1 and 15 keep off the part without being given Avoidance.
  for (const int style : {1, 15}) EXPECT_FALSE(leavesOverItself(style, {{"CanChangeStartPt", "1"}}));
}

// The line ends at (0, 110), and the straight way to the rectangle at x = 300 passes 8 above the
// tiny part's centre (152, 102). With a bound set, the move has to stay more than 20 away.
TEST(Sorters, WithAnOuterBoundTheHeadKeepsClearOfTinyPartsCutEarlier) {
  TKeys keys = kTinyBySize;
  // Keeps the line from being reversed, so that the head surely leaves from its upper end.
  keys.emplace_back("CanChangeLineStartPt", "0");
  for (const bool isBounded : {false, true}) {
    const TCurvePtr tiny = Square("", {150, 100}, 4);
    const TCurvePtr first = Line({0, 0}, {0, 110});
    const TCurvePtr second = Rectangle({300, 0}, {320, 400});
    const auto sorter = Sorter(5, keys, 0, true);
    if (isBounded) sorter->SetOuterBound({{TVPolyline2D::FromRect({{-50, -50}, {500, 500}})}});
    sorter->Sort(TZorShapeList{first, second, tiny}, {0, 0});
    EXPECT_EQ(TLine2D(first->GetPathEnd(), second->GetPathStart()).DistanceLimit({152, 102}) > 20, isBounded);
  }
}

TEST(Sorters, ProgressRisesToOneAndNoFurther) {
  std::vector<int> positions;
  // The tool covers the share from 0 to 0.5, and 500 is the position at its end. Two sorts report
  // to the same tool; once 500 is reached, it may be repeated but not passed.
  TShowProgressTool tool([&](const std::string&, int, int position) { positions.push_back(position); }, 0, 0.5);
  const auto sorter = Sorter(1, kTinyBySize);
  sorter->SetShowProgressTool(&tool);
  sorter->Sort(TZorShapeList{}, {0, 0});
  sorter->Sort(TZorShapeList{Square("", {0, 0}, 8), Square("", {3, 3}, 2)}, {0, 0});
  EXPECT_THAT(positions, ElementsAre(25, 262, 500, 500, 500));
}

// The level without a style keeps its input order: first "right left" within "near", then "far"
// ahead of "near". The unreadable Tol would make a sorter of style 1 fail, so the success shows
// that it is not handed down.
TEST(MultiLayerSorter, SortsEachLevelInItsStyleAndPassesNoOtherParameterOn) {
  const TZorShapeList shapes{Square("far", {100, 0}, 50), Square("right", {35, 5}, 5), Square("left", {5, 5}, 5),
                             Square("near", {0, 0}, 50)};
  EXPECT_EQ(Order(100, shapes, {{"OuterSortStyle", "1"}, {"Tol", "abc"}}), "right left near far");
  EXPECT_EQ(Order(100, shapes, {{"InnerSortStyle", "1"}}), "far left right near");
}

// The start that is not a number makes the nested sort fail. The hole still comes before its part,
// and the failure reaches the status of the outer sorter.
TEST(MultiLayerSorter, ReportsTheFailureOfANestedSorterAndKeepsItsOrder) {
  const TCapturedLog log;
  const auto sorter = Sorter(100, {{"OuterSortStyle", "1"}});
  const TZorShapeList shapes{Square("part", {0, 0}, 50), Square("hole", {5, 5}, 5)};
  EXPECT_EQ(Names(sorter->Sort(shapes, {std::nan(""), 0})), "hole part");
  EXPECT_EQ(sorter->GetParamStr("ResultStatus"), "1");
}

// The higher priority goes first: 3 for inner lines, 2 for normal shapes, 1 for outer lines. The
// line at x = 20 lies within the part's bounds of 0 to 50, the one at 60 outside.
TEST(CutupSorter, TellsInnerLinesByThePartBounds) {
  const TZorShapeList shapes{Square("part", {0, 0}, 50), Named("outer", Line({60, 0}, {60, 50})),
                             Named("inner", Line({20, 10}, {20, 40}))};
  shapes[1]->SetIsCutupLine(true);
  shapes[2]->SetIsCutupLine(true);
  const auto sorter = Sorter(16, {{"NormalPriority", "2"}, {"InnerCutupPriority", "3"}, {"OuterCutupPriority", "1"}});
  sorter->SetPartBounds(NodesOf({shapes[0]}));
  EXPECT_EQ(Names(sorter->Sort(shapes, {0, 0})), "inner part outer");
}

}  // namespace
}  // namespace dravik::sequence
