#pragma once

#include "host/kernel/ShapesOptimizerIntf.h"

namespace dravik::cleanup {

/// The clean-up service: each call runs one optimiser.
class TShapesOptimizer : public IShapesOptimizer {
 public:
  void RemoveDup(TZorShapes& shapes, double tolerance) override;
  void RemoveTrivial(TZorShapes& shapes, double tolerance) override;
  void RemoveDupPoint(TZorShapes& shapes, double tolerance) override;
  void RemoveDupSmallLine(TZorShapes& shapes, double tolerance, double lineMaxLength, double parallelAngle) override;
  void smooth(TZorShapes& shapes, double tolerance) override;
  void connectnear(TZorShapes& shapes, double tolerance, int style) override;
  void Explode(TZorShapes& shapes, bool explodeInsert, bool explodeText) override;
};

/// Fills the stack that an import runs, unless it holds optimisers already.
void InitRemoveOptimizer();

}  // namespace dravik::cleanup
