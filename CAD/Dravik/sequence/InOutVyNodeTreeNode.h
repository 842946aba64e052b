#pragma once

#include "CAD/Dravik/sequence/InOutTreeNode.h"

namespace dravik::sequence {

/// The containment tree of the sorters, over nodes of the drawing tree. A part counts by its outline.
class TSqInOutVyNodeTreeNode : public TSqInOutTreeNode {
 public:
  TSqInOutVyNodeTreeNode() = default;
  TSqInOutVyNodeTreeNode(IVyNode& data, int oriOrder);

  TMarkGroups RemoveMark() override;

 protected:
  TLABPolyline BuildOutlineLoop() const override;
  void SetIsFill(bool isFill) override;

 private:
  TTreeNodes RemoveGroupMark(TSqInOutTreeNode& part);
};

}  // namespace dravik::sequence
