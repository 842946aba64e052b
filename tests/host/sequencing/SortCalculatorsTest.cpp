/*
 * Runs ten sort calculators over small sheets and compares the order of ids and the start points
 * with expected values. Two typed tests hold general rules against each calculator in
 * TCalculators: nothing is lost or doubled, starts stay allowed, repeats agree and NaN is
 * rejected. The tests after them pin exact orders on rows, arrays and rings that can be checked by
 * hand. Ids equal positions in the element list, so a result's Id also serves as an index.
 */
#include <gmock/gmock.h>

#include "tests/host/sequencing/Sheet.h"

namespace dravik::sheet {
namespace {

using testing::ElementsAre;
using TIds = std::vector<int>;

template <class TCalculator>
TIds Order(const TSortElements& elements, const TSortAlgoParam& param = {}) {
  return IdsOf(TCalculator().Sort(elements, param));
}

/// Parts, lines, coincident holes, a point, and a node without an outline; every third must stay as it is.
TSortElements MixedSheet() {
  TVPolyline2DList loops(12, Circle({50, 50}, 2));
  // The list has 12 loops at this point, so open two-point lines and squares alternate, beginning
  // with a line as id 12.
  for (const TPoint2D point : Scattered(40, 300))
    loops.push_back(loops.size() % 2 ? Square(point) : TVPolyline2D{{point, point + TPoint2D{7, 30}}});
  loops.push_back({{{5, 5}}});
  TSortElements elements = Elements(loops);
  for (TSortElement& element : elements) {
    if (element.Id % 3 == 0) element.CanChangeStart = element.CanReverse = false;
    element.IsCutupLine = element.Id % 10 == 4;
  }
  // The count before the push is the next free id, which keeps ids equal to indices.
  elements.push_back({.Id = CountOf(elements), .RefPt = {9, 9}, .StartPt = {9, 9}, .CanChangeStart = true});
  return elements;
}

// A start that may not move, or has no outline to move on, must equal the given one exactly. An
// outline that may be reversed starts at one of its two ends; on others any place on the first
// loop will do.
void ExpectAllowedStart(const TSortElement& element, TPoint2D start, const TSortAlgoParam& param) {
  if (element.Polygon.Loops.empty() || !element.CanChangeStart || !param.CanChangeStartPt) {
    EXPECT_EQ(start, element.StartPt);
  } else if (const TVPolyline2D& loop = element.Polygon.Loops.front(); element.CanReverse && loop.Count() > 1) {
    EXPECT_THAT(start, testing::AnyOf(loop.Points.front(), loop.Points.back()));
  } else {
    EXPECT_LT(loop.DistTo(start), 1e-9);
  }
}

// A calculator added to TCalculators goes through both typed tests without further code.
template <class TCalculator>
class EveryCalculator : public testing::Test {};
using TCalculators =
    testing::Types<TNearestSortCalculator, TAreaSortCalculator, TPolarDistSortCalculator, TClockwiseSortCalculator,
                   TDirSortCalculator, TGridSortCalculator, TAutoParam2DGridSortCalculator, TAISortCalculator,
                   THeatDistributedSortCalculator, TCutupSortCalculator>;
TYPED_TEST_SUITE(EveryCalculator, TCalculators);

TYPED_TEST(EveryCalculator, ReturnsEachElementOnceWithAnAllowedStartAndRepeats) {
  const TSortElements elements = MixedSheet();
  std::vector<TSortAlgoParam> params(5, FreeStarts());
  params[0] = {};
  params[2].DoGrid = params[2].EndPtValid = params[2].OptimizeByThiessen = params[2].IsPolarOrder = true;
  params[3].HeatSkipDist = params[3].GridDivideGap = 60;
  params[3].Dir = TDir::PlusY;
  params[3].OptimizeStartPts = false;
  params[4].HeatSkipDist = 1e6;
  params[4].StartCutPosImportant = params[4].OptimizeByThiessen = true;
  // Negative gaps, tolerance and counts must neither lose an element nor make two runs differ.
  params[4].GridRegionGap = params[4].Tol = params[4].HeatRowCount = params[4].DispersionDegree = -1;
  for (const TSortAlgoParam& param : params) {
    const auto results = TypeParam().Sort(elements, param);
    TIds ids = IdsOf(results);
    EXPECT_EQ(ids, Order<TypeParam>(elements, param));
    std::sort(ids.begin(), ids.end());
    // Stops here on failure, because the next loop uses each Id as an index.
    ASSERT_EQ(ids, IdsOf(elements));
    for (const TDataSortResult& result : results) ExpectAllowedStart(elements[result.Id], result.StartPt, param);
  }
}

TYPED_TEST(EveryCalculator, TakesDegenerateInputAndRejectsWhatIsNoNumber) {
  EXPECT_TRUE(Order<TypeParam>({}).empty());
  EXPECT_EQ(Order<TypeParam>(Elements(TVPolyline2DList(30, {{{0, 0}}}))).size(), 30u);
  EXPECT_THROW(Order<TypeParam>(Elements({Square({0, 0}), Square({NAN, 0})})), ERangeError);
}

TEST(SortCalculators, OrderARowOfSquares) {
  const TSortElements row =
      Elements({Square({80, 0}), Square({20, 0}), Square({60, 0}), Square({0, 0}), Square({40, 0})});
  const TIds ascending = {3, 1, 4, 2, 0};
  EXPECT_EQ(Order<TNearestSortCalculator>(row), ascending);
  EXPECT_EQ(Order<TAISortCalculator>(row), ascending);
  EXPECT_EQ(Order<TAutoParam2DGridSortCalculator>(row), ascending);
  EXPECT_EQ(Order<TDirSortCalculator>(row, {.Dir = TDir::PlusX}), ascending);
  EXPECT_THAT(Order<TDirSortCalculator>(row, {.Dir = TDir::MinusX}), ElementsAre(0, 2, 4, 1, 3));
}

// The array of the following tests:  6 7 8
//                                    3 4 5
//                                    0 1 2
const TSortElements kArray = Holes(Array(3, 3, 20));

TEST(SortCalculators, SweepToAndFroByTheLeadingEdge) {
  EXPECT_THAT(Order<TDirSortCalculator>(kArray, {.Dir = TDir::PlusY}), ElementsAre(0, 1, 2, 5, 4, 3, 6, 7, 8));
  EXPECT_THAT(Order<TDirSortCalculator>(kArray, {.StartPt = {50, 0}, .Dir = TDir::MinusY}),
              ElementsAre(8, 7, 6, 3, 4, 5, 2, 1, 0));
  // The rectangle's left edge is at 0 and the square's at 5, so the rectangle leads. A tolerance
  // of 6 puts both in one row, and then the lower square comes first.
  const TSortElements uneven = Elements({Square({5, 0}), Rectangle({0, 20}, 100, 10)});
  EXPECT_THAT(Order<TDirSortCalculator>(uneven, {.Dir = TDir::PlusX}), ElementsAre(1, 0));
  EXPECT_THAT(Order<TDirSortCalculator>(uneven, {.Dir = TDir::PlusX, .Tol = 6}), ElementsAre(0, 1));
}

TEST(SortCalculators, GoRoundTheCentre) {
  // Hole 4 lies on the array's centre, (20, 20), and comes first. The round then begins on the
  // side of the start: at 0 by default, at 5 for (90, 20).
  EXPECT_THAT(Order<TClockwiseSortCalculator>(kArray, {.IsClockwise = true}), ElementsAre(4, 0, 3, 6, 7, 8, 5, 2, 1));
  EXPECT_THAT(Order<TClockwiseSortCalculator>(kArray, {.StartPt = {90, 20}}), ElementsAre(4, 5, 8, 7, 6, 3, 0, 1, 2));
  const TIds rings = Order<TPolarDistSortCalculator>(kArray, {.IsPolarOrder = true});
  EXPECT_EQ(rings.front(), 4);
  // These four are 20 from the centre and the corners about 28.3; the order within the ring is
  // left open.
  EXPECT_THAT(std::span(rings).subspan(1, 4), testing::UnorderedElementsAre(1, 3, 5, 7));
  const TSortElements ring = Holes({{0, -50}, {-50, 0}, {50, 0}, {0, 50}});
  EXPECT_THAT(Order<TPolarDistSortCalculator>(ring, {.StartPt = {0, 99}, .IsPolarOrder = true}),
              ElementsAre(3, 1, 0, 2));
}

TEST(SortCalculators, SmallAreasComeFirstAndEqualOnesNearestNext) {
  // Areas are 900, 100, 100 and 25. After the smallest, at x = 50, the equal squares go by
  // distance: 50 to id 2 before 150 to id 1.
  const TSortElements parts = Elements({Square({0, 0}, 30), Square({200, 0}), Square({100, 0}), Square({50, 0}, 5)});
  EXPECT_THAT(Order<TAreaSortCalculator>(parts), ElementsAre(3, 2, 1, 0));
}

TEST(SortCalculators, StripsFollowTheirFields) {
  // Strips are columns unless GridIsHorizontal is set. A gap of 30 takes the columns at 0 and 20
  // into one strip, passed row by row upwards, and leaves the column at 40 for the way down.
  const std::pair<TSortAlgoParam, TIds> cases[] = {
      {{.GridRegionGap = 20}, {0, 3, 6, 7, 4, 1, 2, 5, 8}},
      {{.GridRegionGap = 20, .GridIsSnake = false}, {0, 3, 6, 1, 4, 7, 2, 5, 8}},
      {{.GridIsHorizontal = true, .GridRegionGap = 10}, {0, 1, 2, 5, 4, 3, 6, 7, 8}},
      {{.StartPt = {50, 50}, .GridRegionGap = 20}, {8, 5, 2, 1, 4, 7, 6, 3, 0}},
      {{.GridRegionGap = 30}, {0, 1, 4, 3, 6, 7, 8, 5, 2}},
  };
  for (const auto& [param, order] : cases) EXPECT_EQ(Order<TGridSortCalculator>(kArray, param), order);

  const TSortElements column = Holes({{0, 0}, {25, 5}, {0, 10}, {0, 40}});
  EXPECT_THAT(Order<TGridSortCalculator>(column, {.GridRegionGap = 30}), ElementsAre(0, 1, 2, 3));
  // By height alone the way is 25.5 + 25.5 + 30 = 81.0; with the divide gap it is 10 + 25.5 + 43.0
  // = 78.5.
  EXPECT_THAT(Order<TGridSortCalculator>(column, {.GridRegionGap = 30, .GridDivideGap = 30}), ElementsAre(0, 2, 1, 3));
}

TEST(SortCalculators, RegionsAreFinishedOneByOneAndCutupLinesWaitUnlessIncluded) {
  TSortElements elements = Holes({{0, 0}, {30, 0}, {0, 200}, {30, 200}, {0, 100}});
  elements[4].IsCutupLine = true;
  TSortAlgoParam param{.DoGrid = true, .GridRegionGap = 10};
  EXPECT_THAT(Order<TAISortCalculator>(elements, param), ElementsAre(0, 2, 3, 1, 4));
  param.GridWithCutup = true;
  EXPECT_THAT(Order<TAISortCalculator>(elements, param), ElementsAre(0, 4, 2, 3, 1));
}

TEST(SortCalculators, TheAutomaticGridRunsAlongTheDenseDirection) {
  std::vector<TPoint2D> centers = Array(6, 20, 10);
  for (TPoint2D& center : centers) center.X *= 5;
  const TSortElements holes = Holes(centers);
  // Six columns of 190 and five hops of 50, after 1 for the way in. Running along the rows instead
  // would take 20 * 250 + 19 * 10 = 5190.
  EXPECT_NEAR(Travel(holes, TAutoParam2DGridSortCalculator().Sort(holes, {})), 1 + 6 * 190 + 5 * 50, 1e-6);
}

TEST(SortCalculators, NearestNextAgreesWithLookingAtAll) {
  const TSortElements holes = Holes(Scattered(300, 500));
  const auto results = TNearestSortCalculator().Sort(holes, {});
  TPoint2D head;
  for (auto next = results.begin(); next != results.end(); head = next++->StartPt)
    for (auto later = next; later != results.end(); ++later)
      ASSERT_LE(head.DistanceTo(next->StartPt), head.DistanceTo(later->StartPt));
}

TEST(SortCalculators, HeatIsSpreadOverFieldsAndWithinThem) {
  const TSortElements row = Holes(Array(8, 1, 10));
  // A dispersion of 3 takes each third hole, then starts again one further on. Four heat columns
  // make fields of two holes, and one hole is taken from each field before any field gets its
  // second.
  EXPECT_THAT(Order<THeatDistributedSortCalculator>(row, {.DispersionDegree = 3}), ElementsAre(0, 3, 6, 1, 4, 7, 2, 5));
  EXPECT_THAT(Order<THeatDistributedSortCalculator>(row, {.HeatColCount = 4}), ElementsAre(0, 4, 2, 6, 1, 5, 3, 7));
  EXPECT_THAT(Order<THeatDistributedSortCalculator>(Holes(Array(1, 4, 10)), {.HeatRowCount = 2, .DispersionDegree = 1}),
              ElementsAre(0, 2, 1, 3));
}

TEST(SortCalculators, CutupClassesGoByPriority) {
  TSortElements elements = Elements({{{{-20, 0}, {-20, 50}}}, {{{10, 25}, {40, 25}}}, Square({0, 0}, 50)});
  elements[0].IsCutupLine = elements[1].IsCutupLine = true;
  const TVPolyline2DList bounds = {Square({0, 0}, 50)};
  TSortAlgoParam param{.NormalPriority = 2, .InnerCutupPriority = 3, .OuterCutupPriority = 1, .InnerBounds = &bounds};
  EXPECT_THAT(Order<TCutupSortCalculator>(elements, param), ElementsAre(1, 2, 0));
  std::swap(param.InnerCutupPriority, param.OuterCutupPriority);
  EXPECT_THAT(Order<TCutupSortCalculator>(elements, param), ElementsAre(0, 2, 1));
}

TEST(SortCalculators, AFlyCutKeepsItsEndsThoughItsLoopIsClosed) {
  TSortElements elements = Elements({Rectangle({0, 0}, 200, 10), Square({0, 20}), Square({190, 30})});
  elements[0].StartPt = {2, 5};
  // The cut ends at the right, so the square at (190, 30) is next, although the one at (0, 20) is
  // nearer to the start (2, 5). That start lies off the outline and must still stay.
  elements[0].RefPt = {198, 5};
  const auto results = TNearestSortCalculator().Sort(elements, FreeStarts());
  EXPECT_THAT(IdsOf(results), testing::ElementsAre(0, 2, 1));
  EXPECT_EQ(results[0].StartPt, TPoint2D(2, 5));
}

}  // namespace
}  // namespace dravik::sheet
