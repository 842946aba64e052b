#pragma once

#include "CAD/Dravik/commonline/groups/CoEdgeGroup.h"

namespace dravik::commonline::groups {

/// Keeps the common segments apart from the outlines. Its block holds the parts' other shapes, the joined outlines and
/// the joined common segments, each kind in the order of a sweep.
class TSnakeCoedgeGroup : public TCoEdgeGroup {
 public:
  using TCoEdgeGroup::TCoEdgeGroup;

  void CoedgeCombine() override;
  TCommonResult BuildResult(TPoint2D basePoint) override;

 protected:
  /// Adds the curves in the order of a sweep from the minimum corner of their box.
  static void AddSwept(const TCurveList& curves, TZorShapes& path);
  /// Shortens a polyline by `gap` at its end. Other curves, and one whose last segment is too short, stay whole.
  static void SetGapDis(double gap, const TCurvePtr& curve);
  /// Adds the holes and marks of all parts, part by part in the order of a sweep.
  void AddExpandedInsert(TPoint2D basePoint, TZorShapes& path) const;

 private:
  void ConnectSegments();
  /// Takes out of the joined iso pieces those that lie between common segments, and answers their pieces.
  TCurveList TakePiecesBetweenCommonSegments(const std::vector<TJoinedCurve>& joinedPieces);
};

}  // namespace dravik::commonline::groups
