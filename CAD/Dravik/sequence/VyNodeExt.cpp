/*
 * Classifies nodes by the shape behind them, a node without a shape being neither mark nor cut-up
 * line, and reduces a cut-up line to a straight segment.
 */
#include "CAD/Dravik/sequence/VyNodeExt.h"

#include "host/kernel/ZorShape.h"

namespace dravik::sequence {

bool TVyNodeExt::IsMark(IVyNode& node) {
  const TShapePtr shape = node.NodeShape();
  return shape && shape->GetChannelPort() == kMarkPort;
}

bool TVyNodeExt::IsSkeleton(IVyNode& node) {
  const TShapePtr shape = node.NodeShape();
  return shape && shape->GetIsCutupLine();
}

TLine2D TVyNodeExt::GetSkeletonLine(const IVyNode& node) {
  const TRect2D box = node.NodeBoundBox();
  // A box 2 wide and 50 high gives its vertical centre line; a square one gives the horizontal.
  const TLine2D axis = box.Width() < box.Height() ? TLine2D{box.YMinCenter(), box.YMaxCenter()}
                                                  : TLine2D{box.XMinCenter(), box.XMaxCenter()};
  const TPoint2D start = node.NodeStart();
  // The box has no direction, so the node's start decides it; at equal distances the axis is not
  // reversed.
  return start.DistanceTo(axis.EndPt) < start.DistanceTo(axis.StartPt) ? axis.Reversed() : axis;
}

TVHPolygon TVyNodeExt::GetSkeletonLineShape(const IVyNode& node) {
  const TLine2D line = GetSkeletonLine(node);
  return {{TVPolyline2D{{line.StartPt, line.EndPt}}}};
}

}  // namespace dravik::sequence
