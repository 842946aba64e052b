#include "CAD/Dravik/sequence/DirSortForPartNumber.h"
#include "CAD/Dravik/sequence/StartPtOptManager.h"
#include "tests/CAD/Dravik/sequence/SortFixture.h"

namespace dravik::sequence {
namespace {

using testing::ElementsAre;

TEST(PartNumberSort, TakesTheShortestOfTheSweepsAndTheirReverses) {
  TDirSortForPartNumber::TBoxes row;
  TDirSortForPartNumber::TBoxes column;
  for (const int at : {20, 0, 40}) {
    row[at] = {{1.0 * at, 0}, {at + 10.0, 10}};
    column[at] = TRect2D::Around({at == 20 ? 5.0 : 0.0, 1.0 * at}, 5);
  }
  TDirSortForPartNumber sorter;
  EXPECT_THAT(sorter.Sort(row, {100, 0}), ElementsAre(40, 20, 0));
  EXPECT_THAT(sorter.Sort(row, {-9, 0}), ElementsAre(0, 20, 40));
  EXPECT_THAT(sorter.Sort(column, {0, 100}), ElementsAre(40, 20, 0));
  EXPECT_THAT(sorter.Sort(column, {0, -9}), ElementsAre(0, 20, 40));
  EXPECT_THAT(sorter.Sort({}, {0, 0}), ElementsAre());
}

TEST(PartNumberSort, TheTourWinsOnARingAndStaysSwitchedOn) {
  TDirSortForPartNumber::TBoxes ring;
  for (const int i : {3, 0, 6, 1, 4, 7, 2, 5}) ring[i] = TRect2D::Around(TPoint2D::Polar(100, 0.7 * i), 5);
  const auto round = ElementsAre(0, 1, 2, 3, 4, 5, 6, 7);
  TDirSortForPartNumberTSP sorter;
  EXPECT_THAT(sorter.Sort(ring, {120, 0}), testing::Not(round));
  EXPECT_THAT(sorter.SortTSP(ring, {120, 0}), round);
  EXPECT_THAT(sorter.Sort(ring, {120, 0}), round);
}

TEST(StartPtOptManager, FitsTheStartsThatMayMoveIntoTheChain) {
  const TZorShapeList shapes{Rectangle({10, -30}, {20, -10}), Rectangle({40, -30}, {50, -10})};
  std::vector<TLine2D> lines;
  for (const TPoint2D point : {TPoint2D{15, 0}, {10, -30}, {40, -30}, {60, 0}}) lines.push_back({point, point});
  TStartPtOptManager::OptimizeOuterSPt(NodesOf(shapes), lines, {true, false});
  EXPECT_GT(shapes[0]->GetPathStart().Y, -11);
  EXPECT_EQ(shapes[1]->GetPathStart(), TPoint2D(40, -30));

  EXPECT_THROW(TStartPtOptManager::OptimizeOuterSPt({1, 2}, {shapes[0]->GetShape()}, lines), Exception);
  lines.pop_back();
  EXPECT_THROW(TStartPtOptManager::OptimizeOuterSPt(NodesOf(shapes), lines, {}), Exception);
}

}  // namespace
}  // namespace dravik::sequence
