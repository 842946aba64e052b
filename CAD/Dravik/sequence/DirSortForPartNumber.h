#pragma once

#include <optional>
#include <vector>

#include "containers/OrderedMap.h"
#include "host/sequencing/SortDataEnv.h"
#include "host/sequencing/Thiessen.h"

namespace dravik::sequence {

/// Orders parts that are known only by their boxes, for a numbering pass. It sweeps along x and along y, tries each
/// sweep backwards too, and takes the order with the shortest travel between the centres.
class TDirSortForPartNumber {
 public:
  /// By the caller's number for each part.
  using TBoxes = TOrderedMap<int, TRect2D>;

  /// Those numbers in cutting order.
  std::vector<int> Sort(const TBoxes& boxes, TPoint2D startPt);

 protected:
  /// A tour from neighbour to neighbour competes as well.
  bool FUseIronShackles = false;

 private:
  TSortDataEnv PrepareParam(const TBoxes& boxes, TPoint2D startPt, TDir dir) const;
  std::vector<TSortNodes> Candidates(const TBoxes& boxes, TPoint2D startPt);

  std::optional<TThiessen> FThiessen;
};

/// The same, with the tour among the candidates from the first SortTSP on.
class TDirSortForPartNumberTSP : public TDirSortForPartNumber {
 public:
  std::vector<int> SortTSP(const TBoxes& boxes, TPoint2D startPt, int /*count*/ = 0) {
    FUseIronShackles = true;
    return Sort(boxes, startPt);
  }
};

}  // namespace dravik::sequence
