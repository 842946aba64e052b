#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "containers/RTreeLayout.h"
#include "containers/TreeNode.h"

namespace dravik {

/// A node of TRTree. A data node has no children and holds one item with its box. A leaf holds data nodes, and every
/// other node holds leaves or nodes like itself. A node's box covers those of its children.
template <class T>
class TRTreeNode final : public TTreeNode<T> {
  using TBase = TTreeNode<T>;
  using TBase::FChildNodes;

 public:
  /// The outcome of Split.
  struct THalves {
    TRTreeNode* Receiver;                 ///< The half that grows less by the box to be added.
    std::shared_ptr<TRTreeNode> Sibling;  ///< The new half, which the caller gives a parent.
  };

  TRTreeNode() : TBase(T{}) {}
  TRTreeNode(T data, const TRect2D& box) : TBase(std::move(data)), FBox(box) {}

  const TRect2D& Box() const { return FBox; }
  TPoint2D Center() const { return FBox.CenterPoint(); }
  void SetBox(const TRect2D& box) { FBox = box; }
  TRTreeNode* Parent() const { return static_cast<TRTreeNode*>(TBase::Parent()); }
  TRTreeNode& Child(int index) const { return Cast(FChildNodes[index]); }
  int ChildCount() const { return CountOf(FChildNodes); }

  bool IsDataNode() const { return FChildNodes.empty(); }
  bool IsLeaf() const override { return !IsDataNode() && Child(0).IsDataNode(); }

  /// Appends an R-tree node; this node and its ancestors grow to cover it.
  void AddChildNode(typename TBase::TPtr child) override {
    const TRTreeNode* node = &dynamic_cast<const TRTreeNode&>(*child);
    TBase::AddChildNode(std::move(child));
    for (; node->Parent(); node = node->Parent()) node->Parent()->FBox.Extend(node->FBox);
  }

  /// Appends the data nodes whose boxes are not apart from `region` by more than `tol`, depth first in child order.
  void Search(const TRect2D& region, std::vector<const TRTreeNode*>& result, double tol) const {
    for (const TRTreeNode* node : NodesMeeting(region, tol)) {
      if (node->IsDataNode()) result.push_back(node);
    }
  }
  void Search(const TRect2D& region, std::vector<T>& result, double tol) const {
    for (const TRTreeNode* node : NodesMeeting(region, tol)) {
      if (node->IsDataNode()) result.push_back(node->Data());
    }
  }
  void Search(TPoint2D point, std::vector<T>& result, double tol) const { Search(TRect2D{point, point}, result, tol); }

  /// The leaf reached by always descending into the child that `box` enlarges least, the first of equals.
  TRTreeNode& ChooseInsertLeaf(const TRect2D& box) {
    Assert(!IsDataNode(), "[ERROR] TRTreeNode<T>.ChooseInsertLeaf: 数据节点中不能插入子节点。");
    TRTreeNode* node = this;
    while (!node->IsLeaf()) node = &node->LeastEnlargedChild(box);
    return *node;
  }

  /// Moves the later half of the children to a new sibling, which receives `addBox` when both would grow alike.
  THalves Split(const TRect2D& addBox) {
    const std::vector<int> order = CalcGroup();
    const auto sibling = std::make_shared<TRTreeNode>();
    auto children = std::exchange(FChildNodes, {});
    FChildNodes.reserve(order.size());
    sibling->FChildNodes.reserve(order.size());
    const std::size_t staying = order.size() / 2;
    for (std::size_t i = 0; i < staying; ++i) FChildNodes.push_back(std::move(children[order[i]]));
    for (std::size_t i = staying; i < order.size(); ++i) sibling->AddChildNode(std::move(children[order[i]]));
    RefreshBox();

    const bool keepsBox =
        !addBox.IsValid() || rtree::Enlargement(sibling->FBox, addBox) > rtree::Enlargement(FBox, addBox);
    return {keepsBox ? this : sibling.get(), sibling};
  }

  /// Unlinks this node if it has no children, then each ancestor that this leaves without any. Answers whether that
  /// emptied the root. A node that nobody else holds is destroyed, this one included.
  bool RemoveFromParentIfEmpty() {
    for (TRTreeNode* node = this; node->FChildNodes.empty();) {
      TRTreeNode* parent = node->Parent();
      if (!parent) return true;
      parent->RemoveChildNode(*node);
      node = parent;
    }
    return false;
  }

 private:
  static TRTreeNode& Cast(const typename TBase::TPtr& node) { return static_cast<TRTreeNode&>(*node); }

  /// The nodes of this subtree whose boxes meet `region`, level by level. The data nodes, all on one level, thus come
  /// as they would depth first; but no test waits for the one before it, so the nodes are fetched side by side.
  std::vector<const TRTreeNode*> NodesMeeting(const TRect2D& region, double tol) const {
    constexpr std::size_t kUsualCount = 96;
    std::vector<const TRTreeNode*> nodes(kUsualCount);
    nodes.front() = this;
    std::size_t count = rtree::Meets(FBox, region, tol);
    for (std::size_t next = 0; next < count; ++next) {
      const auto& children = nodes[next]->FChildNodes;
      if (nodes.size() < count + children.size()) nodes.resize(2 * (count + children.size()));
      for (const auto& child : children) {
        nodes[count] = &Cast(child);
        count += rtree::Meets(Cast(child).FBox, region, tol);
      }
    }
    nodes.resize(count);
    return nodes;
  }

  /// The first child serves when infinite boxes leave no enlargement to compare.
  TRTreeNode& LeastEnlargedChild(const TRect2D& box) const {
    TRTreeNode* best = &Child(0);
    double least = std::numeric_limits<double>::max();
    for (const auto& child : FChildNodes) {
      const double enlargement = rtree::Enlargement(Cast(child).FBox, box);
      if (enlargement == 0) return Cast(child);
      if (enlargement < least) {
        least = enlargement;
        best = &Cast(child);
      }
    }
    return *best;
  }

  std::vector<int> CalcGroup() const {
    std::vector<TRect2D> boxes;
    boxes.reserve(FChildNodes.size());
    for (const auto& child : FChildNodes) boxes.push_back(Cast(child).FBox);
    return rtree::SplitOrder(boxes);
  }

  void RefreshBox() {
    FBox = {};
    for (const auto& child : FChildNodes) FBox.Extend(Cast(child).FBox);
  }

  TRect2D FBox;
};

}  // namespace dravik
