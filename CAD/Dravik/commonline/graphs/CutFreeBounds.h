#pragma once

#include <optional>
#include <span>
#include <vector>

#include "CAD/Dravik/commonline/graphs/RouteCrossings.h"
#include "host/kernel/SegIntervalList.h"

namespace dravik::commonline {

/// The most that a route can have cut free so far, known without a search for its loops. It answers the questions of
/// TCutFreeAreas, and says no only where that would, whichever loops were found.
///
/// A loop runs from crossing to crossing, so it uses only the span of each polyline between its outermost crossings,
/// and lies in the box of those spans.
class TCutFreeBounds {
 public:
  /// `contacts` are those of `segment`, and are entered in `crossings` already.
  void Add(const TRouteCrossings& crossings, TTreeData segment, std::span<const TRouteContact> contacts);

  bool Contains(TPoint2D point) const;
  bool IsEnteredBy(const TVPolyline2D& polyline) const;
  bool IsOnOutline(double position) const;

 private:
  struct TSpan {
    /// The outermost segments that are crossed.
    int FirstTag = 0;
    int LastTag = 0;
    /// Where runs of a loop may begin and end.
    TSegInterval Positions;
  };

  /// Widens the span of the segment's polyline to the parameter.
  void Reach(const TRouteCrossings& crossings, TTreeData segment, double param);
  void ReachEnds(const TRouteCrossings& crossings, TTreeData segment);
  /// The box without the rim on which a point can be inside no loop; nothing when that leaves none.
  std::optional<TRect2D> Interior() const;

  /// By polyline.
  std::vector<std::optional<TSpan>> FSpans;
  TSegIntervalList FPositions;
  TRect2D FBox;
};

}  // namespace dravik::commonline
