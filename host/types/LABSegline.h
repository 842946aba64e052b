#pragma once

#include <vector>

#include "host/types/Arc2D.h"
#include "host/types/BezierSegment2D.h"
#include "host/types/Line2D.h"
#include "host/types/Matrix2D.h"

namespace dravik {

enum class TSegKind { Line, Arc, Bezier };

/// A line, an arc or a cubic Bezier: the piece that every contour is made of, with one set of operations for all
/// three. The parameter runs from 0 to 1, and the points at 0 and 1 are exactly the ends that it was made with.
class TLABSegline {
 public:
  TLABSegline() = default;
  TLABSegline(const TLine2D& line) : FStart(line.StartPt), FEnd(line.EndPt) {}
  TLABSegline(const TArc2D& arc);
  TLABSegline(const TBezierSegment2D& bezier);
  /// The full turn, counter-clockwise from angle 0.
  TLABSegline(const TCircle2D& circle) : TLABSegline(TArc2D{circle.Center, circle.Radius, 0, kTwoPi}) {}
  /// A line when the bulge is too small to tell, else an arc.
  static TLABSegline FromBulge(TPoint2D start, TPoint2D end, double bulge);

  TSegKind Kind() const { return FKind; }
  bool IsLine() const { return FKind == TSegKind::Line; }
  bool IsArc() const { return FKind == TSegKind::Arc; }
  bool IsBezier() const { return FKind == TSegKind::Bezier; }
  /// An arc of a full turn.
  bool IsCircle() const;
  /// A line, or a Bezier that is linear within `tol`.
  bool IsStraight(double tol = kDefaultEpsilon) const;
  bool IsPoint(double tol = kDefaultEpsilon) const;

  /// The chord, whatever the kind.
  TLine2D ToLine() const { return {FStart, FEnd}; }
  /// Only for an arc.
  const TArc2D& ToArc() const { return FArc; }
  /// Only for a Bezier.
  TBezierSegment2D ToBezier() const { return {FStart, FControl1, FControl2, FEnd}; }
  /// Cubics within `tol` of the segment: one for a line or a Bezier, at least one per quarter turn for an arc.
  std::vector<TBezierSegment2D> ToBeziers(double tol = 1e-4) const;
  /// 0 unless it is an arc.
  double Bulge() const { return IsArc() ? FArc.Bulge() : 0; }

  TPoint2D StartPoint() const { return FStart; }
  TPoint2D EndPoint() const { return FEnd; }
  TPoint2D PointByParam(double param) const;
  /// A unit vector in the direction of travel; zero for a point.
  TPoint2D TangentVector(double param) const;
  double Length() const;
  /// The length from the start to `param`.
  double LengthAtParam(double param) const;
  /// Clamped to the segment.
  double ParamOfLength(double length) const;
  TRect2D BoundBox() const;
  /// Its ends, its control points and, for an arc, all of it lie in `box`; nothing that is no number does.
  bool IsWithin(const TRect2D& box) const;
  TNearestPoint GetClosedPointTo(TPoint2D point) const;
  /// The signed area swept by the ray from `origin`. Summed over a closed contour it is the contour's area.
  double SweptArea(TPoint2D origin) const;
  /// Appends the points after the start, up to the end, whose chords stay within `chordTol`. A straight segment gives
  /// only its end.
  void AppendSamples(double chordTol, std::vector<TPoint2D>& points) const;

  TLABSegline Sub(double from, double to) const;
  TLABSegline Reversed() const;
  /// An arc needs a uniform matrix; convert it with ToBeziers for any other.
  TLABSegline Transformed(const TMatrix2D& matrix) const;

 private:
  TSegKind FKind = TSegKind::Line;
  TPoint2D FStart;
  TPoint2D FEnd;
  TPoint2D FControl1;
  TPoint2D FControl2;
  TArc2D FArc;
};

}  // namespace dravik
