#pragma once

#include <string_view>

#include "host/app/Interface.h"
#include "host/kernel/Handles.h"

namespace dravik {

/// Single clean-up steps for any collection. Each uses the values given, whatever the configuration says. New shapes
/// join the collection, and those that they replace are marked deleted. Lengths are millimetres.
struct IShapesOptimizer : IInterface {
  static constexpr std::string_view kGuid = "{8FCDB8AF-400D-4DAF-91ED-8ADE9C426F71}";

  /// Leaves points alone.
  virtual void RemoveDup(TZorShapes& shapes, double tolerance) = 0;
  virtual void RemoveTrivial(TZorShapes& shapes, double tolerance) = 0;
  virtual void RemoveDupPoint(TZorShapes& shapes, double tolerance) = 0;
  /// Removes narrow spikes from closed contours. `parallelAngle` is in degrees.
  virtual void RemoveDupSmallLine(TZorShapes& shapes, double tolerance, double lineMaxLength, double parallelAngle) = 0;
  virtual void smooth(TZorShapes& shapes, double tolerance) = 0;
  virtual void connectnear(TZorShapes& shapes, double tolerance, int style) = 0;
  virtual void Explode(TZorShapes& shapes, bool explodeInsert, bool explodeText) = 0;
};

}  // namespace dravik
