#pragma once

#include "host/kernel/ZorShape.h"

namespace dravik {

/// Which shapes lie inside which. The root has no shape; every other node has one, and as its children those that
/// lie directly inside it, in the order in which they were given. Only closed curves and parts enclose anything.
///
/// It may be as deep as the list is long, so go through it with Walk and not by recursion.
class TZorShapeTree {
 public:
  explicit TZorShapeTree(TShapePtr shape = nullptr) : Shape(std::move(shape)) {}
  TZorShapeTree(TZorShapeTree&&) = default;
  TZorShapeTree& operator=(TZorShapeTree&&) = default;
  ~TZorShapeTree();

  /// Over the live ones of `shapes`. Of two contours that coincide, neither lies inside the other.
  static TZorShapeTree CreateTree(const TZorShapeList& shapes);

  /// Visits this node, at depth 0, and then each child with all that it holds, in order. Where `visit` answers false,
  /// the node's children are passed over.
  void Walk(const std::function<bool(const TZorShapeTree& node, int depth)>& visit) const;
  /// Sets the fill flag of the closed curves by their depth: the outermost get `isOutline`, those in them the opposite.
  void SetFill(bool isOutline) const;

  TShapePtr Shape;
  std::vector<TZorShapeTree> Children;
};

using TZorShapeTreeExt = TZorShapeTree;

/// For each shape, the index of the smallest one that encloses it; -1 when none does.
std::vector<int> EnclosingShapes(const TZorShapeList& shapes);

}  // namespace dravik
