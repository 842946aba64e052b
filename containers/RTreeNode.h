#pragma once

#include <memory>
#include <span>
#include <vector>

#include "containers/RTreeLayout.h"
#include "containers/TreeNode.h"

namespace dravik {

/// A node of TRTree. A data node has no children and holds one item with its box. A leaf holds data nodes, and every
/// other node holds leaves or nodes like itself. A node's box covers those of its children.
///
/// A node keeps a copy of its children's boxes in one row, so that a descent reads only the children that it enters.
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
  void SetBox(const TRect2D& box) {
    FBox = box;
    if (Parent()) *Parent()->BoxCopyOf(*this) = box;
  }
  TRTreeNode* Parent() const { return static_cast<TRTreeNode*>(TBase::Parent()); }
  TRTreeNode& Child(int index) const { return Cast(FChildNodes[index]); }
  int ChildCount() const { return CountOf(FChildNodes); }

  bool IsDataNode() const { return FChildNodes.empty(); }
  bool IsLeaf() const override { return !IsDataNode() && FHoldsDataNodes; }

  /// Appends a data node, or a node that has its children already; this node and its ancestors grow to cover it.
  void AddChildNode(typename TBase::TPtr child) override {
    const auto& added = dynamic_cast<const TRTreeNode&>(*child);
    const TRect2D& box = added.FBox;
    FHoldsDataNodes = added.IsDataNode();
    TBase::AddChildNode(std::move(child));
    FChildBoxes.push_back(box);
    if (!box.IsValid()) return;
    for (TRTreeNode* node = this; node && !node->FBox.Contains(box); node = node->Parent()) {
      node->SetBox(rtree::United(node->FBox, box));
    }
  }

  /// Appends the data nodes whose boxes are not apart from `region` by more than `tol`, depth first in child order.
  void Search(const TRect2D& region, std::vector<const TRTreeNode*>& result, double tol) const {
    const TNodes found = DataNodesMeeting(region, tol);
    result.insert(result.end(), found.begin(), found.end());
  }
  void Search(const TRect2D& region, std::vector<T>& result, double tol) const {
    const TNodes found = DataNodesMeeting(region, tol);
    if (result.empty()) result.reserve(found.size());
    for (const TRTreeNode* node : found) result.push_back(node->Data());
  }
  void Search(TPoint2D point, std::vector<T>& result, double tol) const { Search(TRect2D{point, point}, result, tol); }

  /// The leaf reached by always descending into the child that `box` enlarges least, the first of equals.
  TRTreeNode& ChooseInsertLeaf(const TRect2D& box) {
    Assert(!IsDataNode(), "[ERROR] TRTreeNode<T>.ChooseInsertLeaf: 数据节点中不能插入子节点。");
    TRTreeNode* node = this;
    while (!node->IsLeaf()) {
      for (const auto& child : node->FChildNodes) __builtin_prefetch(&Cast(child).FChildBoxes);
      node = &node->Child(rtree::LeastEnlarged(node->FChildBoxes, box));
      node->PrefetchChildren();
    }
    return *node;
  }

  /// Moves the later half of the children to a new sibling, which receives `addBox` when both would grow alike.
  THalves Split(const TRect2D& addBox) {
    const std::vector<int> order = CalcGroup();
    const std::size_t staying = order.size() / 2;
    const auto sibling = std::make_shared<TRTreeNode>();
    sibling->FHoldsDataNodes = FHoldsDataNodes;
    sibling->TakeChildren(*this, std::span(order).subspan(staying));
    TakeChildren(*this, std::span(order).first(staying));
    for (const auto& child : sibling->FChildNodes) {
      Cast(child).FParent = sibling.get();
      child->SetDepth(sibling->Depth() + 1);
    }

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
      parent->FChildBoxes.erase(parent->BoxCopyOf(*node));
      parent->RemoveChildNode(*node);
      node = parent;
    }
    return false;
  }

 private:
  using TNodes = std::vector<const TRTreeNode*>;
  // These would leave FChildBoxes behind.
  using TBase::ClearFreeChildNodes;
  using TBase::RemoveChildNode;

  static TRTreeNode& Cast(const typename TBase::TPtr& node) { return static_cast<TRTreeNode&>(*node); }

  std::vector<TRect2D>::iterator BoxCopyOf(const TRTreeNode& child) {
    auto copy = FChildBoxes.begin();
    for (auto node = FChildNodes.begin(); node->get() != &child; ++node) ++copy;
    return copy;
  }

  /// Goes down level by level. The data nodes, all on one level, thus come as they would depth first; but the nodes of
  /// a level are fetched from memory side by side, which is most of the work in a large tree.
  TNodes DataNodesMeeting(const TRect2D& region, double tol) const {
    constexpr std::size_t kUsualCount = 96;
    TNodes nodes(kUsualCount);
    nodes.front() = this;
    std::size_t next = 0;
    std::size_t count = rtree::Meets(FBox, region, tol);
    while (next < count && !nodes[next]->IsDataNode()) {
      const std::size_t levelEnd = count;
      std::size_t room = count;
      for (std::size_t i = next; i < levelEnd; ++i) {
        nodes[i]->PrefetchChildren();
        room += nodes[i]->FChildNodes.size();
      }
      if (nodes.size() < room) nodes.resize(2 * room);
      for (; next < levelEnd; ++next) {
        auto child = nodes[next]->FChildNodes.begin();
        for (const TRect2D& box : nodes[next]->FChildBoxes) {
          nodes[count] = &Cast(*child++);
          count += rtree::Meets(box, region, tol);
        }
      }
    }
    nodes.resize(count);
    nodes.erase(nodes.begin(), nodes.begin() + next);
    return nodes;
  }

  /// Not for a data node. Inlined by force, or the compiler drops the call as having no effect.
  [[gnu::always_inline]] void PrefetchChildren() const {
    __builtin_prefetch(&FChildNodes.front());
    __builtin_prefetch(&FChildNodes.back());
    __builtin_prefetch(&FChildBoxes.front());
    __builtin_prefetch(&FChildBoxes[FChildBoxes.size() / 2]);
    __builtin_prefetch(&FChildBoxes.back());
  }

  std::vector<int> CalcGroup() const { return rtree::SplitOrder(FChildBoxes); }

  /// Makes the children of `source` at `indices` the child list, with room to grow as long as that of `source`.
  void TakeChildren(TRTreeNode& source, std::span<const int> indices) {
    std::vector<typename TBase::TPtr> children;
    std::vector<TRect2D> boxes;
    children.reserve(source.FChildNodes.size());
    boxes.reserve(source.FChildNodes.size());
    for (const int index : indices) {
      children.push_back(std::move(source.FChildNodes[index]));
      boxes.push_back(source.FChildBoxes[index]);
    }
    FChildNodes = std::move(children);
    FChildBoxes = std::move(boxes);
    RefreshBox();
  }

  void RefreshBox() { SetBox(rtree::CoverOf(FChildBoxes)); }

  std::vector<TRect2D> FChildBoxes;
  bool FHoldsDataNodes = false;
  TRect2D FBox;
};

}  // namespace dravik
