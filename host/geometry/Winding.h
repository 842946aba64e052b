#pragma once

#include "host/types/LABSegline.h"

namespace dravik {

/// Counts how often a path winds counter-clockwise round a point, by its signed crossings of the ray towards +x.
/// The point is taken as moved right by a trace and up by far less, so a ray through a vertex or along an edge is no
/// special case. The count means nothing for a point on the path.
class TWindingCounter {
 public:
  TWindingCounter(TPoint2D point, TPoint2D start) : FPoint(point), FStart(start), FLast(start) {}

  void LineTo(TPoint2D end) {
    const bool rises = end.Y > FPoint.Y;
    if (rises != (FLast.Y > FPoint.Y) && IsLeftOfEdgeTo(end) == rises) FCount += rises ? 1 : -1;
    FLast = end;
  }
  /// A gap before the segment is bridged by a line.
  void Follow(const TLABSegline& segment);
  /// Closes the path with a line and gives the count.
  int Close() {
    LineTo(FStart);
    return FCount;
  }

 private:
  bool IsLeftOfEdgeTo(TPoint2D end) const {
    const TPoint2D edge = end - FLast;
    const double side = edge.CrossMul(FPoint - FLast);
    if (side != 0) return side > 0;
    return edge.Y != 0 ? edge.Y < 0 : edge.X > 0;
  }
  void MinorArcTo(const TArc2D& arc, TPoint2D end);
  void FollowBezier(const TBezierSegment2D& bezier, int halvingsLeft);

  TPoint2D FPoint;
  TPoint2D FStart;
  TPoint2D FLast;
  int FCount = 0;
};

}  // namespace dravik
