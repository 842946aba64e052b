/*
 * Runs the clean-up optimisers in two ways. Each service method builds a temporary optimiser,
 * passes it the shapes and the caller's limits and drops it, so no state carries over between
 * calls; Explode works on the collection directly. InitRemoveOptimizer instead puts five lasting
 * instances on the document class's shared stack, which takes ownership of them.
 */
#include "CAD/Dravik/cleanup/ShapesOptimizer.h"

#include "CAD/Dravik/cleanup/RemoveOptimizers.h"
#include "CAD/Dravik/cleanup/SmoothOptimizer.h"
#include "host/kernel/CADDocument.h"
#include "host/kernel/ConnectNearOptimizer.h"
#include "host/kernel/ZorShapes.h"

namespace dravik::cleanup {

void TShapesOptimizer::RemoveDup(TZorShapes& shapes, double tolerance) {
  TRemoveDupOptimizer().OptimizeParam(shapes, tolerance);
}

void TShapesOptimizer::RemoveTrivial(TZorShapes& shapes, double tolerance) {
  TRemoveTrivialOptimizer().OptimizeParam(shapes, tolerance);
}

void TShapesOptimizer::RemoveDupPoint(TZorShapes& shapes, double tolerance) {
  TRemoveDupPointOptimizer().OptimizeParam(shapes, tolerance);
}

void TShapesOptimizer::RemoveDupSmallLine(TZorShapes& shapes, double tolerance, double lineMaxLength,
                                          double parallelAngle) {
  TRemoveDupSmallLineOptimizer().OptimizeParam(shapes, tolerance, lineMaxLength, parallelAngle);
}

void TShapesOptimizer::smooth(TZorShapes& shapes, double tolerance) {
  TZorSmoothOptimizer().OptimizeParam(shapes, tolerance);
}

// The host's joiner has only one style.
void TShapesOptimizer::connectnear(TZorShapes& shapes, double tolerance, int /*style*/) {
  TZorConnectNearOptimizer().OptimizeParam(shapes, tolerance);
}

void TShapesOptimizer::Explode(TZorShapes& shapes, bool explodeInsert, bool explodeText) {
  // Inserts go first, so that text which they release into the collection is exploded too when
  // both flags are set.
  if (explodeInsert) shapes.ExplodeAllInserts();
  if (explodeText) shapes.ExplodeAllText();
}

void InitRemoveOptimizer() {
  TZorOptimizerStack& stack = TCADDocument::FOptimizers();
  // Keeps a repeated call from adding a second set. Even one optimiser on the stack is enough to
  // leave it as it is.
  if (stack.ListCount() > 0) return;
  stack.AddOptimizer(std::make_unique<TRemoveTrivialOptimizer>());
  stack.AddOptimizer(std::make_unique<TRemoveDupOptimizer>());
  stack.AddOptimizer(std::make_unique<TZorConnectNearOptimizer>());
  stack.AddOptimizer(std::make_unique<TZorSmoothOptimizer>());
  stack.AddOptimizer(std::make_unique<TRemoveDupSmallLineOptimizer>());
}

}  // namespace dravik::cleanup
