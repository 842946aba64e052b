/*
 * Checks a tree of boxes against a linear scan of the same items, and pins down its shape in small
 * cases worked out by hand. ItemsUnder lists a subtree in child order, which makes splits visible,
 * while CheckedHeight follows the links and boxes of a whole tree. The random test puts a tree
 * grown by insertion and a bulk-loaded one through the same kinds of change.
 */
#include <map>
#include <numeric>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "containers/RTree.h"

namespace dravik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using TTree = TRTree<int>;

const TRect2D kEverywhere = TRect2D::Around({}, 1e9);

TRect2D Cell(double x, double y) { return {{x, y}, {x + 1, y + 1}}; }

std::vector<int> ItemsUnder(const TTree::TNode& node) {
  std::vector<int> items;
  node.Search(kEverywhere, items, 0);
  return items;
}

/// The number of links from `node` down to its data nodes, which must be the same on every way.
int CheckedHeight(const TTree::TNode& node) {
  if (node.IsDataNode()) return 0;
  EXPECT_LE(node.ChildCount(), kRTreeCapacity);
  std::set<int> heights;
  for (int i = 0; i < node.ChildCount(); ++i) {
    EXPECT_EQ(node.Child(i).Parent(), &node);
    EXPECT_TRUE(node.Box().Contains(node.Child(i).Box()));
    heights.insert(CheckedHeight(node.Child(i)));
  }
  EXPECT_EQ(heights.size(), 1U);
  return *heights.begin() + 1;
}

TEST(RTree, FindsWhatALinearScanFindsAndStaysBalanced) {
  std::mt19937 random(2);
  const auto randomBox = [&] { return TRect2D::Around({random() % 200 * 1.0, random() % 200 * 1.0}, random() % 9); };
  std::vector<int> items(300);
  std::iota(items.begin(), items.end(), 0);
  std::vector<TRect2D> boxes(items.size());
  std::generate(boxes.begin(), boxes.end(), randomBox);

  for (const bool packed : {false, true}) {
    TTree tree = packed ? TTree(items, boxes, 8) : TTree(8);
    std::map<int, TRect2D> held;
    for (const int item : tree.GetAllData()) held[item] = boxes[item];
    for (int step = 1; step <= 4000; ++step) {
      const int item = random() % 1500;
      // An item drawn while it is held is removed, and one that is not is inserted with a fresh
      // box, so insertions and removals are mixed.
      if (held.erase(item) > 0) {
        tree.Remove(item);
      } else {
        tree.Insert(item, held[item] = randomBox());
      }
      if (step % 40 != 0) continue;
      const TRect2D region = randomBox();
      const double tol = random() % 3;
      std::multiset<int> expected;
      for (const auto& [other, box] : held) {
        if (box.RelationWithRect(region, tol) != TRectRelation::Apart) expected.insert(other);
      }
      const std::vector<int> found = tree.Search(region, tol);
      // Multisets leave the order open but still catch an item that is found twice.
      ASSERT_EQ(std::multiset(found.begin(), found.end()), expected);
    }
    EXPECT_EQ(tree.Count(), CountOf(held));
    EXPECT_GE(CheckedHeight(*tree.Root()), 4);
    for (const int item : tree.GetAllData()) tree.Remove(item);
    EXPECT_EQ(tree.Root(), nullptr);
  }
}

TEST(RTree, NinthItemSplitsTheLeafAndTiesGoToXAndToTheSibling) {
  TTree tree(8);
  for (int i = 0; i < 8; ++i) tree.Insert(i, Cell(i, 7 - i));
  EXPECT_TRUE(tree.Root()->IsLeaf());
  // Sorted along x, the first eight cells part into 0 to 3 and 4 to 7. The ninth would widen the
  // box of either half to 4.5 by 4.5, and this tie gives it to the second.
  tree.Insert(8, Cell(3.5, 3.5));
  ASSERT_EQ(tree.Root()->ChildCount(), 2);
  EXPECT_THAT(ItemsUnder(tree.Root()->Child(0)), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(ItemsUnder(tree.Root()->Child(1)), ElementsAre(4, 5, 6, 7, 8));
  // Both boxes hold this point already; it goes to the first, whose area is 16 against 20.25.
  tree.Insert(9, TRect2D::Around({3.75, 4.25}));
  EXPECT_THAT(ItemsUnder(tree.Root()->Child(0)), ElementsAre(0, 1, 2, 3, 9));
}

TEST(RTree, SplitsAlongYWhereThatCoversLess) {
  TTree tree(8);
  for (int i = 0; i < 9; ++i) tree.Insert(i, Cell(i % 2 * 0.5, -10 * i));
  // The cells lie 10 apart along y but 0.5 along x, so the halves are cut by y, lowest first: 7 to
  // 4, then 3 to 0. Item 8 at y = -80 joins the lower half.
  EXPECT_THAT(ItemsUnder(tree.Root()->Child(0)), ElementsAre(7, 6, 5, 4, 8));
}

TEST(RTree, RemovalKeepsTheBoxesAndSearchesAppend) {
  TTree tree;
  tree.Insert(1, Cell(0, 0));
  tree.Insert(2, Cell(9, 9));
  tree.Remove(2);
  tree.Remove(2);
  // The box still covers the removed item, so a hit on the box alone must not satisfy MayIntersect
  // below.
  EXPECT_EQ(tree.Root()->Box(), (TRect2D{{0, 0}, {10, 10}}));
  EXPECT_FALSE(tree.MayIntersect(Cell(9, 9)));
  EXPECT_TRUE(tree.MayIntersect(Cell(1 + 5e-7, 0)));
  std::vector<int> found{7};
  tree.Search(TPoint2D{1, 1}, found, 0);
  // The point lies 0.5 from the cell on both axes: 0.25 misses it, and 0.5 reaches it although the
  // corner is 0.71 away.
  tree.Search(TPoint2D{1.5, 1.5}, found, 0.25);
  tree.Search(TPoint2D{1.5, 1.5}, found, 0.5);
  EXPECT_THAT(found, ElementsAre(7, 1, 1));
}

TEST(RTree, MovingOverAFilledTreeReplacesIt) {
  TTree target;
  TTree source;
  for (int i = 0; i < 40; ++i) (i % 2 == 0 ? target : source).Insert(i, Cell(i, 0));
  target = std::move(source);
  target.Remove(3);
  EXPECT_THAT(target.Search(TRect2D{{0, 0}, {5, 1}}), ElementsAre(1, 5));
  EXPECT_EQ(target.GetAllData(), target.Search(kEverywhere));
}

TEST(RTree, EqualRecordsAreOneItem) {
  TRTree<TLine2D> tree;
  const TLine2D line{{0, 0}, {1, 1}};
  tree.Insert(line, Cell(0, 0));
  // -0.0 equals 0, so this is the item already held; the refused insertion must leave the box as
  // it was.
  EXPECT_THROW(tree.Insert(TLine2D{{-0.0, 0}, {1, 1}}, Cell(5, 5)), ERTreeError);
  EXPECT_EQ(tree.Root()->Box(), Cell(0, 0));
  EXPECT_EQ(tree.GetRandomData(), line);
  tree.Remove(TLine2D{line});
  EXPECT_THAT([&] { tree.GetRandomData(); }, ThrowsMessage<ERTreeError>(HasSubstr("GetRandomData: R树为空")));
  EXPECT_THAT(tree.Search(kEverywhere, 0), IsEmpty());
}

TEST(RTree, BulkLoadPacksSlicesFromTheBottomUp) {
  std::vector<int> items;
  std::vector<TRect2D> boxes;
  for (int i = 0; i < 65; ++i) {
    items.push_back(i);
    boxes.push_back(Cell(i, -i));
  }
  const TTree tree(items, boxes, 8);
  // 65 items need nine leaves of eight, and nine leaves need two parents, which with the root
  // makes three links down to an item.
  ASSERT_EQ(CheckedHeight(*tree.Root()), 3);
  ASSERT_EQ(tree.Root()->ChildCount(), 2);
  const auto& full = tree.Root()->Child(1);
  EXPECT_THAT(ItemsUnder(full.Child(0)), ElementsAre(64));
  EXPECT_THAT(ItemsUnder(full.Child(1)), ElementsAre(63, 62, 61, 60, 59, 58, 57, 56));
  EXPECT_EQ(full.Child(0).Child(0).Depth(), 2);

  EXPECT_TRUE(TTree({1}, boxes).Root()->IsLeaf());
  EXPECT_EQ(TTree({}, boxes).Root(), nullptr);
  EXPECT_THROW(TTree({1, 1}, boxes), ERTreeError);
  EXPECT_THAT([&] { TTree(items, {}); }, ThrowsMessage<EAssertionFailed>(HasSubstr("Initialize: 数据错误")));
}

TEST(RTree, BoxesThatAreNotFiniteHideNoOtherItem) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const TRect2D kinds[] = {{}, Cell(std::nan(""), 0), TRect2D::Around({}, kInfinity), Cell(0, 0)};
  TTree inserted;
  std::vector<TRect2D> boxes;
  for (int i = 0; i < 200; ++i) inserted.Insert(i, boxes.emplace_back(kinds[i % 4]));
  EXPECT_EQ(inserted.Search(Cell(0, 0)).size(), 100U);
  // The four kinds come 50 times each, and the plain cells and the boundless boxes make up the
  // 100. GetAllData may pair items with other boxes, which does not change the count.
  EXPECT_EQ(TTree(inserted.GetAllData(), boxes).Search(Cell(0, 0)).size(), 100U);
}

}  // namespace
}  // namespace dravik
