#include "CAD/Dravik/microjoints/ClearAllMicroCmd.h"

#include "CAD/Dravik/microjoints/CommonLines.h"
#include "CAD/Dravik/microjoints/LeadInPause.h"
#include "CAD/Dravik/microjoints/PartOpener.h"
#include "CAD/Dravik/microjoints/RefusesTech.h"
#include "host/kernel/CADDocument.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorInsert.h"
#include "host/view/CADView.h"

namespace dravik::microjoints {

void TClearAllMicroCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  if (const auto* given = param.As<leads::TClearMiconParam>()) FClearMiconParam = *given;
}

std::string TClearAllMicroCmd::GetCommandDesc() const {
  return FClearMiconParam.ClearType == TMiconKind::StopPoint ? Cadstrs::SCmdClearCurveStop : Cadstrs::SCmdClearMicon;
}

void TClearAllMicroCmd::InternalCommit() {
  const TViewUpdate update(View());
  TPartOpener parts(TPartOpener::TFlyCuts::Open);
  TCollection<TBlockPtr> blocks;
  for (const TShapePtr& shape : ShapesToClear()) {
    if (const auto loose = As<TZorCurve>(shape)) {
      RecordedMicon(loose);
    } else if (const auto insert = As<TZorInsert>(shape)) {
      if (IsPlacedPart(*insert)) {
        blocks.Add(insert->GetBlock());
      } else {
        RecordedMicon(OfClass<TZorCurve>(parts.Open(*insert)));
      }
    }
  }
  ClearPlacedParts(blocks);
  ClearCommonPart();
  FCurveList.Finish();
  FCurveList.DropUnchanged();
}

bool TClearAllMicroCmd::IsPlacedPart(const TZorInsert& insert) {
  return insert.GetBlock() && !RefusesTech(insert) && !CommonLineNodeOf(insert);
}

void TClearAllMicroCmd::ClearPlacedParts(const TCollection<TBlockPtr>& blocks) {
  // Every placement copies its block, so a part is one and the same wherever it lies: a placement that kept its joints
  // would be cut with them, and the block would hand them on to the next one placed and to the saved drawing.
  for (const TBlockPtr& block : blocks) RecordedMicon(block->GetShapes().LiveCurves());
  const auto isCleared = [&](const TBlockPtr& block) { return blocks.Contains(block); };
  for (const TInsertPtr& placement : InsertsPlacing(View().Document(), isCleared)) {
    if (!placement->IsDeleted() && IsPlacedPart(*placement)) RecordedMicon(placement->GetShapes().LiveCurves());
  }
}

void TClearAllMicroCmd::RecordedMicon(const TCurveList& curves) {
  for (const TCurvePtr& curve : curves) {
    if (curve->GetIsBeveLingShape() < 1) RecordedMicon(curve);
  }
}

TZorShapeList TClearAllMicroCmd::ShapesToClear() const {
  const TCmdApplyRange range = FClearMiconParam.ApplyRange;
  const bool isKnown = range >= TCmdApplyRange::CurrentPortion && range <= TCmdApplyRange::SelectionOrPortion;
  return View().ShapesIn(isKnown ? range : TCmdApplyRange::SelectionOrPortion);
}

void TClearAllMicroCmd::RecordedMicon(const TCurvePtr& curve) {
  FCurveList.Track(curve);
  curve->ClearMicroConnects(FClearMiconParam.ClearType);
  if (FClearMiconParam.ClearType == TMiconKind::StopPoint) SetLeadInPause(*curve, false);
}

}  // namespace dravik::microjoints
