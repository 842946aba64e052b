#pragma once

#include <optional>

#include "host/types/Rect2D.h"

namespace dravik {

enum class TSegRelation { Apart = 0, Point = 1, Overlap = 2 };

/// How two segments meet. Touch is a single point at an end of either; Cross is one inside both.
enum class TSegMeeting { Apart = 0, Cross = 1, Touch = 2, Overlap = 3 };

/// How much of two curves is drawn twice, whichever way they run. Curves that only touch or cross have None.
enum class TOverlapRelation { None = 0, Coincide = 1, FirstOnSecond = 2, SecondOnFirst = 3, Partial = 4 };

/// What two segments have in common: a point (First), or the stretch from First to Last along the first segment.
struct TSegContact {
  TSegRelation Relation = TSegRelation::Apart;
  TPoint2D First;
  TPoint2D Last;
};

/// A straight segment, with the parameter 0 at its start and 1 at its end.
struct TLine2D {
  TPoint2D StartPt;
  TPoint2D EndPt;

  friend bool operator==(const TLine2D&, const TLine2D&) = default;

  TPoint2D Vector() const { return EndPt - StartPt; }
  /// A unit vector; zero for a segment without length.
  TPoint2D GetDirection() const { return Vector().Normal(); }
  double Length() const { return Vector().Length(); }
  double Angle() const { return Vector().Angle(); }
  TPoint2D MidPoint() const { return dravik::MidPoint(StartPt, EndPt); }
  TRect2D GetBoundBox() const { return TRect2D::CreateNormalize(StartPt, EndPt); }
  TLine2D Reversed() const { return {EndPt, StartPt}; }

  /// The segment of `length` with the same start and direction.
  [[nodiscard]] TLine2D Stretch(double length) const { return {StartPt, StartPt + Vector().Stretch(length)}; }
  /// The segment lengthened by `margin` at each end.
  [[nodiscard]] TLine2D BiStretch(double margin) const {
    return {StartPt - Vector().Stretch(margin), EndPt + Vector().Stretch(margin)};
  }

  /// Not clamped to the segment.
  TPoint2D EvalPoint(double param) const { return Lerp(StartPt, EndPt, param); }
  /// The parameter of the foot of `point` on the infinite line; 0 for a segment without length.
  double ParamOfPoint(TPoint2D point) const;
  /// The parameter at `length` from the start, not clamped; 0 for a segment without length.
  double ParamOfLength(double length) const;
  /// The parameter (not the coordinate) at which the infinite line has the given x; 0 for a vertical segment.
  double CalculateY(double x) const;
  /// The parameter (not the coordinate) at which the infinite line has the given y; 0 for a horizontal segment.
  double CalculateX(double y) const;
  /// The foot of `point` on the infinite line.
  TPoint2D Project(TPoint2D point) const { return EvalPoint(ParamOfPoint(point)); }
  /// The nearest point of the segment.
  TNearestPoint GetClosedPointTo(TPoint2D point) const;
  /// The distance to the segment.
  double DistanceLimit(TPoint2D point) const { return GetClosedPointTo(point).Distance; }
  /// The distance to the infinite line.
  double DistanceDirect(TPoint2D point) const;
  bool IsOn(TPoint2D point, TGeTolerance tol = DefTol) const { return DistanceLimit(point) <= tol.EqualPoint; }

  /// Where the two infinite lines cross; nothing when they are parallel.
  std::optional<TPoint2D> Cross(const TLine2D& other, TGeTolerance tol = DefTol) const;
  /// Touching ends count. Coordinates are exact at ends and on axis-parallel segments.
  TSegContact RelationWithSegLine(const TLine2D& other, double tol = kDefaultEpsilon) const;
  /// The one point that the two segments share; nothing when they are apart or overlap.
  std::optional<TPoint2D> Intersect(const TLine2D& other, double tol = kDefaultEpsilon) const;
  TSegMeeting IntersectWith(const TLine2D& other, TGeTolerance tol = DefTol) const;
  /// Some point of the segment lies in the box or on its edge.
  bool IntersectWith(const TRect2D& box, double tol = kDefaultEpsilon) const;
  static TOverlapRelation CheckOverlap(const TLine2D& first, const TLine2D& second, double tol = kDefaultEpsilon);
};

}  // namespace dravik
