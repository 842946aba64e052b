#pragma once

#include "containers/Collection.h"
#include "host/view/ShapeSwap.h"

namespace dravik::shaping {

/// Texts that stand in the drawing as their outlines, so that a command can work on those.
class TOutlinedTexts {
 public:
  /// Replaces each text of `shapes` that is neither uncut nor a label.
  void Outline(const TZorShapes& shapes);
  /// Puts back, for good, the texts that have no outline among `used`.
  void RestoreUnused(const TCollection<TShapePtr>& used);

  void Undo() const;
  void Redo() const;

 private:
  /// One for each text.
  std::vector<TShapeSwap> FSwaps;
};

}  // namespace dravik::shaping
