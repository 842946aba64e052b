#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/geometry/VPolyline2D.h"

namespace dravik {

class TBoxHierarchy;

/// A chain of lines, arcs and Beziers: the exact geometry of any contour. Its parameter is the segment index plus the
/// parameter within that segment.
///
/// It keeps its cumulative lengths and, when long, an index of its segments. Both are made on first use, so repeated
/// queries cost the logarithm of its size, and neither changes a result.
class TLABPolyline {
 public:
  TLABPolyline() = default;
  explicit TLABPolyline(std::vector<TLABSegline> segments);
  /// The straight segments of `polyline`: its indexed form, for repeated queries.
  explicit TLABPolyline(const TVPolyline2D& polyline);

  const std::vector<TLABSegline>& Segments() const { return FSegments; }
  const TLABSegline& operator[](int index) const { return FSegments.at(index); }
  int Count() const { return CountOf(FSegments); }
  bool IsEmpty() const { return FSegments.empty(); }
  void Add(const TLABSegline& segment);
  void Reverse();
  TLABPolyline Reversed() const;
  /// Reverses the chain when its winding is the other one.
  void SetIsClockwise(bool clockwise);

  TPoint2D StartPoint() const { return IsEmpty() ? TPoint2D{} : FSegments.front().StartPoint(); }
  TPoint2D EndPoint() const { return IsEmpty() ? TPoint2D{} : FSegments.back().EndPoint(); }
  /// No coordinate is infinite or not a number.
  bool IsFinite() const;
  /// Every segment lies in `box` (TLABSegline::IsWithin).
  bool IsWithin(const TRect2D& box) const;
  /// The ends meet within `tol`.
  bool IsClosed(double tol = kDefaultEpsilon) const;
  TRect2D BoundBox() const;
  double Length() const;
  /// Positive when counter-clockwise; an open chain is closed with a chord.
  double Area() const;
  bool IsClockwise() const { return Area() < 0; }

  /// Parameters and lengths are clamped to the chain. An empty chain answers zeros.
  TPoint2D PointByParam(double param) const;
  double LengthAtParam(double param) const;
  double ParamOfLength(double length) const;
  /// The unit direction of travel on arriving at `param` and on leaving it. Segments without length are passed over;
  /// a closed chain wraps at its seam, and at an open end the two are equal.
  TPoint2D LeftTangentVector(double param) const;
  TPoint2D RightTangentVector(double param) const;

  /// Of equally near points, the one with the lowest parameter. An empty chain is infinitely far away.
  TNearestPoint GetClosedPointTo(TPoint2D point) const;
  double DistTo(TPoint2D point) const { return GetClosedPointTo(point).Distance; }
  /// Exact for arcs and Beziers. A point within `tol` of the chain is on the boundary, and one that the chain winds
  /// round at all is inside. An open chain is closed with a chord.
  TPointRelation RelationWithPoint(TPoint2D point, double tol = kDefaultEpsilon) const;
  /// The indices, ascending, of the segments whose boxes meet `box`.
  std::vector<int> SegmentsNear(const TRect2D& box) const;
  /// The indices, ascending, of the segments whose boxes may come within `reach` of the line: every one that does, and
  /// of the others only some that lie beside its ends. A long slanting line asks about the segments along it, not about
  /// all those in its box.
  std::vector<int> SegmentsNear(const TLine2D& line, double reach) const;
  /// ParamA lies on this chain. A crossing at a vertex or at the seam counts once (at the seam with parameter 0), and
  /// overlaps that continue each other are merged, except across a seam.
  TCrossings CrossWith(const TLABSegline& segment, double tol = kDefaultEpsilon) const;
  TCrossings CrossWith(const TLABPolyline& other, double tol = kDefaultEpsilon) const;
  /// The two have any point in common.
  bool IsCrossWith(const TLABPolyline& other, double tol = kDefaultEpsilon) const;
  /// Each once, with ParamA below ParamB. The vertex between two neighbouring segments is none.
  TCrossings SelfCrossings(double tol = kDefaultEpsilon) const;

  /// The stretch between two ascending parameters; empty when they do not ascend.
  TLABPolyline Sub(double from, double to) const;
  /// Arcs become Beziers under a matrix that is not uniform.
  TLABPolyline Transformed(const TMatrix2D& matrix) const;
  /// Every vertex, and enough points between them for the chords to stay within `chordTol`.
  TVPolyline2D Sample(double chordTol) const;

 private:
  struct TCache;

  TCache& Cache() const;
  /// Null for a chain so short that a scan is quicker.
  const TBoxHierarchy* Index() const;
  /// The length up to each vertex: from the cache, or for a short chain worked out in `scratch`.
  std::span<const double> VertexLengths(std::span<double> scratch) const;

  std::vector<TLABSegline> FSegments;
  /// Copies share it. A change lets go of it and never alters it.
  mutable std::shared_ptr<TCache> FCache;
};

}  // namespace dravik
