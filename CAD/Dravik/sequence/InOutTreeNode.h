#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "CAD/Dravik/sequence/SortStyle.h"
#include "containers/RTree.h"
#include "host/kernel/VyNodeIntf.h"
#include "host/sequencing/SortElement.h"

namespace dravik::sequence {

class TSqInOutTreeNode;
using TTreeNodes = std::vector<TSqInOutTreeNode*>;
/// For each top-level part, the marking contours that were taken out of it.
using TMarkGroups = std::unordered_map<const TSqInOutTreeNode*, TTreeNodes>;

/// A node of the containment tree: each contour is a child of the smallest closed one around it, and those that
/// nothing contains are children of a root without data. The root owns all nodes, also those that leave the tree.
class TSqInOutTreeNode {
 public:
  /// Nests `datas` in nodes of the class TNode, and sets their fill flags as `fillStyle` asks.
  template <class TNode, class TData>
  static std::unique_ptr<TSqInOutTreeNode> CreateTree(const std::vector<TData*>& datas, TFillStyle fillStyle) {
    std::unique_ptr<TSqInOutTreeNode> root = std::make_unique<TNode>();
    TTreeNodes nodes;
    for (TData* data : datas) nodes.push_back(&root->Own(std::make_unique<TNode>(*data, CountOf(nodes))));
    root->Nest(std::move(nodes), fillStyle);
    return root;
  }

  TSqInOutTreeNode(const TSqInOutTreeNode&) = delete;
  TSqInOutTreeNode& operator=(const TSqInOutTreeNode&) = delete;
  virtual ~TSqInOutTreeNode() = default;

  /// Not for the root.
  IVyNode& Data() const { return *FData; }
  /// Its index in the list that the tree was made of; -1 for the root.
  int OriOrder() const { return FOriOrder; }
  const TRect2D& Boundbox() const { return FBoundbox; }
  int Depth() const { return FDepth; }
  TSqInOutTreeNode* Parent() const { return FParent; }
  const TTreeNodes& Children() const { return FChildren; }

  void AddChild(TSqInOutTreeNode& child);
  void RemoveChild(TSqInOutTreeNode& child);
  void SetChildOrder(TTreeNodes children) { FChildren = std::move(children); }

  /// Decided by the first point of `node` that lies off this outline, so a copy of the outline is not contained.
  bool Contains(const TSqInOutTreeNode& node) const;
  /// The deepest node of this subtree that contains `node`, or null.
  TSqInOutTreeNode* IsIn(const TSqInOutTreeNode& node);

  static bool CompareByArea(const TSqInOutTreeNode* a, const TSqInOutTreeNode* b) { return a->FArea > b->FArea; }
  static bool CompareByOriOrder(const TSqInOutTreeNode* a, const TSqInOutTreeNode* b) {
    return a->FOriOrder < b->FOriOrder;
  }

  /// The subtree breadth first, with this node and without it.
  TTreeNodes HierarchicalTraversal();
  TTreeNodes Descendants();
  int NotLeafCount();
  /// The nodes of the subtree that have data, contents before their container. `skipSmall` leaves out the tiny parts
  /// with all that they contain.
  TTreeNodes CollectSortResultTreeNode(bool skipSmall);

  /// The polygon that the calculators see: the sampled outline, or the straight line that stands for a cut-up line.
  const TVHPolygon& GetShape() const;
  void SetShape(TVHPolygon polygon) { FShape = std::move(polygon); }
  /// The first loop of that polygon; null when it has none.
  const TVPolyline2D* FirstLoop() const;

  /// Takes the marking contours out of every part; their contents stay. A part that is a mark itself stays too, and a
  /// twin heads its group. Throws unless this is the root.
  virtual TMarkGroups RemoveMark() = 0;

  /// It has its place in the cutting order of its level.
  bool Sorted = false;
  /// A tiny part, which is cut ahead of the others.
  bool IsSmallShape = false;
  /// A marking contour that is cut with the mark group of its part.
  bool IsMarkInGroup = false;
  /// What the sort of its children leaves for their avoidance.
  std::optional<TSortInnerInfo> SortInnerInfo;

 protected:
  TSqInOutTreeNode() = default;
  TSqInOutTreeNode(IVyNode& data, int oriOrder) : FData(&data), FOriOrder(oriOrder), FBoundbox(data.NodeBoundBox()) {}

  /// Only a node with a closed outline can contain others.
  void SetClosed(double signedArea);
  TSqInOutTreeNode& Own(std::unique_ptr<TSqInOutTreeNode> node) { return *FNodes.emplace_back(std::move(node)); }

  virtual TLABPolyline BuildOutlineLoop() const = 0;
  virtual void SetIsFill(bool isFill) = 0;

 private:
  const TLABPolyline& GetOutlineLoop() const;
  /// Only a curve can tell.
  std::optional<bool> TryGetIsFill() const;
  TSqInOutTreeNode* ChildContaining(const TSqInOutTreeNode& node) const;
  void Nest(TTreeNodes nodes, TFillStyle fillStyle);
  /// The fill flag of a child of this node; nothing when it keeps its own.
  std::optional<bool> FillOfChild(TFillStyle fillStyle) const;

  IVyNode* FData = nullptr;
  int FOriOrder = -1;
  TRect2D FBoundbox;
  double FArea = 0;
  bool FIsClosed = false;
  int FDepth = 0;
  TSqInOutTreeNode* FParent = nullptr;
  TTreeNodes FChildren;
  TRTree<TSqInOutTreeNode*> FChildrenRTree;
  std::vector<std::unique_ptr<TSqInOutTreeNode>> FNodes;
  mutable std::optional<TLABPolyline> FOutlineLoop;
  mutable std::optional<TVHPolygon> FShape;
};

/// The data of the nodes, in their order.
TVyNodeList DataOf(const TTreeNodes& nodes);

}  // namespace dravik::sequence
