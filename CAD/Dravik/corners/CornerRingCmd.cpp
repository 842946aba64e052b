/*
 * Sets one corner ring on the curves gathered from the selection, with undo and redo. BeginCommand
 * gathers curves and blocks and then commits at once, or cancels if no curve was found. Commit,
 * undo and redo change the curves first and refresh the inserts afterwards, because the placements
 * follow their blocks.
 */
#include "CAD/Dravik/corners/CornerRingCmd.h"

#include "CAD/Dravik/common/CuttingShape.h"
#include "host/kernel/CADDocument.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorInsert.h"
#include "host/view/CADView.h"

namespace dravik::corners {

void TCADCornerRingCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  if (const auto* record = param.As<TCornerRingParams>()) NewParams = *record;
}

void TCADCornerRingCmd::BeginCommand() {
  PrepareCurveList();
  if (FChangeList.IsEmpty()) {
    View().ShowMessage(Cadstrs::SNoCurveSelected);
    Cancel();
  } else {
    Commit();
  }
}

void TCADCornerRingCmd::PrepareCurveList() {
  for (const TShapePtr& shape : View().Selection()) {
    if (!IsCuttingShape(*shape)) continue;
    if (const auto curve = As<TZorCurve>(shape)) {
      FChangeList.Track(curve);
    } else if (const auto insert = As<TZorInsert>(shape)) {
      TrackMembers(insert->GetBlock());
    }
  }
}

void TCADCornerRingCmd::TrackMembers(const TBlockPtr& block) {
  // Adding to FBlocks also tells whether the block is new, so two selected inserts of one block
  // bring in its members once.
  if (!block || block->IsFlyScan() || !FBlocks.Add(block)) return;
  for (const TCurvePtr& member : block->GetShapes().LiveCurves()) {
    if (IsCuttingShape(*member)) FChangeList.Track(member);
  }
}

void TCADCornerRingCmd::RefreshInserts() const {
  for (const TBlockPtr& block : FBlocks) block->UpdateReferencingInserts();
}

void TCADCornerRingCmd::InternalCommit() {
  // Recorded before any ring changes, because RefreshInserts below overwrites what the placements
  // hold.
  for (const TInsertPtr& insert : InsertsPlacing(View().Document(), FBlocks))
    FPlacedCopies.Track(OfClass<TZorCurve>(insert->GetShapes().All()));
  {
    const TViewUpdate update(View());
    TProgressScope progress(View(), Cadstrs::SInProgress, CountOf(FChangeList.Records()));
    for (const auto& record : FChangeList.Records()) {
      record.Curve->SetCornerRing(NewParams);
      progress.Step();
    }
    FChangeList.Finish();
    RefreshInserts();
  }
  View().ShowMessage(Cadstrs::SFinished);
}

void TCADCornerRingCmd::Undo() {
  const TViewUpdate update(View());
  FChangeList.Undo();
  RefreshInserts();
  // Has to come last. If a block had ring A and a placement ring B, the refresh gives the
  // placement A, and only this step brings back B.
  FPlacedCopies.Undo();
}

void TCADCornerRingCmd::Redo() {
  const TViewUpdate update(View());
  FChangeList.Redo();
  // The refresh alone gives the placements the new ring again, so FPlacedCopies is not needed
  // here.
  RefreshInserts();
}

std::string TCADCornerRingCmd::GetCommandDesc() const { return Cadstrs::SCmdSetCornerRing; }

}  // namespace dravik::corners
