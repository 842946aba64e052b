#pragma once

#include "CAD/Dravik/sequence/TreeSorter.h"

namespace dravik::sequence {

/// Sorts the outermost level in the style "OuterSortStyle" and every other in "InnerSortStyle", each with a sorter of
/// its own from GSorter. Those inherit nothing but "CanChangeStartPt", and their reversals are not reported.
class TVySorterByMultiLayer : public TVyTreeSorter {
 public:
  using TVyTreeSorter::TVyTreeSorter;

 protected:
  TResult DoSort(const TVyNodeList& nodes, TPoint2D startPt, TPoint2D endPt) override;

 private:
  void LayerSort(TSqInOutTreeNode& node, TPoint2D startPt, TPoint2D endPt);
  TTreeNodes LayerVyNodeSort(const TTreeNodes& nodes, TPoint2D startPt, TPoint2D endPt, int style);
};

}  // namespace dravik::sequence
