#pragma once

#include <optional>
#include <vector>

#include "CAD/Dravik/commonline/graphs/CutFreeAreas.h"
#include "CAD/Dravik/commonline/graphs/RouteCrossings.h"
#include "containers/RTree.h"

namespace dravik::commonline {

/// Judges a cutting route. Wherever the route crosses its own earlier course it may close a loop, and what lies inside
/// is cut free at that moment. The route is rejected when it later enters or crosses such a piece.
class TRouteRational {
 public:
  /// `route` is in cutting order. `checkSelf` also rejects a loop inside an earlier one, `checkOverLap` a stretch that
  /// is cut twice.
  TRouteRational(TVPolyline2DList route, bool checkSelf, bool checkOverLap);

  /// True when the route is acceptable. Call it once.
  bool JudgeRational();

  /// The polyline that was being examined when the verdict was reached.
  int FailPart = 0;

 private:
  /// Follows one more segment; false when that is not acceptable.
  bool CutSegment(TTreeData segment);
  /// Enters the segment's crossings on the earlier segments and answers them, ascending along it. Nothing when one of
  /// them is not acceptable.
  std::optional<std::vector<TCrossPoint>> CrossEarlierSegments(TTreeData segment, const TRect2D& box);

  TRouteCrossings FCrossings;
  bool FCheckSelf;
  bool FCheckOverLap;
  /// The segments that have been cut so far.
  TRTree<TTreeData> FNode;
  TCutFreeAreas FCutFree;
};

}  // namespace dravik::commonline
