/*
 * Runs the combining of the selection as an undoable command. BeginCommand first tries the
 * selection as a grid, falls back to snake groups, and commits only when FResults has entries.
 * InternalCommit then swaps the source shapes for inserts through FSwap, which Undo and Redo
 * replay together with the blocks in FResults.
 */
#include "CAD/Dravik/commonline/groups/CoedgeCombineCmd.h"

#include "CAD/Dravik/commonline/groups/CoedgeCombine.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/SortParam.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Text.h"

namespace dravik::commonline::groups {

void TCADCoedgeCombineCmd::BeginCommand() {
  const TZorShapeList selection = View().Selection();
  if (selection.empty()) {
    View().ShowMessage(Format(Cadstrs::SNeedTwoGraph, kCommonSideDistance));
    return Cancel();
  }
  FRectCombineType = TryRectCombine(selection);
  // Only NoGrid falls through to the snake groups. Cancelled skips them as well, so FResults stays
  // empty and the command is cancelled below.
  if (FRectCombineType == TRectCombineType::NoGrid)
    TCoedgeCombine(TCoedgePathType::Snake).TryCoedgeCombine(selection, FResults);
  if (FResults.empty()) return Cancel();
  Commit();
}

TCADCoedgeCombineCmd::TRectCombineType TCADCoedgeCombineCmd::TryRectCombine(const TZorShapeList& shapes) {
  TRectCoedgeCombine grid;
  if (!grid.Prepare(shapes)) return TRectCombineType::NoGrid;
  TRectCoedgeParam param;
  const TRectCombineType answer = GetRectCoedgeParam(param);
  if (answer == TRectCombineType::Grid) grid.RectCoedgeCombine(param, FResults);
  return answer;
}

void TCADCoedgeCombineCmd::InternalCommit() {
  TCADShapeQueueCmd::InternalCommit();
  const TViewUpdate update(View());
  for (TCommonResult& result : FResults) {
    for (const TRefShape& ref : result.RefShapes) FSwap.Remove(ref.OrgShape);
    Place(result);
  }
}

void TCADCoedgeCombineCmd::Place(TCommonResult& result) {
  // A grid keeps the order of its strategy.
  const bool needsSort = FRectCombineType != TRectCombineType::Grid;
  View().Document().AddBlock(result.Block);
  // The block has to be sorted before the insert below copies its members.
  if (needsSort) result.Block->SortShapes({0, 0}, /*fillStyle=*/0);
  // An insert copies the members when it is made, so the group's own has them in their old order.
  result.Insert = std::make_shared<TZorCADInsert>(result.Block);
  result.Insert->SetChannelPort(1);
  FSwap.AddAfter(*result.RefShapes.front().OrgShape, result.Insert);
  // The insert's own shapes are sorted too, with different parameters from those of the block.
  if (needsSort) result.Insert->GetShapes().Sort(TZorShapesSortParam{});
}

void TCADCoedgeCombineCmd::Undo() {
  const TViewUpdate update(View());
  FSwap.Undo();
  // The inserts leave the drawing before the blocks they were made from. Redo runs the other way
  // round: blocks first, then inserts.
  for (const TCommonResult& result : FResults) result.Block->Remove();
  TCADShapeQueueCmd::Undo();
}

void TCADCoedgeCombineCmd::Redo() {
  const TViewUpdate update(View());
  TCADShapeQueueCmd::Redo();
  for (const TCommonResult& result : FResults) result.Block->Restore();
  FSwap.Redo();
  FSwap.SelectAdded();
}

std::string TCADCoedgeCombineCmd::GetCommandDesc() const { return Cadstrs::SCmdCoEdge; }

}  // namespace dravik::commonline::groups
