#pragma once

#include "CAD/Dravik/sequence/BaseSorter.h"

namespace dravik::sequence {

/// Sorts contours and cut-up lines by their three priorities, all on one level: it does not put holes before their
/// outline. A cut-up line within one of the part bounds is an inner one.
class TVyCutupSorter : public TVyBaseSorter {
 public:
  explicit TVyCutupSorter(bool canChangeStartPt);

 protected:
  TResult DoSort(const TVyNodeList& nodes, TPoint2D startPt, TPoint2D endPt) override;
  TSortAlgoParam PrepareParams(const TRoute& route, bool isMarkLayer) override;

 private:
  TVPolyline2DList FInnerBounds;
};

}  // namespace dravik::sequence
