#pragma once

#include "host/kernel/Handles.h"
#include "host/types/Point2D.h"

namespace dravik::flycut {

/// Finds the shortest smooth way from one point and direction of travel to another, for a head that turns with a given
/// radius: an arc, a line and an arc, or two lines with a rounded corner. Directions are unit vectors.
class TTransitionLineFunc {
 public:
  /// Null when there is no way. With FMinRadius set, `radius` shrinks until there is one or it reaches that bound.
  TPolylinePtr CalcTransitionLine(TPoint2D p0, TPoint2D v0, TPoint2D p1, TPoint2D v1, double& radius);

  /// 0 allows a single attempt.
  double FMinRadius = 0;
  /// Ends that coincide need directions that differ by at least this angle.
  double FSamePtAng = 0;
  /// The most that the arcs of one way may turn together.
  double FMaxAng = 3 * kHalfPi;
  TGeTolerance FTol = DefTol;

 private:
  struct TTurningCircle;

  TPolylinePtr InternalCalcTransitionLine(TPoint2D p0, TPoint2D v0, TPoint2D p1, TPoint2D v1, double radius);
  /// Along the first circle, their common tangent and the last circle.
  TPolylinePtr InternalCalc(const TTurningCircle& first, const TTurningCircle& last) const;
  /// Round the corner where the two directions meet, if that turns by no more than a right angle.
  TPolylinePtr InternalCalc() const;
  /// A piece without length leaves no vertex.
  void AddToPolyline(TZorLwPolyline& polyline, TPoint2D from, TPoint2D to, double sweep) const;

  TPoint2D FStartPt;
  TPoint2D FStartVec;
  TPoint2D FEndPt;
  TPoint2D FEndVec;
  double FRadius = 0;
};

}  // namespace dravik::flycut
