#pragma once

#include "host/kernel/VyNodeIntf.h"
#include "host/types/Line2D.h"

namespace dravik::sequence {

/// Tells the nodes that a sort treats specially.
struct TVyNodeExt {
  /// A marking contour, which is not cut through.
  static bool IsMark(IVyNode& node);
  /// A line that cuts up the skeleton of the sheet.
  static bool IsSkeleton(IVyNode& node);
  /// The straight line that stands for a cut-up line: the long axis of its box, from the end nearer to its start.
  static TLine2D GetSkeletonLine(const IVyNode& node);
  static TVHPolygon GetSkeletonLineShape(const IVyNode& node);
};

}  // namespace dravik::sequence
