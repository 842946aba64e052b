#pragma once

#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "containers/GeometryHash.h"
#include "containers/RTreeNode.h"

namespace dravik {

/// An item was inserted twice, or asked of an empty tree.
class ERTreeError : public Exception {
 public:
  using Exception::Exception;
};

inline constexpr int kRTreeCapacity = 8;

/// A spatial index of distinct items, each under a box that the caller supplies. The order of search results follows
/// from the boxes and the sequence of insertions and removals alone, so it is the same on every run.
/// An item with an invalid box is held, but no search finds it.
template <class T, class Hash = THash>
class TRTree {
 public:
  using TNode = TRTreeNode<T>;

  explicit TRTree(int maxChildCount = kRTreeCapacity) : FMaxChildCount(maxChildCount) {
    Assert(maxChildCount >= 2, "An R-tree node must hold at least two children.");
  }
  /// Packs all items at once; rects[i] is the box of datas[i].
  TRTree(const std::vector<T>& datas, const std::vector<TRect2D>& rects, int maxChildCount = kRTreeCapacity)
      : TRTree(maxChildCount) {
    Initialize(datas, rects);
  }
  TRTree(TRTree&&) noexcept = default;
  TRTree& operator=(TRTree other) noexcept {
    FItems.swap(other.FItems);
    FRoot.swap(other.FRoot);
    FMaxChildCount = other.FMaxChildCount;
    return *this;
  }

  /// Null while the tree is empty.
  const TNode* Root() const { return FRoot.get(); }
  int Count() const { return FItems ? CountOf(FItems->FDataNodeDic) : 0; }
  bool Contains(const T& data) const { return FItems && FItems->FDataNodeDic.contains(data); }

  /// All items, in the order in which a search gives them.
  std::vector<T> GetAllData() const {
    std::vector<T> all;
    if (!FRoot) return all;
    for (const TTreeNode<T>* node : FRoot->PreorderTraversal()) {
      if (node->ChildNodes().empty()) all.push_back(node->Data());
    }
    return all;
  }
  /// Any one item: the first of GetAllData.
  T GetRandomData() const {
    if (!FRoot) throw ERTreeError("[Error] TRTree<T>.GetRandomData: R树为空");
    const TNode* node = Root();
    while (!node->IsDataNode()) node = &node->Child(0);
    return node->Data();
  }

  /// Throws ERTreeError, and changes nothing, for an item that the tree holds already.
  void Insert(const T& data, const TRect2D& box) {
    TNodePtr dataNode = Register(data, box);
    if (FRoot) {
      LeafWithRoomFor(box).AddChildNode(std::move(dataNode));
    } else {
      FRoot = std::make_shared<TNode>();
      FRoot->AddChildNode(std::move(dataNode));
    }
  }

  /// Does nothing for an item that is not held. No box shrinks and no nodes are merged.
  void Remove(const T& data) {
    if (!FItems) return;
    auto entry = FItems->FDataNodeDic.extract(data);
    if (entry && entry.mapped().RemoveFromParentIfEmpty()) FRoot.reset();
  }

  void Clear() {
    FRoot.reset();
    FItems.reset();
  }

  /// The items whose boxes are not apart from `region` by more than `tol`.
  std::vector<T> Search(const TRect2D& region, double tol = kDefaultEpsilon) const {
    std::vector<T> result;
    Search(region, result, tol);
    return result;
  }
  /// Appends the same items to `result`.
  void Search(const TRect2D& region, std::vector<T>& result, double tol) const {
    if (FRoot) FRoot->Search(region, result, tol);
  }
  /// Appends the items whose boxes, grown by `tol`, contain `point`.
  void Search(TPoint2D point, std::vector<T>& result, double tol) const {
    if (FRoot) FRoot->Search(point, result, tol);
  }
  bool MayIntersect(const TRect2D& region) const {
    std::vector<const TNode*> hits;
    if (FRoot) FRoot->Search(region, hits, kDefaultEpsilon);
    return !hits.empty();
  }

 private:
  using TNodePtr = std::shared_ptr<TNode>;

  /// The item map, which holds the data nodes themselves, side by side in a pool.
  struct TItems {
    std::pmr::unsynchronized_pool_resource Pool;
    /// Never walked: its order may depend on addresses.
    std::pmr::unordered_map<T, TNode, Hash> FDataNodeDic{&Pool};
  };

  /// Makes the data node of a new item in the item map, and answers a link to it that shares no ownership.
  TNodePtr Register(const T& data, const TRect2D& box) {
    if (!FItems) FItems = std::make_unique<TItems>();
    const auto [entry, isNew] = FItems->FDataNodeDic.try_emplace(data, data, box);
    if (!isNew) throw ERTreeError("[Error] TRTree<T>.Insert: the item is in the tree already");
    return TNodePtr(TNodePtr(), &entry->second);
  }

  /// Splits the leaf chosen for `box` if it is full, and each ancestor that fills up in turn.
  TNode& LeafWithRoomFor(const TRect2D& box) {
    TNode& leaf = FRoot->ChooseInsertLeaf(box);
    if (leaf.ChildCount() < FMaxChildCount) return leaf;
    const TNode* oldRoot = FRoot.get();
    TNode& receiver = SplitNode(leaf, box);
    for (TNode* node = &leaf; node != oldRoot && node->Parent()->ChildCount() >= FMaxChildCount;) {
      node = node->Parent();
      SplitNode(*node, TRect2D{});
    }
    return receiver;
  }

  /// Splitting the root is the only way in which the tree grows in height.
  TNode& SplitNode(TNode& node, const TRect2D& box) {
    auto [receiver, sibling] = node.Split(box);
    if (node.IsRoot()) {
      TNodePtr oldRoot = std::exchange(FRoot, std::make_shared<TNode>());
      FRoot->AddChildNode(std::move(oldRoot));
    }
    node.Parent()->AddChildNode(std::move(sibling));
    return *receiver;
  }

  void Initialize(const std::vector<T>& datas, const std::vector<TRect2D>& rects) {
    Assert(datas.size() <= rects.size(), "[Error] TRTree<T>.Initialize: 数据错误");
    if (datas.empty()) return;
    std::vector<TNodePtr> level;
    for (std::size_t i = 0; i < datas.size(); ++i) level.push_back(Register(datas[i], rects[i]));
    do {
      level = PackLevel(level);
    } while (level.size() > 1);
    FRoot = level.front();
    for (TTreeNode<T>* node : FRoot->HierarchicalTraversal()) {
      if (!node->IsRoot()) node->SetDepth(node->Parent()->Depth() + 1);
    }
  }

  /// The parents of a level of nodes.
  std::vector<TNodePtr> PackLevel(const std::vector<TNodePtr>& level) const {
    std::vector<TPoint2D> centers;
    for (const TNodePtr& node : level) centers.push_back(node->Center());
    std::vector<TNodePtr> parents;
    for (const int index : rtree::PackOrder(centers, FMaxChildCount)) {
      if (parents.empty() || parents.back()->ChildCount() == FMaxChildCount) {
        parents.push_back(std::make_shared<TNode>());
      }
      parents.back()->AddChildNode(level[index]);
    }
    return parents;
  }

  std::unique_ptr<TItems> FItems;  ///< Made with the first item. It must outlive FRoot.
  TNodePtr FRoot;
  int FMaxChildCount;
};

}  // namespace dravik
