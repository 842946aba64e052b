/*
 * Swaps curves for their pieces through one TShapeSwap. BeginCommand gathers the curves and goes
 * straight on to Cancel or Commit, InternalCommit does the swap, and Undo and Redo replay it from
 * FSwap without exploding again.
 */
#include "CAD/Dravik/microjoints/ExplodeMiconCmd.h"

#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCurve.h"
#include "host/view/CADView.h"

namespace dravik::microjoints {

void TCADExplodeMiconCmd::BeginCommand() {
  FOldCurves = OfClass<TZorCurve>(View().Selection());
  // When no selected curve has an entry in its list, nothing is left here and the command cancels.
  std::erase_if(FOldCurves, [](const TCurvePtr& curve) { return curve->GetMiconList().empty(); });
  FOldCurves.empty() ? Cancel() : Commit();
}

void TCADExplodeMiconCmd::InternalCommit() {
  TCADShapeQueueCmd::InternalCommit();
  const TViewUpdate update(View());
  for (const TCurvePtr& curve : FOldCurves) {
    // Both the adding and the removing go through FSwap, so that one Undo takes the pieces out and
    // brings the curve back.
    for (const TCurvePtr& piece : curve->ExplodeMicroConnects()) FSwap.Add(View().Portion().GetShapes(), piece);
    FSwap.Remove(curve);
  }
}

void TCADExplodeMiconCmd::Undo() {
  TCADShapeQueueCmd::Undo();
  FSwap.Undo();
}

void TCADExplodeMiconCmd::Redo() {
  TCADShapeQueueCmd::Redo();
  FSwap.Redo();
}

std::string TCADExplodeMiconCmd::GetCommandDesc() const { return Cadstrs::SCmdExplodeMicon; }

bool TCADExplodeMiconAction::StateEnable(TCADView& view) const { return view.GetShapeCount() > 0; }

void TCADExplodeMiconAction::ExecuteView(TCADView& view) {
  view.CommandManager().BeginCommand(TCADExplodeMiconCmd::kName);
}

}  // namespace dravik::microjoints
