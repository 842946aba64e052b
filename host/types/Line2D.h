#pragma once

#include <optional>

#include "host/types/Rect2D.h"

namespace dravik {

enum class TSegRelation { Apart = 0, Point = 1, Overlap = 2 };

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

  /// Not clamped to the segment.
  TPoint2D EvalPoint(double param) const { return Lerp(StartPt, EndPt, param); }
  /// The parameter of the foot of `point` on the infinite line; 0 for a segment without length.
  double ParamOfPoint(TPoint2D point) const;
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
};

}  // namespace dravik
