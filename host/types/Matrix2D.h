#pragma once

#include <optional>

#include "host/types/Point2D.h"

namespace dravik {

/// An affine transform: the images of the two unit vectors and of the origin. It starts as the identity.
struct TMatrix2D {
  TPoint2D XAxis{1, 0};
  TPoint2D YAxis{0, 1};
  TPoint2D Origin;

  static TMatrix2D Translation(TPoint2D offset) { return {{1, 0}, {0, 1}, offset}; }
  /// Counter-clockwise; exact for multiples of a quarter turn.
  static TMatrix2D Rotation(double angle, TPoint2D center = {});
  static TMatrix2D Scaling(double scaleX, double scaleY, TPoint2D center = {});

  friend bool operator==(const TMatrix2D&, const TMatrix2D&) = default;

  TPoint2D Transform(TPoint2D point) const { return TransformVector(point) + Origin; }
  TPoint2D TransformVector(TPoint2D vector) const { return XAxis * vector.X + YAxis * vector.Y; }
  /// This transform followed by `next`.
  TMatrix2D Then(const TMatrix2D& next) const {
    return {next.TransformVector(XAxis), next.TransformVector(YAxis), next.Transform(Origin)};
  }
  /// Nothing for a transform that collapses the plane.
  std::optional<TMatrix2D> Invert() const;

  double Determinant() const { return XAxis.CrossMul(YAxis); }
  bool IsMirror() const { return Determinant() < 0; }
  /// It keeps angles, so circles stay circles.
  bool IsUniform() const;
};

}  // namespace dravik
