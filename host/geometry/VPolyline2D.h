#pragma once

#include <optional>
#include <vector>

#include "host/types/Crossings.h"

namespace dravik {

/// A polyline of straight segments. Its parameter is the segment index plus the fraction along that segment.
/// A closed one repeats its first point; the questions about area and inside close an open one with a chord.
///
/// Every query scans all its points. For many queries on a long one, make a TLABPolyline of it.
struct TVPolyline2D {
  std::vector<TPoint2D> Points;

  /// The closed outline of `box`, counter-clockwise from its minimum corner; empty for an invalid box.
  static TVPolyline2D FromRect(const TRect2D& box);

  friend bool operator==(const TVPolyline2D&, const TVPolyline2D&) = default;

  bool IsEmpty() const { return Points.empty(); }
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
  /// It is closed and runs once round a rectangle in any position. Further vertices on the sides do not matter.
  bool IsRect(double tol = kDefaultEpsilon) const;
  /// Closed and counter-clockwise, without vertices on its sides. Points that are not finite are left out.
  TVPolyline2D ConvexHull() const;
  TVPolyline2D Transformed(const TMatrix2D& matrix) const;

  /// Of equally near points, the one with the lowest parameter. An empty polyline is infinitely far away.
  TNearestPoint GetClosedPointTo(TPoint2D point) const;
  /// The distance to the line itself, also from inside.
  double DistTo(TPoint2D point) const { return GetClosedPointTo(point).Distance; }
  /// A point within `tol` of the line is on the boundary.
  TPointRelation RelationWithPoint(TPoint2D point, double tol = kDefaultEpsilon) const;
  /// ParamA lies on this polyline. A crossing at a vertex counts once. The results ascend along this polyline, not
  /// along the line: CrossingsAlong gives that order.
  TCrossings CrossWith(const TLine2D& line, double tol = kDefaultEpsilon) const;
  TCrossings CrossWith(const TVPolyline2D& other, double tol = kDefaultEpsilon) const;
  /// As CrossWith, but ParamA lies on `line` and the results ascend along it.
  TCrossings CrossingsAlong(const TLine2D& line, double tol = kDefaultEpsilon) const;
  /// The two have any point in common.
  bool IsCrossWith(const TVPolyline2D& other, double tol = kDefaultEpsilon) const;
  /// The common point of the two that lies nearest to `point`.
  std::optional<TPoint2D> NearestCrossPoint(const TVPolyline2D& other, TPoint2D point,
                                            double tol = kDefaultEpsilon) const;
};

using TVPolyline2DList = std::vector<TVPolyline2D>;

/// A polygon with holes: the outer loop first.
struct TVHPolygon {
  TVPolyline2DList Loops;

  TRect2D BoundBox() const;
  /// The outer loop's area less the holes', whatever their windings.
  double Area() const;
  TVHPolygon Transformed(const TMatrix2D& matrix) const;
  /// A point in a hole is outside.
  TPointRelation RelationWithPoint(TPoint2D point, double tol = kDefaultEpsilon) const;
};

}  // namespace dravik
