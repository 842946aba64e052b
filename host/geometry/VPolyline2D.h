#pragma once

#include <optional>
#include <vector>

#include "host/types/Crossings.h"

namespace dravik {

/// A polyline of straight segments. Its parameter is the segment index plus the fraction along that segment.
/// A closed one repeats its first point; the questions about area and inside close an open one with a chord.
struct TVPolyline2D {
  std::vector<TPoint2D> Points;

  int Count() const { return CountOf(Points); }
  int SegmentCount() const { return Points.empty() ? 0 : Count() - 1; }
  TLine2D Line(int index) const { return {Points.at(index), Points.at(index + 1)}; }
  void Add(TPoint2D point) { Points.push_back(point); }
  void Reverse();
  /// Repeats the first point unless the polyline already ends there.
  void Close(double tol = kDefaultEpsilon);

  bool IsClosed(double tol = kDefaultEpsilon) const;
  double TotalLength() const;
  TRect2D BoundBox() const;
  /// Positive when counter-clockwise.
  double Area() const;
  bool IsClockwise() const { return Area() < 0; }

  TNearestPoint GetClosedPointTo(TPoint2D point) const;
  /// The distance to the line itself, also from inside.
  double DistTo(TPoint2D point) const { return GetClosedPointTo(point).Distance; }
  /// A point within `tol` of the line is on the boundary.
  TPointRelation RelationWithPoint(TPoint2D point, double tol = kDefaultEpsilon) const;
  /// ParamA lies on this polyline. A crossing at a vertex counts once.
  TCrossings CrossWith(const TLine2D& line, double tol = kDefaultEpsilon) const;
  TCrossings CrossWith(const TVPolyline2D& other, double tol = kDefaultEpsilon) const;
};

using TVPolyline2DList = std::vector<TVPolyline2D>;

/// A polygon with holes: the outer loop first.
struct TVHPolygon {
  TVPolyline2DList Loops;

  TRect2D BoundBox() const;
  /// The outer loop's area less the holes', whatever their windings.
  double Area() const;
  TPointRelation RelationWithPoint(TPoint2D point, double tol = kDefaultEpsilon) const;
};

}  // namespace dravik
