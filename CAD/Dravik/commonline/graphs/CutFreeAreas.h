#pragma once

#include <map>

#include "CAD/Dravik/commonline/graphs/RouteFaces.h"
#include "host/geometry/BoxIndex.h"

namespace dravik::commonline {

/// The pieces that a route has cut free so far. They may have dropped or tilted, so the head must keep off them.
class TCutFreeAreas {
 public:
  /// A point this near an outline (mm) lies on it.
  static constexpr double kOutlineTol = 0.001;

  void Add(TRouteLoop loop);

  /// The point lies inside a piece, not just on its outline.
  bool Contains(TPoint2D point) const;
  /// A vertex of the polyline lies inside a piece, or on its outline with a segment that passes through it.
  bool IsEnteredBy(const TVPolyline2D& polyline) const;
  /// The route position lies on the outline of a piece, and clear of the ends of that stretch of the route.
  bool IsOnOutline(double position) const;
  /// Some piece lies inside one that was cut free before it.
  bool HasNestedPiece() const;

 private:
  /// Keeps the stretches sorted and disjoint, merging those that overlap.
  void AddInvalid(TGeInterval stretch);

  TVPolyline2DList FCircle;
  /// By piece, as TRouteLoop::IsSlit.
  std::vector<std::vector<bool>> FSlits;
  TBoxIndex FBoxes;
  /// By upper bound.
  std::multimap<double, TGeInterval> FInValidInterval;
};

}  // namespace dravik::commonline
