#pragma once

#include "host/types/Crossings.h"

namespace dravik::TGeometryUtils {

/// The segment of length 1 that starts at `vertex` and halves the smaller angle between the rays to `first` and to
/// `second`. In a straight angle it points to the left of the ray to `first`.
inline TLine2D CalcAngleBisector(TPoint2D first, TPoint2D vertex, TPoint2D second) {
  const TPoint2D a = (first - vertex).Normal();
  const TPoint2D b = (second - vertex).Normal();
  // Near a straight angle the sum of the two cancels, while their difference is sound.
  if (a.DotMul(b) >= 0) return {vertex, vertex + (a + b).Normal()};
  const TPoint2D left = (a - b).RotateCcw90().Normal();
  return {vertex, a.CrossMul(b) >= 0 ? vertex + left : vertex - left};
}

/// ParamA lies on the Bezier.
inline TCrossings BezierCrossWithSegline(const TBezierSegment2D& bezier, const TLine2D& line,
                                         double tol = kDefaultEpsilon) {
  return CrossSegments(bezier, line, tol);
}

}  // namespace dravik::TGeometryUtils
