#pragma once

#include "host/kernel/Handles.h"
#include "host/kernel/ZorOptimizer.h"

namespace dravik::cleanup {

// Each optimiser works with the values of the configuration in Optimize, and with explicit ones in OptimizeParam.

/// Removes the curves that other curves duplicate.
class TRemoveDupOptimizer : public TZorShapesOptimizer {
 public:
  void Optimize(TZorShapes& shapes, const TCADConfig* config) override;
  void OptimizeParam(TZorShapes& shapes, double tolerance);

  bool IsRemoveDupPoint = false;
};

/// Removes the points that lie on other points.
class TRemoveDupPointOptimizer : public TZorShapesOptimizer {
 public:
  /// Goes by the switch for points alone, not by that of the whole section.
  void Optimize(TZorShapes& shapes, const TCADConfig* config) override;
  void OptimizeParam(TZorShapes& shapes, double tolerance);
};

/// Removes the curves that are too small to cut.
class TRemoveTrivialOptimizer : public TZorShapesOptimizer {
 public:
  void Optimize(TZorShapes& shapes, const TCADConfig* config) override;
  void OptimizeParam(TZorShapes& shapes, double tolerance);
};

/// Removes the short lines that run along other curves.
class TRemoveDupSmallLineOptimizer : public TZorShapesOptimizer {
 public:
  /// Also needs the master switch of the global configuration.
  void Optimize(TZorShapes& shapes, const TCADConfig* config) override;
  /// `parallelAngle` is in degrees.
  void OptimizeParam(TZorShapes& shapes, double tolerance, double lineMaxLength, double parallelAngle);
};

/// The live shapes that are negligible at `size`.
TZorShapeList TrivialShapes(const TZorShapes& shapes, double size);

}  // namespace dravik::cleanup
