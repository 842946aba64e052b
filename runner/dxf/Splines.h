#pragma once

#include <vector>

#include "host/types/BezierSegment2D.h"

namespace dravik::runner {

/// How closely cubics follow a curve of that size: well within 0.005 mm, and finer for a small curve, which an insert
/// may enlarge.
double CubicTolerance(double size);

/// A SPLINE entity: a NURBS curve or, without control points, the curve through its fit points.
struct TSpline {
  int Degree = 3;
  bool IsClosed = false;
  std::vector<TPoint2D> ControlPoints;
  /// One for each control point.
  std::vector<double> Weights;
  std::vector<double> Knots;
  std::vector<TPoint2D> FitPoints;
  /// Zero when not given.
  TPoint2D StartTangent;
  TPoint2D EndTangent;
};

/// The spline as cubics within CubicTolerance; none for one without extent. Throws EConvertError when its degree, knots
/// or weights describe no curve.
std::vector<TBezierSegment2D> NurbsToCubics(TSpline spline);

/// The cubics of continuous curvature through the fit points, parametrised by chord length. An end without a tangent
/// runs out straight.
std::vector<TBezierSegment2D> FitPointsToCubics(const TSpline& spline);

}  // namespace dravik::runner
