#pragma once

#include <optional>
#include <vector>

#include "host/types/Line2D.h"
#include "host/types/Rect2D.h"

namespace dravik {

enum class TCircleRelation { Apart = 0, Tangent = 1, Secant = 2, Coincident = 3 };

/// What a circle has in common with a line or a circle: one point when Tangent, two when Secant, else none.
struct TCircleContact {
  TCircleRelation Relation = TCircleRelation::Apart;
  std::vector<TPoint2D> Points;
};

struct TCircle2D {
  TPoint2D Center;
  double Radius = 0;

  /// Nothing when the points are collinear.
  static std::optional<TCircle2D> Through(TPoint2D a, TPoint2D b, TPoint2D c);

  friend bool operator==(const TCircle2D&, const TCircle2D&) = default;

  TPoint2D PointAtAngle(double angle) const { return Center + TPoint2D::Polar(Radius, angle); }
  TRect2D GetBoundBox() const { return TRect2D::Around(Center, Radius); }

  /// The points come in the order of their angles on this circle.
  TCircleContact Intersect(const TCircle2D& other, double tol = kDefaultEpsilon) const;
  /// With the infinite line. The points come in its direction.
  TCircleContact Intersect(const TLine2D& line, double tol = kDefaultEpsilon) const;
};

/// A circular arc. The sweep is signed, counter-clockwise positive, and at most a full turn.
/// The parameter runs from 0 to 1 in proportion to the length.
struct TArc2D {
  TPoint2D Center;
  double Radius = 0;
  double StartAngle = 0;
  double SweepAngle = 0;

  /// From one angle to another in the given sense; equal angles give no sweep.
  static TArc2D CreateAngle(TPoint2D center, double radius, double startAngle, double endAngle, bool counterClockwise);
  /// About `center`, from `start` to the direction of `end`.
  static TArc2D CreateCenter(TPoint2D center, TPoint2D start, TPoint2D end, bool counterClockwise);
  /// The bulge is the tangent of a quarter of the sweep, and must not be 0.
  static TArc2D CreateBulge(TPoint2D start, TPoint2D end, double bulge);
  /// The minor arc for a positive radius, the major one for a negative radius.
  static TArc2D CreateRadius(TPoint2D start, TPoint2D end, double radius, bool counterClockwise);

  friend bool operator==(const TArc2D&, const TArc2D&) = default;

  TCircle2D Circle() const { return {Center, Radius}; }
  double GetSweepAngle() const { return SweepAngle; }
  double EndAngle() const { return StartAngle + SweepAngle; }
  bool IsClockwise() const { return SweepAngle < 0; }
  double Length() const { return Radius * std::abs(SweepAngle); }
  double Bulge() const { return std::tan(SweepAngle / 4); }
  TRect2D GetBoundBox() const;

  TPoint2D EvalPoint(double param) const { return Circle().PointAtAngle(StartAngle + SweepAngle * param); }
  TPoint2D StartPoint() const { return EvalPoint(0); }
  TPoint2D EndPoint() const { return EvalPoint(1); }
  /// A unit vector in the direction of travel.
  TPoint2D TangentVector(double param) const;
  /// The parameter of the direction of `point`. Beyond the arc it lies below 0 or above 1, whichever end is nearer.
  double ParamOfPoint(TPoint2D point) const;
  TNearestPoint GetClosedPointTo(TPoint2D point) const;
  bool IsOn(TPoint2D point, TGeTolerance tol = DefTol) const {
    return GetClosedPointTo(point).Distance <= tol.EqualPoint;
  }

  /// The crossings and tangencies in their order along this arc. A stretch that is shared gives no point.
  std::vector<TPoint2D> Intersect(const TArc2D& other, double tol = kDefaultEpsilon) const;
  /// The same with a straight segment.
  std::vector<TPoint2D> CrossWithSegline(const TLine2D& segment, double tol = kDefaultEpsilon) const;

  TArc2D Sub(double from, double to) const {
    return {Center, Radius, StartAngle + SweepAngle * from, SweepAngle * (to - from)};
  }
  TArc2D Reversed() const { return Sub(1, 0); }
  void ReverseDir() { *this = Reversed(); }
};

/// How `arcA` lies to `arcB`, whichever way they run. When that is Partial, `arcA` has been cut to its part outside
/// `arcB`. With `startOnly` only its start may move, and an overlap at its end alone counts as None.
TOverlapRelation CheckArcRelation(TArc2D& arcA, const TArc2D& arcB, double tol, bool startOnly);

}  // namespace dravik
