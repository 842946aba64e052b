/*
 * Runs the overlap eliminator over the selected shapes as a command that can be undone. Create
 * settles the tolerance, BeginCommand takes the selection and cancels when it is empty, and
 * InternalCommit works out the changes before it applies them through FSwap, on which Undo and
 * Redo rely.
 */
#include "CAD/Dravik/cleanup/RemoveDuplicateCmd.h"

#include <functional>

#include "CAD/Dravik/cleanup/OverlapEliminator.h"
#include "CAD/Dravik/cleanup/Thousandths.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "host/view/CADView.h"

namespace dravik::cleanup {

namespace {

constexpr double kToleranceLimit = 100;

}  // namespace

void TRemoveDuplicateCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  // The limit is exclusive: 99999 thousandths give 99.999 and are accepted. Without a usable
  // parameter the configured tolerance applies.
  FTolerance = LengthBelow(kToleranceLimit, param).value_or(CADConfig().RemoveDup.Tolerance);
  FIsRemovePoint = CADConfig().RemoveDup.RemovePoints;
}

void TRemoveDuplicateCmd::BeginCommand() {
  FShapes = View().Selection();
  if (FShapes.empty()) return Cancel();
  Commit();
}

void TRemoveDuplicateCmd::InternalCommit() {
  const TOverlapEliminator eliminator{std::bind_front(&TCADView::ShowProgress, &View())};
  const TShapeChanges changes = eliminator.RemoveDuplicate(TZorShapes(FShapes), FTolerance, FIsRemovePoint);
  const TViewUpdate update(View());
  // The eliminator saw a temporary collection holding only the selection, so the changes have to
  // be applied to the portion's own shapes.
  changes.ApplyTo(View().Portion().GetShapes(), FSwap);
  FSwap.SelectAdded();
  View().ShowMessage(Format(Cadstrs::SRemoveDuplicateFinished, CountOf(changes.Deleted),
                            AppSys().UnitConfig().MetricToLocalD(FTolerance)));
}

std::string TRemoveDuplicateCmd::GetCommandDesc() const { return Cadstrs::SRemoveDuplicateLines; }

std::string TRemoveDuplicateCmd::GetCmdParamToStr() const {
  double tolerance = FTolerance;
  return FieldsToText({BindField("Tolerance", tolerance)});
}

bool TCADRemoveDupAction::StateEnable(TCADView& view) const {
  return TCADAction::StateEnable(view) && !view.Selection().empty();
}

void TCADRemoveDupAction::ExecuteView(TCADView& view) { view.CommandManager().BeginCommand("RemoveDup"); }

}  // namespace dravik::cleanup
