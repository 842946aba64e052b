/*
 * Grows small trees of characters and reads their walks back as strings, so that an order of
 * visits can be compared with a literal. The tests on lifetime depend on which shared pointers to
 * a node are still held.
 */
#include <string>

#include <gmock/gmock.h>

#include "containers/MultiTree.h"

namespace dravik {
namespace {

using TNode = TTreeNode<char>;

TNode::TPtr AddTo(TNode& parent, char data) {
  auto child = std::make_shared<TNode>(data);
  parent.AddChildNode(child);
  return child;
}

std::string TextOf(const TNode::TWalk& walk) {
  std::string text;
  for (const TNode* node : walk) text += node->Data();
  return text;
}

TEST(MultiTree, WalksInThreeOrdersAndFindsTheShallowestMatch) {
  TMultiTree<char> tree('R');
  const auto a = AddTo(*tree.Root(), 'A');
  const auto b = AddTo(*tree.Root(), 'B');
  AddTo(*a, '1');
  AddTo(*a, '2');
  EXPECT_EQ(TextOf(tree.HierarchicalTraversal()), "RAB12");
  EXPECT_EQ(TextOf(tree.PreorderTraversal()), "RA12B");
  EXPECT_EQ(TextOf(tree.PostOrderTraversal()), "12ABR");
  EXPECT_EQ(AddTo(*a, 'B')->Depth(), 2);
  // The B just added lies at depth 2 and comes first in preorder, yet the one at depth 1 must be
  // found.
  EXPECT_EQ(tree.NodeOfData('B'), b.get());
  EXPECT_EQ(tree.NodeOfData('Z'), nullptr);
  EXPECT_EQ(TMultiTree<char>().NodeOfData('R'), nullptr);
}

TEST(TreeNode, ChildrenOutliveTheirParentUnlessClearedRecursively) {
  auto top = std::make_shared<TNode>('T');
  const auto child = AddTo(*top, 'C');
  const std::weak_ptr<TNode> grandchild = AddTo(*child, 'G');
  top.reset();
  EXPECT_TRUE(child->IsRoot());
  EXPECT_EQ(TextOf(child->PreorderTraversal()), "CG");

  // Adoption gives C the depth 5 + 1, while G below it still answers 1.
  TNode adopter('A', 5);
  adopter.AddChildNode(child);
  EXPECT_EQ(child->Depth(), 6);
  EXPECT_EQ(grandchild.lock()->Depth(), 1);
  adopter.ClearFreeChildNodes(true);
  EXPECT_TRUE(adopter.IsLeaf());
  EXPECT_TRUE(grandchild.expired());
}

TEST(TreeNode, DepthLimitsNeitherWalksNorDestruction) {
  TMultiTree<char> tree('R');
  TNode* tip = tree.Root();
  // A recursive walk or destructor would need 100,000 nested calls here.
  for (int i = 0; i < 100'000; ++i) tip = AddTo(*tip, 'N').get();
  EXPECT_EQ(tree.PostOrderTraversal().front(), tip);
}

}  // namespace
}  // namespace dravik
