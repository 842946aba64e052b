#pragma once

#include "CAD/Dravik/sequence/SPtModifier.h"
#include "CAD/Dravik/sequence/TreeSorter.h"
#include "host/sequencing/SortCalculator.h"

namespace dravik::sequence {

/// Sorts every level of the containment tree with a calculator of the host, which a derived class chooses.
///
/// Marking contours come first, then tiny parts, then the rest. A level is put in order and given its starts, then the
/// levels within it; the avoidance passes over the whole tree last.
class TVyNormalBaseSorter : public TVyTreeSorter {
 public:
  using TVyTreeSorter::TVyTreeSorter;

 protected:
  /// What a level belongs to.
  enum class TLayerKind { Marks, SmallShapes, Parts };
  /// What the avoidance may change.
  enum class TAvoidanceLevel : std::uint8_t { Off = 0, Starts = 1, StartsAndOrder = 2 };

  TResult DoSort(const TVyNodeList& nodes, TPoint2D startPt, TPoint2D endPt) final;
  TSortAlgoParam PrepareParams(const TRoute& route, bool isMarkLayer) override;

  /// A new one for each level. Without one the nodes keep their order.
  virtual std::unique_ptr<ISortCalculator> GetSortCalculator() const { return nullptr; }
  virtual TAvoidanceLevel AvoidanceLevel() const;
  /// Sorts the marks and the children of `node`, and every level below.
  virtual void LayerSort(TSqInOutTreeNode& node, TPoint2D startPt, TPoint2D endPt, TLayerKind kind);
  virtual TResult GetResult();

  TTreePtr FMarkTree;
  TTreePtr FPartTree;
  /// The outermost tiny nodes of the part tree.
  TTreeNodes FSmallShapeNodes;

 private:
  /// One call of a calculator.
  struct TLevel {
    TRoute Route;
    bool IsMarkLayer = false;
    bool HasParent = false;
    TSortInnerInfo* InnerInfo = nullptr;
  };

  TMarkGroupStyle MarkGroupStyle() const { return TMarkGroupStyle{GetIntParam("MarkGroupStyle")}; }
  bool CanChangeStartPt(const TSqInOutTreeNode& node) const;
  bool NeedOptSPtAfterInnerSorted() const;

  void CreateTrees(const TVyNodeList& nodes);
  void FindSmallShapeNodes();
  /// Each answers where the head is afterwards.
  TPoint2D SortTree(TSqInOutTreeNode& tree, TPoint2D startPt, TPoint2D endPt, TLayerKind kind);
  TPoint2D SortSmallShapeNodes(TPoint2D startPt);
  TPoint2D SortMarkDatas(const TSqInOutTreeNode& part, TPoint2D startPt);

  /// Puts the children that have no place yet behind those that have, and answers the former in their new order.
  TTreeNodes SortChildren(ISortCalculator* calculator, TSqInOutTreeNode& node, TPoint2D startPt, TPoint2D endPt,
                          TLayerKind kind);
  /// The nodes in cutting order, with their new starts applied.
  TTreeNodes LayerVyNodeSort(ISortCalculator* calculator, const TTreeNodes& nodes, const TLevel& level);
  /// Keeps the avoidance clear of what `node` holds, when the caller has given an outer bound.
  void AddOuterBound(TSqInOutTreeNode& node);
  TTreeNodes ContentsFirst(const TTreeNodes& order) const;
  void ShowLayerProgress(double shareOfCurrentLayer = 0) const;

  TReversedNodeSet FReversedNodeSet;
  int FCurSortCount = 0;
  int FTotalSortCount = 0;
};

}  // namespace dravik::sequence
