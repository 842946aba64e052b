#pragma once

#include <optional>

#include "host/geometry/VPolyline2D.h"

// The orders in which the curves that leave a junction are met on the way counter-clockwise round it.

namespace dravik::commonline {

/// Where a curve leaves a junction, and the angle of its direction there.
struct TJunctionExit {
  TPoint2D Point;
  double Angle = 0;
};

/// Orders the exits of a point by their angle counter-clockwise from a reference angle.
class TSegComparer {
 public:
  explicit TSegComparer(double refAngle) : FAng(refAngle) {}

  bool operator()(const TJunctionExit& left, const TJunctionExit& right) const;

 private:
  double FAng;
};

/// Orders the exits of a closed iso polyline counter-clockwise along it, and those at one vertex by angle.
/// The angles are compared in a circle, so this is no strict weak order: sort with TolerantSort.
class TIsoComparer {
 public:
  /// With the angle of the curve that arrives at `refPt`, the order begins just after that curve. Without one it
  /// begins at about the height of `refPt`.
  TIsoComparer(TVPolyline2D polyline, bool isClockwise, TPoint2D refPt, std::optional<double> refAngle);

  bool operator()(const TJunctionExit& left, const TJunctionExit& right) const;

 private:
  /// -1 when no vertex lies there.
  int IndexOfPt(TPoint2D point) const;
  int SplitAtHeight(double y) const;
  int PositionOf(const TJunctionExit& exit) const;

  TVPolyline2D FPoly;
  std::optional<double> FAng;
  /// The vertex at which the order begins.
  int SPlitIdx = 0;
};

}  // namespace dravik::commonline
