#pragma once

#include <unordered_map>
#include <unordered_set>

#include "CAD/Dravik/commonline/groups/CoEdgeGroup.h"

namespace dravik::commonline::groups {

/// Cuts one part after the other, each completely: a common segment goes with the first part that reaches it. At its
/// ends the cut runs out along the neighbours' contours and back, so that those can later start clear of the loose
/// part.
class TSinglePartCoedgeGroup : public TCoEdgeGroup {
 public:
  using TCoEdgeGroup::TCoEdgeGroup;

  TCommonResult BuildResult(TPoint2D basePoint) override;

 private:
  void AddContour(const TRefShape& ref, TZorShapes& path);
  /// Gives the common segments of `ref` their over-cuts. Each point where segments end gets them once.
  void SetRefShapeOverCutLength(const TRefShape& ref, const TCurveList& segments);
  /// The segments and pieces of the neighbours of `ref` that end at `point` and are still to be cut.
  TCurveList NeighbourCurvesAt(const TRefShape& ref, TPoint2D point);
  /// Moves the stretch of `other` that begins at `point` into the cut of `segment`.
  void SetOverCutLength(const TCurvePtr& segment, const TCurvePtr& other, TPoint2D point);
  void NoteTrim(const TCurvePtr& curve, const TCurvePtr& stretch);
  /// Gives two trimmed ends that are near enough to be joined their stretches back: a line between them would cut off
  /// the corner of the part.
  void RestoreSpannedCorners(const TCurveList& contour);
  TCurveList Uncut(TCurveList curves) const;

  /// The segments that a contour has taken, and the segments and pieces that an over-cut has used up.
  std::unordered_set<TCurvePtr> FTaken;
  /// What over-cuts took from the ends of a curve, each running from the present end to the original one.
  std::unordered_map<TCurvePtr, TCurveList> FTrimmedOff;
};

}  // namespace dravik::commonline::groups
