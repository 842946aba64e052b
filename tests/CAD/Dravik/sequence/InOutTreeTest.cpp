#include "CAD/Dravik/sequence/InOutVyNodeTreeNode.h"
#include "CAD/Dravik/sequence/InOutZorShapeTreeNode.h"
#include "CAD/Dravik/sequence/SkeletonLines.h"
#include "tests/CAD/Dravik/sequence/SortFixture.h"

namespace dravik::sequence {
namespace {

std::unique_ptr<TSqInOutTreeNode> TreeOf(const TZorShapeList& shapes, int fillStyle = 0) {
  return TSqInOutTreeNode::CreateTree<TSqInOutVyNodeTreeNode>(NodesOf(shapes), TFillStyle{fillStyle});
}

TEST(InOutTree, FillStyles) {
  struct TCase {
    int Style;
    bool Before;
    int MiddlePort;
    std::array<bool, 3> After;
  };
  for (const TCase& c : std::vector<TCase>{{0, true, 1, {true, true, true}},
                                           {0, false, 1, {false, false, false}},
                                           {1, false, 1, {true, false, true}},
                                           {1, true, kMarkPort, {true, false, false}},
                                           {2, true, 1, {false, true, false}},
                                           {3, true, 1, {true, false, false}},
                                           {9, false, 1, {true, false, false}},
                                           {9, true, 1, {true, true, true}}}) {
    const TCurveList rings{Square("", {0, 0}, 10), Square("", {1, 1}, 5, c.MiddlePort), Square("", {2, 2}, 2)};
    for (const TCurvePtr& ring : rings) ring->SetIsFill(c.Before);
    EXPECT_EQ(TreeOf({rings[1], rings[2], rings[0]}, c.Style)->NotLeafCount(), 3);
    EXPECT_EQ((std::array{rings[0]->GetIsFill(), rings[1]->GetIsFill(), rings[2]->GetIsFill()}), c.After) << c.Style;
  }
}

TEST(InOutTree, TheFirstPointOffTheBoundaryDecides) {
  const TShapePtr square = Rectangle(10, 10);
  const TShapePtr ell = Polygon({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
  const std::vector<std::tuple<std::string, TShapePtr, TShapePtr, bool>> cases{
      {"copy", square, Rectangle(10, 10), false},
      {"copy of a circle", Circle({0, 0}, 500), Circle({0, 0}, 500), false},
      {"touching at its start", Circle({0, 0}, 10), Circle({8, 0}, 2), true},
      {"diagonal", square, Line({0, 0}, {10, 10}), true},
      {"within the margin", square, Line({5, 5}, {10.09, 5}), true},
      {"beyond the margin", square, Line({5, 5}, {10.11, 5}), false},
      {"in the notch", ell, Circle({7, 7}, 1), false},
      {"leaving", ell, Line({2, 2}, {8, 8}), true},
      {"entering", ell, Line({8, 8}, {2, 2}), false},
      {"open container", Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), Circle({5, 5}, 1), false},
      {"bolt circle whose box sticks out", Circle({0, 0}, 50),
       Block({Circle({40, 0}, 3), Circle({0, 40}, 3), Circle({-40, 0}, 3), Circle({0, -40}, 3)})->NewInsert({0, 0}),
       true},
      {"part", Part(Rectangle(10, 10)), Circle({5, 5}, 1), true},
      {"insert that is no part", Block({Rectangle(10, 10)})->NewInsert({0, 0}), Circle({5, 5}, 1), false}};
  for (const auto& [name, outer, inner, contains] : cases) {
    EXPECT_EQ(TreeOf({inner, outer})->Children().size(), contains ? 1U : 2U) << name;
  }
}

TEST(InOutTree, OverPlainShapesAPartCountsByItsBoxAndKeepsItsSide) {
  const TInsertPtr part = Part(Polygon({{0, 0}, {10, 0}, {0, 10}}));
  const TCurvePtr corner = Circle({8, 8}, 1);
  const TCurvePtr dot = Circle({8, 8}, 0.5);
  const auto tree = TSqInOutTreeNode::CreateTree<TSqInOutZorShapeTreeNode>(
      std::vector<TZorShape*>{dot.get(), corner.get(), part.get()}, TFillStyle::AlternateFromHole);
  EXPECT_EQ(tree->NotLeafCount(), 3);
  EXPECT_EQ(part->GetBlock()->GetOutSide(), TZorDemandSide::Outline);
  EXPECT_FALSE(corner->GetIsFill());
  EXPECT_TRUE(dot->GetIsFill());
}

TEST(InOutTree, OnlyTheRootGivesUpMarks) {
  const TZorShapeList shapes{Rectangle(10, 10)};
  EXPECT_THROW(TreeOf(shapes)->Children().front()->RemoveMark(), Exception);
}

TEST(InOutTree, ACutupLineShrinksToTheStretchBetweenItsPartsInItsOwnDirection) {
  const TShapePtr line = Line({40, 5}, {-5, 5});
  line->SetIsCutupLine(true);
  const TZorShapeList shapes{line, Square("", {0, 0}, 10), Square("", {25, 0}, 10)};
  const auto tree = TreeOf(shapes);
  const TSkeletonConnections connections = GetSkeletonNeighbours(*tree);
  ASSERT_EQ(connections.size(), 1U);
  EXPECT_EQ(&connections[0].NeighbourA->Data(), shapes[2].get());
  UpdateSkeletonShapes(connections);
  const TVPolyline2D& stretch = *connections[0].Node->FirstLoop();
  EXPECT_LT(stretch.TotalLength(), 36);
  EXPECT_GT(stretch.Points.front().X, stretch.Points.back().X);
}

}  // namespace
}  // namespace dravik::sequence
