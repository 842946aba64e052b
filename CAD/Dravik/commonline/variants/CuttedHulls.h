#pragma once

#include "host/geometry/VPolyline2D.h"
#include "host/kernel/Handles.h"

namespace dravik::commonline {

/// A coarse picture of where the sheet is open: the bound of the cutting area and the outlines cut so far. A hull is
/// such a loop with few vertices; it need not be convex.
class TCuttedHulls {
 public:
  /// Details of less than `epsilon` (mm) are dropped.
  TCuttedHulls(const TVHPolygon& bound, double epsilon);

  /// Adds a cut outline. When there are more than 100, they are widened by the epsilon and united.
  void CalcCuttedCurveConvexHull(const TZorCurve& curve);
  /// The distance to the nearest hull, also from inside it; 0 within 0.001 mm of one.
  double DistanceTo(TPoint2D point) const;

 private:
  struct THull {
    TVPolyline2D Loop;
    TRect2D Box;
  };

  TVPolyline2D DouglasPeuckerSimplify(const TVPolyline2D& polyline) const;
  void UniteCurveHulls();

  double FEpsilon;
  /// Of the bound, and of the outlines.
  std::vector<THull> FCuttedConvexHulls;
  std::vector<THull> FCuttedCurveHulls;
};

}  // namespace dravik::commonline
