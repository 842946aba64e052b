#pragma once

#include <optional>
#include <vector>

#include "host/geometry/VPolyline2D.h"

namespace dravik {

/// A list of points that can be sorted once and then searched for a point near a given one.
class TVPoint2DList {
 public:
  TVPoint2DList() = default;
  explicit TVPoint2DList(std::vector<TPoint2D> points) : FPoints(std::move(points)) {}

  const std::vector<TPoint2D>& Points() const { return FPoints; }
  TPoint2D operator[](int index) const { return FPoints.at(index); }
  int Count() const { return CountOf(FPoints); }
  void Add(TPoint2D point) {
    FPoints.push_back(point);
    FSortedCount = 0;
  }
  /// By x, then by y; points that are not finite go last.
  void SortByXY();
  /// The first point no further than `tol` from `point`, or -1. A sorted list is bisected, any other scanned.
  int IndexOfByXY(TPoint2D point, double tol = kDefaultEpsilon) const;

 private:
  std::vector<TPoint2D> FPoints;
  int FSortedCount = 0;
};

namespace TConvexHullCalculator {

/// Closed and counter-clockwise.
inline TVPolyline2D CalcConvexHull(std::vector<TPoint2D> points) {
  return TVPolyline2D{std::move(points)}.ConvexHull();
}

}  // namespace TConvexHullCalculator

namespace TPointsBasicAlgo {

/// The smallest circle that encloses the points, whatever their order; nothing when there is no finite one among them.
std::optional<TCircle2D> FindMinCircle(std::vector<TPoint2D> points);

}  // namespace TPointsBasicAlgo

}  // namespace dravik
