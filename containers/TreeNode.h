#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace dravik {

/// A node of an ordered rooted tree. Nodes are shared: destroying one only lets go of its children, and a child that
/// is held elsewhere lives on as the root of its subtree. Neither the walks nor destruction recurse.
template <class T>
class TTreeNode {
 public:
  using TPtr = std::shared_ptr<TTreeNode>;
  using TWalk = std::vector<TTreeNode*>;

  explicit TTreeNode(T data, int depth = -1) : FData(std::move(data)), FDepth(depth) {}
  TTreeNode(const TTreeNode&) = delete;
  TTreeNode& operator=(const TTreeNode&) = delete;
  virtual ~TTreeNode() { ClearFreeChildNodes(false); }

  const T& Data() const { return FData; }
  T& Data() { return FData; }
  /// Set when the node is added to a parent, and not kept up afterwards.
  int Depth() const { return FDepth; }
  void SetDepth(int depth) { FDepth = depth; }
  TTreeNode* Parent() const { return FParent; }
  const std::vector<TPtr>& ChildNodes() const { return FChildNodes; }

  bool IsRoot() const { return FParent == nullptr; }
  virtual bool IsLeaf() const { return FChildNodes.empty(); }

  /// Appends a node that is in no other child list. Its own descendants keep their depths.
  virtual void AddChildNode(TPtr child) {
    TTreeNode& added = *FChildNodes.emplace_back(std::move(child));
    added.FParent = this;
    added.FDepth = FDepth + 1;
  }

  /// Takes a child out, with its subtree, and hands it over. Null when it is no child of this node.
  TPtr RemoveChildNode(const TTreeNode& child) {
    const auto place =
        std::find_if(FChildNodes.begin(), FChildNodes.end(), [&](const TPtr& node) { return node.get() == &child; });
    if (place == FChildNodes.end()) return nullptr;
    TPtr removed = std::move(*place);
    FChildNodes.erase(place);
    removed->FParent = nullptr;
    return removed;
  }

  /// Lets go of the children. With `doesRecursive` every descendant lets go of its own, even one held elsewhere.
  void ClearFreeChildNodes(bool doesRecursive) {
    std::vector<TPtr> pending = std::exchange(FChildNodes, {});
    while (!pending.empty()) {
      const TPtr node = std::move(pending.back());
      pending.pop_back();
      node->FParent = nullptr;
      // A node about to die hands its children over first, or a deep tree would exhaust the stack.
      if (!doesRecursive && node.use_count() > 1) continue;
      for (TPtr& child : node->FChildNodes) pending.push_back(std::move(child));
      node->FChildNodes.clear();
    }
  }

  /// This node, then its descendants depth by depth, each depth from left to right.
  TWalk HierarchicalTraversal() {
    TWalk walk{this};
    for (std::size_t next = 0; next < walk.size(); ++next) {
      for (const TPtr& child : walk[next]->FChildNodes) walk.push_back(child.get());
    }
    return walk;
  }

  /// Each node before its subtree, children in their order.
  TWalk PreorderTraversal() { return DepthFirst(TChildOrder::FirstToLast); }

  /// Each node after its subtree, children in their order.
  TWalk PostOrderTraversal() {
    TWalk walk = DepthFirst(TChildOrder::LastToFirst);
    std::reverse(walk.begin(), walk.end());
    return walk;
  }

 protected:
  T FData;
  int FDepth;
  TTreeNode* FParent = nullptr;
  std::vector<TPtr> FChildNodes;

 private:
  enum class TChildOrder { FirstToLast, LastToFirst };

  TWalk DepthFirst(TChildOrder order) {
    TWalk walk;
    for (TWalk stack{this}; !stack.empty();) {
      const auto& children = walk.emplace_back(stack.back())->FChildNodes;
      stack.pop_back();
      for (const TPtr& child : children) stack.push_back(child.get());
      if (order == TChildOrder::FirstToLast) std::reverse(stack.end() - std::ssize(children), stack.end());
    }
    return walk;
  }
};

}  // namespace dravik
