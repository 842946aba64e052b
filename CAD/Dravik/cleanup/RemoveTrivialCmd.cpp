/*
 * Collects the trivial shapes before committing, then removes exactly that list through FSwap, so
 * that Undo can bring them back; an empty list cancels the command.
 */
#include "CAD/Dravik/cleanup/RemoveTrivialCmd.h"

#include "CAD/Dravik/cleanup/RemoveOptimizers.h"
#include "host/kernel/Cadstrs.h"
#include "host/view/CADView.h"

namespace dravik::cleanup {

void TRemoveTrivialCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADShapeQueueCmd::Create(view, param);
  // A parameter of another kind leaves the default size of 0.01 in place.
  if (const auto* given = param.As<TRemoveTrivialCmdParam>()) FSize = given->Size;
}

void TRemoveTrivialCmd::BeginCommand() {
  FDeletedList = TrivialShapes(View().Portion().GetShapes(), FSize);
  if (FDeletedList.empty()) return Cancel();
  Commit();
}

void TRemoveTrivialCmd::InternalCommit() {
  const TViewUpdate update(View());
  FSwap.Remove(FDeletedList);
}

std::string TRemoveTrivialCmd::GetCommandDesc() const { return Cadstrs::SCmdRemoveTrivial; }

}  // namespace dravik::cleanup
