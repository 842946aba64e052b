#pragma once

#include "CAD/Dravik/commonline/groups/CoEdgeGroup.h"

namespace dravik::commonline::groups {

/// Cuts one part after the other, and leaves each common segment to the second part that reaches it. A contour is
/// thereby open like a C, and its part hangs on the next one until that is cut.
class TCTypeGroup : public TCoEdgeGroup {
 public:
  using TCoEdgeGroup::TCoEdgeGroup;

  TCommonResult BuildResult(TPoint2D basePoint) override;

 private:
  void AddContour(const TRefShape& ref, const TCurvePtr& previous, TZorShapes& path);
  /// Takes the gap off both ends of an open curve that is long enough for it.
  void SetCutGap(TZorCurve& curve) const;
  /// Lets an open curve start at its end that is nearer to the start of the previous one, if there is one.
  static void ResetCurveStartPos(TZorCurve& curve, const TCurvePtr& previous);
};

}  // namespace dravik::commonline::groups
