#pragma once

#include "host/kernel/ZorOptimizer.h"

namespace dravik {

/// Joins the open curves of a collection whose ends lie near each other, and closes those whose own ends do. Each new
/// curve takes the place of its first source; the sources are marked deleted. Curves of different ports, bending
/// marks or fly-gap flags stay apart.
class TZorConnectNearOptimizer : public TZorShapesOptimizer {
 public:
  void Optimize(TZorShapes& shapes, const TCADConfig* config) override;
  void OptimizeParam(TZorShapes& shapes, double tolerance);
};

}  // namespace dravik
