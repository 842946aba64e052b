#pragma once

#include <optional>

#include "host/kernel/Handles.h"
#include "host/types/Line2D.h"

namespace dravik::editing {

/// Small corrections that prepare an imported outline for further work. Curves other than polylines and poly-Beziers
/// are left alone.
class TPreModifyShape {
 public:
  /// What ModifySegPt answers for a curve that now meets itself.
  static constexpr double kSelfIntersecting = -2;

  /// Makes each straight segment exactly horizontal or vertical that is so within `angleTolerance` (degrees, 0.5 at
  /// most) and `maxOffset` (mm, 2 at most), unless the curve would then meet itself. True when one has changed.
  static bool CorrectCurveOfHorVer(TZorCurve& curve, double angleTolerance, double maxOffset);

  /// Moves one end of a straight segment as TVertexEdit describes, and answers the cost of that or kSelfIntersecting;
  /// the change is made in both cases.
  static double ModifySegPt(TZorCurve& curve, int segIndex, TPoint2D newPoint, double maxOffset, bool isStart);

  /// The segment, if there is one of that index and it is straight.
  static std::optional<TLine2D> CheckASegIsLine(const TZorCurve& curve, int segIndex);

  /// A new shape, scaled about its centre so that its width and height have `digits` decimals.
  static TShapePtr ShapeSizeRound(const TZorShape& shape, int digits);
};

}  // namespace dravik::editing
