#pragma once

#include "host/kernel/ZorCurve.h"

namespace dravik {

/// A point where a line meets a curve.
struct TZorLineShapeIntersect {
  TCurvePtr Shape;
  /// From 0 at the line's start to 1 at its end.
  double ParamOnLine = 0;
  double ParamOnShape = 0;
};

/// The crossings of a finite line, ends included, with curves; kept in order along the line. Each call adds to them.
///
/// For each curve a vertex, the seam or a tangency counts once, and an overlap gives its two ends. A line without
/// length crosses nothing.
class TZorLineShapeIntersects {
 public:
  /// Each answers the number of crossings added. Deleted shapes and those that are no curves are passed over.
  int CheckIntersect(const TShapePtr& shape, const TLine2D& line);
  int CheckIntersect(const TZorShapeList& shapes, const TLine2D& line);
  int CheckIntersect(const TCurveList& curves, const TLine2D& line);
  void Clear() { Items.clear(); }

  std::vector<TZorLineShapeIntersect> Items;
};

/// Where curves cross each other. ParamA lies on the first curve, and the lists ascend by it.
class TZorCurveIntersects {
 public:
  /// Crossings and touches. A stretch that the two share gives none, at its ends either.
  static std::vector<TCrossing> CheckIntersect(const TZorCurve& a, const TZorCurve& b, double tol = kDefaultEpsilon);
  /// The same with the two ends of each shared stretch: every point where `a` can be cut by `b`.
  static std::vector<TCrossing> CheckIntersectNew(const TZorCurve& a, const TZorCurve& b, double tol = kDefaultEpsilon);
  /// Two entries for each point that the curve passes twice, one for each pass. The seam of a closed polyline or
  /// poly-Bezier is such a point; a circle has none.
  static std::vector<TCrossing> CalcSelfIntersect(const TZorCurve& curve, double tol = kDefaultEpsilon);
};

}  // namespace dravik
