#pragma once

#include <utility>
#include <vector>

#include "host/types/Rect2D.h"

namespace dravik {

/// A cubic Bezier segment with the parameter range 0 to 1.
struct TBezierSegment2D {
  TPoint2D StartPt;
  TPoint2D Control1;
  TPoint2D Control2;
  TPoint2D EndPt;

  /// The straight cubic, with its inner control points at the thirds.
  static TBezierSegment2D Straight(TPoint2D start, TPoint2D end) {
    return {start, Lerp(start, end, 1.0 / 3), Lerp(start, end, 2.0 / 3), end};
  }

  /// The one cubic that stands for `first` continued by `next`, with their outer ends and tangents. It is exact when
  /// they are the two parts of a cubic or of a straight line.
  static TBezierSegment2D FitConnect(const TBezierSegment2D& first, const TBezierSegment2D& next);

  friend bool operator==(const TBezierSegment2D&, const TBezierSegment2D&) = default;

  TPoint2D EvalPoint(double param) const;
  TPoint2D Derivative(double param) const;
  /// A unit vector, also where the derivative vanishes.
  TPoint2D TangentVector(double param) const;
  double CurveLength(double from = 0, double to = 1) const;
  /// The parameter at `length` from the start, clamped to the segment.
  double ParamOfLength(double length) const;
  /// The tight box.
  TRect2D GetBoundBox() const;
  TNearestPoint GetClosedPointTo(TPoint2D point) const;
  /// The length of the control polygon: a cheap upper bound of the curve's own.
  double ControlLength() const;
  /// The control points lie within `tol` of the chord.
  bool IsLinear(double tol = kDefaultEpsilon) const;
  /// Both ends and enough points between them for the chords to stay within `chordTol`.
  std::vector<TPoint2D> GetSamplePoints(double chordTol) const;

  std::pair<TBezierSegment2D, TBezierSegment2D> Split(double param) const;
  TBezierSegment2D Sub(double from, double to) const;
  TBezierSegment2D Reversed() const { return {EndPt, Control2, Control1, StartPt}; }
};

}  // namespace dravik
