/*
 * Sorts the contents of one selected insert as an undoable command. BeginCommand picks the insert
 * and either commits or cancels; InternalCommit saves the old state in FRecords, sorts and closes
 * the records, which Undo and Redo then replay.
 */
#include "CAD/Dravik/sequence/SortBlockShapesCmd.h"

#include "CAD/Dravik/sequence/ShapesSortParams.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorInsert.h"
#include "host/view/CADView.h"

namespace dravik::sequence {

void TCADSortBlockShapesCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  if (const auto* given = param.As<TSortParam>()) FSortParam = *given;
}

std::string TCADSortBlockShapesCmd::GetCommandDesc() const { return Cadstrs::SCmdSortBlockShapes; }

void TCADSortBlockShapesCmd::BeginCommand() {
  const TZorShapeList selection = View().Selection();
  // FInsert stays null unless exactly one shape is selected and that shape is an insert, so an
  // empty or multiple selection cancels.
  if (selection.size() == 1) FInsert = As<TZorInsert>(selection.front());
  FInsert ? Commit() : Cancel();
}

void TCADSortBlockShapesCmd::InternalCommit() {
  const TViewUpdate update(View());
  TZorShapesSortParam param = ShapesSortParamOf(FSortParam, View().Portion().GetHomeRef(), {});
  param.CanReverse = FSortParam.OuterCanReverse;
  param.StartCutPosImportant = true;

  // Must come before the sort, because Undo needs the courses and fill flags as they were.
  FRecords.Track(FInsert->GetShapes());
  FInsert->GetShapes().OutermostDemand = TZorDemandSide::Outline;
  FRecords.SortShapesOf(FInsert, param);
  FRecords.Finish();
}

void TCADSortBlockShapesCmd::Undo() {
  const TViewUpdate update(View());
  FRecords.Undo();
}

void TCADSortBlockShapesCmd::Redo() {
  const TViewUpdate update(View());
  FRecords.Redo();
}

}  // namespace dravik::sequence
