#pragma once

#include "host/kernel/Handles.h"
#include "host/kernel/ZorOptimizer.h"

namespace dravik::cleanup {

/// Replaces dense polylines and poly-Beziers by circles or smooth curves.
class TZorSmoothOptimizer : public TZorShapesOptimizer {
 public:
  void Optimize(TZorShapes& shapes, const TCADConfig* config) override;
  /// Which poly-Beziers take part is still read from the global configuration.
  void OptimizeParam(TZorShapes& shapes, double tolerance);

  /// Tells from the vertices alone whether the polyline looks like a sampled curve.
  static bool NeedSmooth(const TZorLwPolyline& polyline);
};

}  // namespace dravik::cleanup
