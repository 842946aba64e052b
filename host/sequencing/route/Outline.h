#pragma once

#include <span>
#include <vector>

#include "host/geometry/VPolyline2D.h"

namespace dravik::sequencing {

/// The questions that a route asks of a loop. It refers to the loop's points, and boxes runs of its edges so that
/// most of them are never looked at.
class TOutline {
 public:
  TOutline() = default;
  explicit TOutline(const TVPolyline2D& loop);

  /// The point of the loop that makes the way from `from` to `to` shortest.
  TPoint2D BestStopover(TPoint2D from, TPoint2D to) const;
  TPoint2D NearestTo(TPoint2D point) const { return BestStopover(point, point); }
  double DistanceTo(TPoint2D point) const { return NearestTo(point).DistanceTo(point); }
  /// `count` points, evenly spaced along the loop.
  std::vector<TPoint2D> Spread(int count) const;
  /// Whether `move` runs through the inside of the closed loop. Leaving it outward or running along its edge does not.
  bool IsCrossedBy(const TLine2D& move) const;

  /// Calls `visit(edge)` at least for the edges whose boxes pass `meets(box)`.
  template <class TMeets, class TVisit>
  void ForEdges(const TMeets& meets, const TVisit& visit) const {
    for (int run = 0; run < CountOf(FRunBoxes); ++run)
      if (meets(FRunBoxes[run])) ForEdgesOfRun(run, visit);
  }

 private:
  template <class TVisit>
  void ForEdgesOfRun(int run, const TVisit& visit) const {
    const int end = std::min((run + 1) * FRunLength, CountOf(FPoints) - 1);
    for (int edge = run * FRunLength; edge < end; ++edge) visit(TLine2D{FPoints[edge], FPoints[edge + 1]});
  }

  std::span<const TPoint2D> FPoints;
  int FRunLength = 1;
  std::vector<TRect2D> FRunBoxes;
};

}  // namespace dravik::sequencing
