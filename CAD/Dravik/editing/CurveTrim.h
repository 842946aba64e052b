#pragma once

#include <optional>

#include "host/kernel/Handles.h"
#include "host/types/Point2D.h"

namespace dravik::editing {

/// The piece of a curve that lies between the two cutting points around a picked point. Cutting points are where the
/// other curves meet it, where it meets itself and, on a closed polyline or poly-Bezier, its vertices.
class TCurveTrim {
 public:
  TCurveTrim(TCurvePtr curve, const TZorShapes& others);

  const TCurvePtr& Curve() const { return FCurve; }
  void Pick(TPoint2D point);

  /// What a trim removes, for the preview; null when there is nothing. Of a circle's piece that spans its start it is
  /// the part on the picked side.
  TCurvePtr PickedPiece() const;
  /// What a trim leaves, which may be no curve at all; nothing when the curve cannot be trimmed there.
  std::optional<TCurveList> Remainder() const;

 private:
  bool HasEnoughPoints() const;
  bool IsBeforeFirst() const;
  bool IsAfterLast() const;
  std::optional<TCurveList> ClosedRemainder(double from, double to) const;

  TCurvePtr FCurve;
  /// The parameters of the cutting points, ascending.
  std::vector<double> FIntersects;
  double FPicParam = 0;
};

}  // namespace dravik::editing
