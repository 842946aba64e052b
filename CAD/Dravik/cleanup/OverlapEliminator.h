#pragma once

#include "CAD/Dravik/cleanup/ShapeChanges.h"
#include "host/runtime/ShowProgressTool.h"

namespace dravik::cleanup {

/// Finds what a collection holds twice. It walks the shapes once, in order, and compares each with those nearby that it
/// has accepted so far. Inserts and deleted shapes are passed over. No shape is changed: the caller applies the answer.
class TOverlapEliminator {
 public:
  /// Removes the shapes that lie on others and trims the ends that do. Points are left alone.
  TShapeChanges RemoveDuplicate(const TZorShapes& shapes, double tolerance) const;
  /// Removes the points that lie on a curve or on another point.
  TShapeChanges RemoveDupPoint(const TZorShapes& shapes, double tolerance) const;
  /// RemoveDuplicate and, if asked for, RemoveDupPoint over the same shapes.
  TShapeChanges RemoveDuplicate(const TZorShapes& shapes, double tolerance, bool removePoints) const;

  TProgressProc OnProgress = nullptr;

 private:
  void Walk(const TZorShapes& shapes, const std::function<void(const TShapePtr&)>& visit) const;
};

}  // namespace dravik::cleanup
