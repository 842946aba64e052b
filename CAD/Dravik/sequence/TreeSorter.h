#pragma once

#include "CAD/Dravik/sequence/BaseSorter.h"
#include "CAD/Dravik/sequence/InOutTreeNode.h"

namespace dravik::sequence {

/// Finds tree nodes by the ids that a calculator answers with. A node's id is its OriOrder.
class TNodesById {
 public:
  explicit TNodesById(const TTreeNodes& nodes) {
    FNodes.reserve(nodes.size());
    for (TSqInOutTreeNode* node : nodes) FNodes.emplace(node->OriOrder(), node);
  }
  TSqInOutTreeNode& operator[](int id) const { return *FNodes.at(id); }

 private:
  std::unordered_map<int, TSqInOutTreeNode*> FNodes;
};

/// A sorter that orders the containment tree level by level, so that inner contours are cut before their outline.
class TVyTreeSorter : public TVyBaseSorter {
 public:
  using TVyBaseSorter::TVyBaseSorter;

 protected:
  using TTreePtr = std::unique_ptr<TSqInOutTreeNode>;

  static TTreePtr CreateTree(const TVyNodeList& nodes, TFillStyle fillStyle);
  TFillStyle FillStyle() const { return TFillStyle{GetIntParam("FillStyle")}; }

  /// One element for each node, with the node's children as the holes of its polygon.
  TSortElements PrepareElements(const TTreeNodes& nodes) const;

  /// Lets every level below `node` change its order and its starts, so that the head keeps off what is already cut.
  void LayerAvoidance(TSqInOutTreeNode& node, const TRoute& route);

  /// Null for a node without marks; only top-level parts have any.
  TTreeNodes* MarkGroupOf(const TSqInOutTreeNode& node);
  /// The cutting order of a tree: first its tiny parts as `smallShapes` lists them, then the rest. The marks of a part
  /// come before its contents.
  TTreeNodes CollectResultData(TSqInOutTreeNode& tree, const TTreeNodes& smallShapes = {});

  TMarkGroups FTreeNodeMarkDatasDic;

 private:
  void DoLayerAvoidance(TSqInOutTreeNode& node, const TRoute& route);
};

}  // namespace dravik::sequence
