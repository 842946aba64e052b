#pragma once

#include "host/kernel/VyNode.h"

namespace dravik {

/// Stands for parts that are cut by one common-line path, at the first member's place. It owns the path. The members
/// stay live and keep their own curves; while one of them is deleted the group is dormant and the others are ordinary.
/// It sorts as one open node without a shape. TVyTopNode::AddGroup makes one.
class TVyCoedgeNode : public TVyNode {
 public:
  explicit TVyCoedgeNode(TZorShapeList members) : FMembers(std::move(members)) {}

  const TZorShapeList& Members() const { return FMembers; }
  TZorShapes& Path() { return FPath; }
  const TZorShapes& Path() const { return FPath; }
  /// Null while the group is dissolved.
  TZorDocPortion* GetPortion() const { return FPortion; }
  /// It is dissolved, or a member is deleted or has left the portion.
  bool IsDormant() const;

  bool IsCoedgeGroup() const override { return true; }
  TZorShapeList GetShapes() const override { return FPath.Live(); }

  TShapePtr NodeShape() override { return nullptr; }
  TLABPolyline NodeLoop() const override { return BoxLoop(NodeBoundBox()); }
  TVHPolygon NodePolygon() const override { return BoxPolygon(NodeBoundBox()); }
  double NodeArea() const override { return NodeBoundBox().Area(); }
  bool NodeIsClosed() const override { return false; }
  TRect2D NodeBoundBox() const override { return FPath.GetBoundBox(); }
  TPoint2D NodeStart() const override;
  TPoint2D NodeEnd() const override;
  void NodeReverse() override { FPath.ReverseCut(); }

 private:
  friend class TVyTopNode;

  TZorShapeList FMembers;
  TZorShapes FPath{*this};
  TZorDocPortion* FPortion = nullptr;
  mutable std::optional<bool> FLacksMember;
};

}  // namespace dravik
