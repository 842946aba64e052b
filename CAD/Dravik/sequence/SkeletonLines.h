#pragma once

#include "CAD/Dravik/sequence/InOutTreeNode.h"

namespace dravik::sequence {

/// A cut-up line, the contours that it touches (null where there is none), and the stretch between the contacts.
struct TSkeletonConnection {
  TSqInOutTreeNode* Node = nullptr;
  const TSqInOutTreeNode* NeighbourA = nullptr;
  const TSqInOutTreeNode* NeighbourB = nullptr;
  TLine2D Segment;
};

using TSkeletonConnections = std::vector<TSkeletonConnection>;

/// One entry for each cut-up line of the tree.
TSkeletonConnections GetSkeletonNeighbours(TSqInOutTreeNode& tree);

/// Makes the calculators see each cut-up line as its connection segment, in the line's own direction.
void UpdateSkeletonShapes(const TSkeletonConnections& connections);

}  // namespace dravik::sequence
