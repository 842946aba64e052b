#pragma once

#include "host/types/BezierSegment2D.h"
#include "host/types/Polynomial.h"

namespace dravik {

/// A Bezier segment in powers of its parameter, for the questions that are answered by the roots of a polynomial.
/// It is taken relative to an origin near the curve, which keeps large coordinates out of the coefficients.
class TCubicForm {
 public:
  TCubicForm(const TBezierSegment2D& bezier, TPoint2D origin) : FConstant(bezier.StartPt - origin) {
    const TPoint2D first = bezier.Control1 - bezier.StartPt;
    const TPoint2D second = bezier.Control2 - bezier.Control1;
    const TPoint2D third = bezier.EndPt - bezier.Control2;
    FLinear = first * 3;
    FSquare = (second - first) * 3;
    FCube = (third - second) - (second - first);
  }
  explicit TCubicForm(const TBezierSegment2D& bezier) : TCubicForm(bezier, bezier.StartPt) {}

  TPoint2D Position(double t) const { return ((FCube * t + FSquare) * t + FLinear) * t + FConstant; }
  TPoint2D Velocity(double t) const { return (FCube * (3 * t) + FSquare * 2) * t + FLinear; }
  TPoint2D Acceleration(double t) const { return FCube * (6 * t) + FSquare * 2; }
  TPoint2D Jerk() const { return FCube * 6; }

  /// The component of the position along `axis`.
  TPolynomial Along(TPoint2D axis) const {
    return {FConstant.DotMul(axis), FLinear.DotMul(axis), FSquare.DotMul(axis), FCube.DotMul(axis)};
  }
  TPolynomial X() const { return {FConstant.X, FLinear.X, FSquare.X, FCube.X}; }
  TPolynomial Y() const { return {FConstant.Y, FLinear.Y, FSquare.Y, FCube.Y}; }
  TPolynomial SquaredDistance() const { return SumOfSquares(X(), Y()); }
  TPolynomial SquaredSpeed() const { return SumOfSquares(X().Derivative(), Y().Derivative()); }

 private:
  static TPolynomial SumOfSquares(const TPolynomial& x, const TPolynomial& y) { return x * x + y * y; }

  TPoint2D FConstant;
  TPoint2D FLinear;
  TPoint2D FSquare;
  TPoint2D FCube;
};

/// The parameters at which a polynomial over a segment stands still.
inline TRoots StationaryParams(const TPolynomial& polynomial) { return polynomial.Derivative().RootsIn(0, 1); }

}  // namespace dravik
