#pragma once

#include "host/kernel/ZorInsert.h"

namespace dravik {

/// A node of the drawing tree: something that is cut as a unit.
class TVyNode : public IVyNode, public TUpdatable {
 public:
  virtual bool IsCoedgeGroup() const { return false; }
  /// The live shapes that are cut for it, in order: the shape, an insert's leaves, or a group's path.
  virtual TZorShapeList GetShapes() const = 0;
  TCurveList GetCurves() const;
  std::optional<TNearestCurve> GetNearestCurve(TPoint2D point) const;
};

/// Stands for one shape of the portion.
class TVyShapeNode;

/// Stands for parts that are cut by one common-line path, at the first member's place. It owns the path. The members
/// stay live and keep their own curves; while one of them is deleted the group is dormant and the others are ordinary.
class TVyCoedgeNode;

/// The drawing tree of a portion: a view of the order of its shapes, with one stable node for each.
class TVyTopNode {
 public:
  explicit TVyTopNode(TZorDocPortion& portion);
  ~TVyTopNode();

  /// The nodes of the live shapes in cutting order, each group once.
  std::vector<TNodePtr> GetSubNodes() const;
  /// Null for a shape that is not in the portion.
  TNodePtr NodeOf(const TZorShape& shape) const;
  /// A number that grows along the cutting order; -1 for a stranger.
  int GetNodeID(const TVyNode& node) const;
  /// Moves the shapes of `node` directly behind those of `reference`.
  void MoveAfter(const TVyNode& node, const TVyNode& reference);

  /// Makes `path` the cutting path of `members`, which are shapes of the portion and in no other group.
  std::shared_ptr<TVyCoedgeNode> AddGroup(TZorShapeList members, const TZorShapeList& path);
  /// Dissolves a group, and brings one back.
  void RemoveGroup(const TVyCoedgeNode& group);
  void RestoreGroup(std::shared_ptr<TVyCoedgeNode> group);
  /// Dormant ones included.
  std::vector<std::shared_ptr<TVyCoedgeNode>> Groups() const;

 private:
  struct TState;
  std::unique_ptr<TState> FState;
};

}  // namespace dravik
