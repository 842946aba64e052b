#pragma once

#include "containers/OrderedMap.h"
#include "host/kernel/ZorShapes.h"

namespace dravik {

/// Remembers which contours were outlines and which were holes, so that a sort that decides this anew can be undone.
/// Call SaveFill before the change and Compress after it; then Undo and Redo write either state back.
class TCurveFillDictionary {
 public:
  /// Records the fill flag of every live curve and the outer side of every placed block, through all levels of inserts.
  void SaveFill(const TZorShapes& shapes);
  /// Keeps only what has changed since.
  void Compress();
  void Undo() const { Write(false); }
  void Redo() const { Write(true); }

 private:
  void Write(bool opposite) const;

  TOrderedMap<TCurvePtr, bool> FOldFills;
  TOrderedMap<TBlockPtr, bool> FWasOutline;
};

}  // namespace dravik
