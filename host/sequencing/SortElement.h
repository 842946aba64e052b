#pragma once

#include <cstdint>
#include <vector>

#include "host/geometry/VPolyline2D.h"

namespace dravik {

/// One thing to be cut, as the calculators see it.
///
/// The first loop of the polygon tells its kind. A closed one is entered at StartPt and left at RefPt, and its start
/// can move only if those are one point. An open one runs from StartPt to the end of the loop that lies
/// farther from it, so the loop may be stored in either direction. An element without a loop is the point StartPt.
struct TSortElement {
  /// The caller's number for the node. Unique within a call, and the same in the sort and the avoidance of a level.
  int Id = 0;
  /// The outline first; further loops are its holes.
  TVHPolygon Polygon;
  bool IsClockwise = false;
  /// Where the cut of a closed contour ends; the start point for any other.
  TPoint2D RefPt;
  TPoint2D StartPt;
  /// A closed contour may start anywhere on its outline, if TSortAlgoParam::CanChangeStartPt agrees.
  bool CanChangeStart = false;
  /// An open contour may start at either end, if TSortAlgoParam::CanChangeLineStartPt agrees.
  bool CanReverse = false;
  /// The node has no shape, so nothing falls out when it is cut and the head may travel over it.
  bool IsNoShape = false;
  /// A line that divides the remnant.
  bool IsCutupLine = false;
};

/// Where a calculator has no reason to prefer one element to another, the order of this list decides.
using TSortElements = std::vector<TSortElement>;

/// The winding that a result asks of a closed contour.
enum class TWindingCode : std::uint8_t { CounterClockwise = 0, Clockwise = 1, Keep = 2 };

/// One place in a cutting order.
struct TDataSortResult {
  int Id = 0;
  /// Safe to apply blindly: a point of the outline, an end of an open contour, or the start that the element has.
  TPoint2D StartPt;
  /// The winding does not change the travel, so every calculator here answers Keep.
  TWindingCode DirCode = TWindingCode::Keep;
};

/// A node and one of its points.
struct TNodePoint {
  int Id = 0;
  TPoint2D Point;
};

/// A node and its outline. The polygon is the caller's and must outlive the call.
struct TNodePolygon {
  int Id = 0;
  const TVHPolygon* Polygon = nullptr;
};

/// What the sort of one level leaves for the avoidance of that level. Make an empty one and hand it to both.
struct TSortInnerInfo {
  /// The elements that the sort ordered. Any other element of the level was cut ahead of them.
  std::vector<int> SortedIds;
  /// How many loops the outer bound had. Those added since are not yet cut when the level begins.
  int OuterBoundLoops = 0;
};

}  // namespace dravik
