#include "CAD/Dravik/sequence/InOutVyNodeTreeNode.h"

#include "CAD/Dravik/sequence/VyNodeExt.h"
#include "host/kernel/VyCoedgeNode.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::sequence {
namespace {

/// Takes `node` out of the tree and hands its contents to its container.
void Dissolve(TSqInOutTreeNode& node) {
  TSqInOutTreeNode& container = *node.Parent();
  for (TSqInOutTreeNode* child : TTreeNodes(node.Children())) {
    node.RemoveChild(*child);
    container.AddChild(*child);
  }
  container.RemoveChild(node);
}

}  // namespace

TSqInOutVyNodeTreeNode::TSqInOutVyNodeTreeNode(IVyNode& data, int oriOrder) : TSqInOutTreeNode(data, oriOrder) {
  const TInsertPtr insert = As<TZorInsert>(data.NodeShape());
  if (insert ? insert->GetOutline() != nullptr : data.NodeIsClosed()) SetClosed(data.NodeArea());
}

// A fly-cut or a group has only its box for a loop, whose corners may stick out of the contour that holds all its
// curves, as those of a bolt circle do in a round flange. It contains nothing, so one of its curves can stand for it.
TLABPolyline TSqInOutVyNodeTreeNode::BuildOutlineLoop() const {
  if (const auto* group = dynamic_cast<const TVyCoedgeNode*>(&Data())) return group->Members().front()->NodeLoop();
  if (const TInsertPtr insert = As<TZorInsert>(Data().NodeShape()); insert && !insert->GetOutline()) {
    for (const TCurvePtr& curve : insert->GetLeafCurves()) {
      if (!curve->GetIsFlyGap()) return curve->NodeLoop();
    }
  }
  return Data().NodeLoop();
}

void TSqInOutVyNodeTreeNode::SetIsFill(bool isFill) {
  const TShapePtr shape = Data().NodeShape();
  if (const TCurvePtr curve = As<TZorCurve>(shape)) {
    curve->SetIsFill(isFill);
  } else if (const TInsertPtr insert = As<TZorInsert>(shape); insert && insert->GetBlock()) {
    insert->GetBlock()->SetOutSide(isFill ? TZorDemandSide::Outline : TZorDemandSide::Hole);
  }
}

TMarkGroups TSqInOutVyNodeTreeNode::RemoveMark() {
  if (Parent()) throw Exception("[Error] TSqInOutVyNodeTreeNode.RemoveMark: 不是根节点");
  TMarkGroups groups;
  for (TSqInOutTreeNode* part : Children()) groups[part] = RemoveGroupMark(*part);
  return groups;
}

TTreeNodes TSqInOutVyNodeTreeNode::RemoveGroupMark(TSqInOutTreeNode& part) {
  if (!part.Parent()) throw Exception("[Error] TSqInOutVyNodeTreeNode.RemoveGroupMark: 父节点为空");
  TTreeNodes marks;
  for (TSqInOutTreeNode* node : part.HierarchicalTraversal()) {
    if (!TVyNodeExt::IsMark(node->Data())) continue;
    node->IsMarkInGroup = true;
    if (node == &part) {
      marks.push_back(&Own(std::make_unique<TSqInOutVyNodeTreeNode>(part.Data(), part.OriOrder())));
    } else {
      marks.push_back(node);
      Dissolve(*node);
    }
  }
  return marks;
}

}  // namespace dravik::sequence
