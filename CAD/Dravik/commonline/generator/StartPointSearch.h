#pragma once

#include <functional>

#include "host/kernel/ZorCurve.h"

namespace dravik::commonline {

/// Where a closed cut may start. A good start lies on a long free stretch near the end of the last cut: not at the end
/// of a common edge, on a cusp, or where a neighbour's contour leaves in the same direction.
struct TStartPointSearch {
  /// The curves that offer the candidates.
  TCurveList Pieces;
  /// Vertices near the ends of these curves come last.
  TCurveList Edges;
  /// Where the last cut ended.
  TPoint2D Ref;
  /// Vertices are tried before the middles of sides.
  bool PreferVertex = true;
  /// The part has no inner contours, so its start is kept a little away from the heat of the last cut.
  bool IsSingleMember = false;
  /// The free pieces of the other outlines that meet this one at a point; may be empty.
  std::function<TCurveList(TPoint2D)> NeighbourPiecesAt;
};

/// The best start for `curve`, whose own shape decides what a cusp is, and offers the candidates where the pieces offer
/// none but over-cuts. Its present start when there is no candidate at all.
TPoint2D FindStartPoint(const TZorCurve& curve, const TStartPointSearch& search);

/// The point of the curve nearest to the minimum corner of its box.
TPoint2D NearestToMinCorner(const TZorCurve& curve);

/// The shape is no insert, or one with fewer than two members.
bool HasSingleMember(const TZorShape& part);

/// When the cut of a closed curve starts on the tip of a spike, moves the start to the middle of a following segment
/// that is clear of it and not on an over-cut. Answers whether it started on one.
bool MoveStartOffSpike(TZorCurve& curve, const std::function<bool(TPoint2D)>& isOnOverCut);

}  // namespace dravik::commonline
