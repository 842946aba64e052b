#pragma once

#include <span>

#include "host/kernel/ZorInsert.h"

namespace dravik {

/// A node of the drawing tree: something that is cut as a unit.
class TVyNode : public IVyNode, public TUpdatable, public std::enable_shared_from_this<TVyNode> {
 public:
  virtual bool IsCoedgeGroup() const { return false; }
  /// The live shapes that are cut for it, in order: the shape, an insert's leaves, or a group's path.
  virtual TZorShapeList GetShapes() const = 0;
  TCurveList GetCurves() const;
  std::optional<TNearestCurve> GetNearestCurve(TPoint2D point) const;
};

/// The drawing tree of a portion: a view of the order of its shapes, with one stable node for each. The nodes are
/// TVyShapeNode and TVyCoedgeNode.
class TVyTopNode {
 public:
  explicit TVyTopNode(TZorDocPortion& portion);
  ~TVyTopNode();

  TZorDocPortion& Portion() const;
  /// The nodes of the live shapes in cutting order, each group once.
  std::vector<TNodePtr> GetSubNodes() const;
  /// Null for a shape that is not in the portion.
  TNodePtr NodeOf(const TZorShape& shape) const;
  /// The group that cuts a shape of the portion; null when there is none or it is dormant.
  std::shared_ptr<TVyCoedgeNode> GroupOf(const TZorShape& shape) const;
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
  /// Those that are not dormant, in cutting order.
  std::vector<std::shared_ptr<TVyCoedgeNode>> ActiveGroups() const;

 private:
  friend class TZorShapes;

  void PresenceChanged(const TZorShape& shape);
  /// The shapes of the portion that a node stands for; the first gives it its place. None for a stranger.
  std::span<const TShapePtr> PlacesOf(const TVyNode& node) const;

  struct TState;
  std::unique_ptr<TState> FState;
};

}  // namespace dravik
