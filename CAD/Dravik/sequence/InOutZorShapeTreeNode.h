#pragma once

#include "CAD/Dravik/sequence/InOutTreeNode.h"
#include "host/kernel/Handles.h"

namespace dravik::sequence {

/// The containment tree over plain shapes, for callers other than the sorters. An insert counts by its box, only
/// curves get a fill flag, and marking contours stay where they are.
class TSqInOutZorShapeTreeNode : public TSqInOutTreeNode {
 public:
  TSqInOutZorShapeTreeNode() = default;
  TSqInOutZorShapeTreeNode(TZorShape& shape, int oriOrder);

  TMarkGroups RemoveMark() override { return {}; }

 protected:
  TLABPolyline BuildOutlineLoop() const override;
  void SetIsFill(bool isFill) override;
};

}  // namespace dravik::sequence
