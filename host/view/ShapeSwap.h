#pragma once

#include "host/kernel/ZorShapes.h"

namespace dravik {

/// The undo pattern of a command that replaces shapes: it makes its changes through this object, which keeps the
/// removed and the added shapes and swaps their presence.
class TShapeSwap {
 public:
  /// Marks the shape deleted. One that is deleted already is not recorded, so Undo will not bring it back.
  void Remove(const TShapePtr& shape);
  void Remove(const TZorShapeList& shapes);
  void Add(TZorShapes& collection, const TShapePtr& shape);
  /// Puts the shape directly behind `reference`, in the collection that owns that.
  void AddAfter(const TZorShape& reference, const TShapePtr& shape);
  /// Puts the new shapes, in order, in the place of the old one and removes that.
  void Replace(const TShapePtr& oldShape, const TZorShapeList& newShapes);

  const TZorShapeList& Removed() const { return FRemoved; }
  const TZorShapeList& Added() const { return FAdded; }
  bool IsEmpty() const { return FRemoved.empty() && FAdded.empty(); }
  /// For commands that leave their result, or after Undo their input, selected.
  void SelectAdded() const;
  void SelectRemoved() const;

  /// A shape that was added and then removed again is absent after both.
  void Undo() const;
  void Redo() const;

 private:
  TZorShapeList FRemoved;
  TZorShapeList FAdded;
};

}  // namespace dravik
