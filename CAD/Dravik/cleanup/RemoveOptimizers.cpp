/*
 * Puts several clean-ups behind the optimiser interface. Each Optimize returns without touching
 * the shapes when the configuration is null or a switch is off, and otherwise passes the
 * configured values to OptimizeParam, which checks no switch itself. The clean-ups of duplicates,
 * points and small lines compute a TShapeChanges and share one helper that applies and reports it,
 * whereas the trivial one removes its shapes directly.
 */
#include "CAD/Dravik/cleanup/RemoveOptimizers.h"

#include <functional>

#include "CAD/Dravik/cleanup/OverlapEliminator.h"
#include "CAD/Dravik/cleanup/RemoveDupSmallLine.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorShape.h"
#include "host/kernel/ZorShapes.h"

namespace dravik::cleanup {

namespace {

void AnnounceRemoval(TZorShapesOptimizer& optimizer) {
  optimizer.Caption = Cadstrs::SRemoveDuplicateLines;
  AppSys().ShowMsg(optimizer.Caption);
}

// The eliminator holds a pointer to the optimizer for its progress calls, so it must not outlive
// it. The callers here use it within a single expression.
TOverlapEliminator EliminatorFor(const TZorShapesOptimizer& optimizer) {
  return {std::bind_front(&TZorShapesOptimizer::SetProgress, &optimizer)};
}

void ApplyAndReport(const TShapeChanges& changes, TZorShapes& shapes, double tolerance) {
  // The swap is local: unlike the commands, which keep theirs as a member, nothing here holds on
  // to it for a later undo.
  TShapeSwap swap;
  changes.ApplyTo(shapes, swap);
  AppSys().ShowMsgFmt(Cadstrs::SRemoveDuplicateFinished, CountOf(changes.Deleted), tolerance);
}

}  // namespace

void TRemoveDupOptimizer::Optimize(TZorShapes& shapes, const TCADConfig* config) {
  if (!config) return;
  // Stored before the Enabled check, so the flag follows the configuration even when nothing runs.
  // A direct call of OptimizeParam uses whatever value the flag has then, initially false.
  IsRemoveDupPoint = config->RemoveDup.RemovePoints;
  if (config->RemoveDup.Enabled) OptimizeParam(shapes, config->RemoveDup.Tolerance);
}

void TRemoveDupOptimizer::OptimizeParam(TZorShapes& shapes, double tolerance) {
  AnnounceRemoval(*this);
  ApplyAndReport(EliminatorFor(*this).RemoveDuplicate(shapes, tolerance, IsRemoveDupPoint), shapes, tolerance);
}

void TRemoveDupPointOptimizer::Optimize(TZorShapes& shapes, const TCADConfig* config) {
  if (config && config->RemoveDup.RemovePoints) OptimizeParam(shapes, config->RemoveDup.Tolerance);
}

void TRemoveDupPointOptimizer::OptimizeParam(TZorShapes& shapes, double tolerance) {
  AnnounceRemoval(*this);
  ApplyAndReport(EliminatorFor(*this).RemoveDupPoint(shapes, tolerance), shapes, tolerance);
}

void TRemoveTrivialOptimizer::Optimize(TZorShapes& shapes, const TCADConfig* config) {
  if (config && config->RemoveTrivial.Enabled) OptimizeParam(shapes, config->RemoveTrivial.Size);
}

void TRemoveTrivialOptimizer::OptimizeParam(TZorShapes& shapes, double tolerance) {
  Caption = Cadstrs::SCmdRemoveTrivial;
  AppSys().ShowMsg(Caption + "...");
  // The list is complete before the first Remove, so the removal cannot disturb the search.
  const TZorShapeList trivial = TrivialShapes(shapes, tolerance);
  for (const TShapePtr& shape : trivial) shape->Remove();
  AppSys().ShowMsgFmt(Cadstrs::SCmdRemoveTrivialResult, CountOf(trivial), tolerance);
}

void TRemoveDupSmallLineOptimizer::Optimize(TZorShapes& shapes, const TCADConfig* config) {
  if (!config || !config->SmallLine.Enabled || !CADConfig().CleanUp.Advanced) return;
  const TSmallLineConfig& section = config->SmallLine;
  OptimizeParam(shapes, section.Tolerance, section.LineMaxLength, section.ParallelAngle);
}

void TRemoveDupSmallLineOptimizer::OptimizeParam(TZorShapes& shapes, double tolerance, double lineMaxLength,
                                                 double parallelAngle) {
  AnnounceRemoval(*this);
  // The angle is passed on in degrees because the remover converts it to radians itself; a second
  // conversion would shrink the permitted deviation about 57 times.
  const TRemoveDupSmallLine remover(tolerance, lineMaxLength, parallelAngle);
  ApplyAndReport(remover.RemoveSmallLine(shapes), shapes, tolerance);
}

// Filters a copy of the list and leaves the shapes themselves alone. TRemoveTrivialCmd calls it
// too, so command and optimiser agree on what is trivial.
TZorShapeList TrivialShapes(const TZorShapes& shapes, double size) {
  TZorShapeList trivial = shapes.Live();
  std::erase_if(trivial, [size](const TShapePtr& shape) { return !shape->IsTrivial(size); });
  return trivial;
}

}  // namespace dravik::cleanup
