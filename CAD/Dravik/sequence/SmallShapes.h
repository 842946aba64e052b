#pragma once

#include "CAD/Dravik/sequence/SkeletonLines.h"

namespace dravik::sequence {

// Tiny parts are cut before the sheet around them is weakened. Both searches flag them as IsSmallShape, together with
// the cut-up lines that lead from one to another contour, and answer those that lie within no other.

/// Tiny is what fits into a box of that size.
TTreeNodes FindSmallShapeNodesByParam(TSqInOutTreeNode& tree, const TSkeletonConnections& connections, double maxWidth,
                                      double maxHeight);

/// Tiny is the smallest class of sizes, if there are several; and the next too when it is far nearer to the smallest
/// than to the third.
TTreeNodes FindSmallShapeNodesByAI(TSqInOutTreeNode& tree, const TSkeletonConnections& connections);

}  // namespace dravik::sequence
