#pragma once

#include "containers/TreeNode.h"

namespace dravik {

/// A rooted tree that owns its nodes. The walks of an empty tree are empty.
template <class T>
class TMultiTree {
 public:
  using TNode = TTreeNode<T>;
  using TWalk = typename TNode::TWalk;

  TMultiTree() = default;
  /// The root has the depth 0.
  explicit TMultiTree(T rootData) : FRoot(std::make_unique<TNode>(std::move(rootData), 0)) {}

  TNode* Root() const { return FRoot.get(); }
  bool IsEmpty() const { return FRoot == nullptr; }

  void AddChildNode(TNode& parent, std::shared_ptr<TNode> child) { parent.AddChildNode(std::move(child)); }

  /// The first node with this value, level by level from the root; null when there is none.
  TNode* NodeOfData(const T& data) const {
    for (TNode* node : HierarchicalTraversal()) {
      if (node->Data() == data) return node;
    }
    return nullptr;
  }

  TWalk HierarchicalTraversal() const { return FRoot ? FRoot->HierarchicalTraversal() : TWalk{}; }
  TWalk PreorderTraversal() const { return FRoot ? FRoot->PreorderTraversal() : TWalk{}; }
  TWalk PostOrderTraversal() const { return FRoot ? FRoot->PostOrderTraversal() : TWalk{}; }

 private:
  std::unique_ptr<TNode> FRoot;
};

}  // namespace dravik
