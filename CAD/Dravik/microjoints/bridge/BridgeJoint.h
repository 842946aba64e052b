#pragma once

#include "CAD/Dravik/microjoints/bridge/BridgeJointGroup.h"

namespace dravik::microjoints {

struct TBridgeJointResult {
  /// A joined contour, or the insert of a new block that holds such contours.
  TShapePtr ShapeNew;
  /// The replaced shape whose place in the cutting order it takes.
  TShapePtr ShapeRef;
};

/// What bridging would change. Both lists are empty when no bridge can be made.
struct TBridgeJointPlan {
  std::vector<TBridgeJointResult> AddList;
  TZorShapeList DeletedList;
};

/// Joins the contours that a line crosses, wherever two crossings follow each other closely.
class TBridgeJoint {
 public:
  /// Bridges are `width` wide and at most `lenMax` long. With `supportInsert` the curves directly inside inserts take
  /// part, and a bridged insert gives way to one of a new flat block. The portion stays as it is.
  static TBridgeJointPlan BridgeJoin(const TZorDocPortion& portion, const TLine2D& line, double lenMax, double width,
                                     bool supportInsert);

 private:
  void ExpandShapes(const TZorDocPortion& portion, bool supportInsert);
  std::vector<TRefShapeInter> CalcInters(const TLine2D& line) const;
  /// `maxFrac` is the longest bridge as a fraction of the line.
  static std::vector<TBridgeJointGroup> ExtractGroups(const std::vector<TRefShapeInter>& inters, double maxFrac,
                                                      double halfWidth);
  void DoJoin(const TBridgeJointGroup& group);

  std::vector<TRefShape> FExpShapes;
  TBridgeJointPlan FPlan;
};

}  // namespace dravik::microjoints
