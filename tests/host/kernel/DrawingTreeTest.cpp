/*
 * Exercises the shape list of a drawing portion, the tree of nodes laid over it and the sort that
 * reorders both. Shapes and nodes share one order: an edit to the list shows in the nodes, and a
 * node moved in the tree moves its shapes in the list. Deleting only marks a shape, so it can come
 * back to its old slot and node, while taking it out of the list ends its place in the tree. The
 * sort runs against a small sorter put in through the global GSorter hook, which makes the outcome
 * predictable.
 */
#include <gmock/gmock.h>

#include "host/kernel/SortParam.h"
#include "host/kernel/Sorter.h"
#include "host/runtime/Finally.h"
#include "tests/host/kernel/DocumentSamples.h"

namespace dravik {
namespace {

using namespace document_samples;
using testing::ElementsAre;

TEST(Shapes, KeepSlotsAndIndicesThroughEveryEdit) {
  TZorDocPortion portion;
  TZorShapes& shapes = portion.GetShapes();
  const TZorShapeList lines = AddLines(portion, 4);
  const TZorShapeList saved = shapes.SequenceSave();
  // ASSERT_EQ leaves only this lambda when it fails, so the index loop is skipped for a wrong
  // order but the test itself goes on.
  const auto expectOrder = [&](const std::vector<int>& order) {
    ASSERT_EQ(Order(shapes), order);
    for (int i = 0; i < shapes.GetCount(); ++i) {
      EXPECT_EQ(shapes.GetShape(i), shapes.All()[i]);
      EXPECT_EQ(shapes.IndexOf(*shapes.GetShape(i)), i);
    }
  };
  lines[1]->SetSelected(true);
  lines[1]->Remove();
  EXPECT_FALSE(lines[1]->IsSelected());
  shapes.Add(lines[0]);
  shapes.InsertAfter(LineAt(7), *lines[1]);
  expectOrder({0, 1, 7, 2, 3});
  // Inserting a listed shape moves it: 0 goes behind 3, giving 1, 7, 2, 3, 0. A shape inserted
  // after itself stays where it is.
  shapes.InsertAfter(lines[0], *lines[3]);
  shapes.InsertAfter(lines[2], *lines[2]);
  const TShapePtr first = LineAt(8);
  shapes.InsertAfter(first, *lines[1]);
  shapes.InsertAfter(lines[1], *first);
  shapes.InsertAfter(LineAt(9), *lines[2]);
  expectOrder({8, 1, 7, 2, 9, 3, 0});
  shapes.Remove(*lines[3]);
  shapes.Add(LineAt(6));
  shapes.SequenceLoad(saved);
  expectOrder({8, 0, 6, 1, 7, 2, 9});
  EXPECT_EQ(shapes.GetCountActive(), 6);
  EXPECT_THROW(shapes.GetShape(7), ERangeError);
}

TEST(Shapes, AShapeInTwoCollectionsTellsBothOfAChangeAndOutlivesEither) {
  TInsertPtr part = Plate()->NewInsert({});
  const TShapePtr outline = part->GetBound();
  TBlockPtr second = BlockOf({outline});
  // The collection joined last answers as the owner, yet the insert still hears of the move below.
  // Once the block is gone, ownership falls back to the insert.
  EXPECT_EQ(outline->GetPortion(), second.get());
  EXPECT_EQ(part->GetBoundBox().Max.X, 100);
  outline->TranslateBy({5, 0});
  EXPECT_EQ(part->GetBoundBox().Max.X, 105);
  second = nullptr;
  EXPECT_EQ(outline->ParentInsert(), part.get());
  part = nullptr;
  EXPECT_EQ(outline->Owner(), nullptr);
}

TEST(Document, WhatOutlivesItPointsNowhereAndNothingLeaks) {
  auto document = std::make_unique<TCADDocument>();
  TInsertPtr part = AddTo(document->Drawing(), BlockOf({Plate()->NewInsert({})})->NewInsert({}));
  auto group = document->Drawing().GetTopNode().AddGroup({part}, {LineAt(0)});
  const TShapePtr path = group->GetShapes()[0];
  const TShapePtr leaf = part->GetLeaves()[0];
  // A weak pointer, so that the test itself doesn't keep the block alive and can see it expire
  // with its last insert.
  const std::weak_ptr<TZorBlock> block = part->GetBlock();
  EXPECT_EQ(path->GetDocument(), document.get());
  EXPECT_EQ(leaf->Link()->GetDocument(), document.get());

  document = nullptr;
  for (const TShapePtr& shape : {path, leaf, leaf->Link()}) EXPECT_EQ(shape->GetDocument(), nullptr);
  EXPECT_EQ(leaf->GetNode(), nullptr);
  EXPECT_TRUE(group->IsDormant());
  // The group and the part must both go before the block can expire. The leaf is still held here,
  // which shows that its link doesn't keep the block alive.
  group = nullptr;
  part = nullptr;
  EXPECT_TRUE(block.expired());
  EXPECT_EQ(path->Owner(), nullptr);
  EXPECT_EQ(leaf->Owner(), nullptr);
}

TEST(DrawingTree, FollowsTheOrderWithOneStableNodeForEachShape) {
  TZorDocPortion portion;
  TVyTopNode& tree = portion.GetTopNode();
  const TZorShapeList lines = AddLines(portion, 2);
  const TInsertPtr part = AddTo(portion, Plate()->NewInsert({5, 0}));
  const std::vector<TNodePtr> nodes = tree.GetSubNodes();
  EXPECT_EQ(part->GetBound()->GetNode(), nodes[2]);
  EXPECT_EQ(nodes[2]->GetShapes(), part->GetLeaves());

  tree.MoveAfter(*nodes[0], *nodes[2]);
  EXPECT_THAT(Order(portion.GetShapes()), ElementsAre(1, 5, 0));
  EXPECT_GT(tree.GetNodeID(*nodes[0]), tree.GetNodeID(*nodes[2]));
  part->Remove();
  EXPECT_THAT(tree.GetSubNodes(), ElementsAre(nodes[1], nodes[0]));
  part->Restore();
  portion.GetShapes().Remove(*lines[1]);
  EXPECT_THAT(tree.GetSubNodes(), ElementsAre(nodes[2], nodes[0]));
  // A node whose shape has left the list has no position, which reads as -1.
  EXPECT_EQ(tree.GetNodeID(*nodes[1]), -1);
}

TEST(DrawingTree, AGroupStandsForItsMembersUnlessOneIsDeleted) {
  TZorDocPortion portion;
  TVyTopNode& tree = portion.GetTopNode();
  const TZorShapeList lines = AddLines(portion, 3);
  const TInsertPtr part = AddTo(portion, Plate()->NewInsert({5, 0}));
  const TCurvePtr path = LineAt(50);
  const auto group = tree.AddGroup({lines[1], part}, {path});
  EXPECT_THAT(tree.GetSubNodes(), ElementsAre(lines[0]->GetNode(), group, lines[2]->GetNode()));
  EXPECT_EQ(part->GetBound()->GetNode(), group);
  EXPECT_EQ(path->GetNode(), group);
  // The part has a corner at this very point, yet the group answers with its own path.
  EXPECT_EQ(group->GetNearestCurve({5, 0})->Curve, path);
  EXPECT_FALSE(part->GetBound()->CanEdit());
  EXPECT_THROW(tree.AddGroup({lines[0], part}, {}), EAssertionFailed);

  lines[1]->Remove();
  EXPECT_TRUE(part->CanEdit());
  EXPECT_THAT(tree.GetSubNodes(), ElementsAre(lines[0]->GetNode(), lines[2]->GetNode(), part->GetNode()));
  lines[1]->Restore();
  tree.RemoveGroup(*group);
  EXPECT_EQ(tree.GetSubNodes().size(), 4U);
  tree.RestoreGroup(group);

  tree.MoveAfter(*lines[0]->GetNode(), *group);
  EXPECT_THAT(Order(portion.GetShapes()), ElementsAre(1, 5, 0, 2));
  tree.MoveAfter(*group, *lines[2]->GetNode());
  EXPECT_THAT(Order(portion.GetShapes()), ElementsAre(0, 2, 1, 5));
}

/// Answers the nodes backwards, and keeps what it was told.
struct TBackwardSorter : IVySorter {
  // Static, so the values can still be read when the sorter that Sort created is gone. Create
  // starts the map afresh for each run.
  static inline std::map<std::string, std::string> Params;

  static std::unique_ptr<IVySorter> Create(int, int fillStyle, bool) {
    Params = {{"FillStyle", std::to_string(fillStyle)}};
    return std::make_unique<TBackwardSorter>();
  }
  void SetParam(const std::string& key, const std::string& value) override { Params[key] = value; }
  std::string GetParamStr(const std::string& key) const override { return Params[key]; }
  void SetOuterBound(TVHPolygon) override {}
  void SetShowProgressTool(TShowProgressTool*) override {}
  void SetPartBounds(TVyNodeList) override {}
  // Needs at least one node, as it hands back the first one it was given along with the reversed
  // list.
  TResult Sort(const TVyNodeList& nodes, TPoint2D start, TPoint2D) override { return {Sort(nodes, start), {nodes[0]}}; }
  TVyNodeList Sort(const TVyNodeList& nodes, TPoint2D) override { return {nodes.rbegin(), nodes.rend()}; }
  TZorShapeList Sort(const TZorShapeList& shapes, TPoint2D) override { return {shapes.rbegin(), shapes.rend()}; }
};

TEST(Shapes, SortPassesLiveShapesAndWholeGroupsAndKeepsTheDeleted) {
  // The exchange installs the hook while the capture is built, and the old one returns at scope
  // exit, also when the test throws.
  const Finally restoreHook([hook = std::exchange(GSorter, TBackwardSorter::Create)] { GSorter = hook; });
  TZorDocPortion portion;
  const TZorShapeList lines = AddLines(portion, 6);
  portion.GetTopNode().AddGroup({lines[2], lines[4]}, {LineAt(50)});
  lines[1]->Remove();
  portion.GetShapes().OutermostDemand = TZorDemandSide::Hole;
  TZorShapesSortParam param{.FillStyle = 1};
  param.SetGridParam(false, 12.5, true, false, false);

  EXPECT_THAT(portion.GetShapes().Sort(param), ElementsAre(lines[0].get()));
  EXPECT_THAT(Order(portion.GetShapes()), ElementsAre(5, 3, 2, 4, 0, 1));
  const std::map<std::string, std::string> told = {
      {"FillStyle", "2"}, {"DoGrid", "1"}, {"GridIsVertical", "0"}, {"GridRegionGap", "12.5"}};
  EXPECT_THAT(TBackwardSorter::Params, testing::IsSupersetOf(told));
}

}  // namespace
}  // namespace dravik
