/*
 * Clears joints or stop points from the shapes in range and records each curve for undo.
 * InternalCommit treats loose curves and opened inserts as it meets them, but only gathers the
 * blocks of placed parts, whose copies are cleared together afterwards. Every curve passes through
 * the single-curve RecordedMicon, which tracks it before changing it.
 */
#include "CAD/Dravik/microjoints/ClearAllMicroCmd.h"

#include "CAD/Dravik/microjoints/LeadInPause.h"
#include "CAD/Dravik/microjoints/PartOpener.h"
#include "host/kernel/CADDocument.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorInsert.h"
#include "host/view/CADView.h"

namespace dravik::microjoints {

void TClearAllMicroCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  // A parameter of another type is ignored, and kDefaultParam stays in force.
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
  // Closes the records after the last change; only then can the curves that had nothing to clear
  // be dropped.
  FCurveList.Finish();
  FCurveList.DropUnchanged();
}

void TClearAllMicroCmd::ClearPlacedParts(const TCollection<TBlockPtr>& blocks) {
  RecordedMicon(CopiesOfParts(View().Document(), blocks));
}

void TClearAllMicroCmd::RecordedMicon(const TCurveList& curves) {
  for (const TCurvePtr& curve : curves) {
    if (curve->GetIsBeveLingShape() < 1) RecordedMicon(curve);
  }
}

TZorShapeList TClearAllMicroCmd::ShapesToClear() const {
  const TCmdApplyRange range = FClearMiconParam.ApplyRange;
  // The test relies on the order of the enumerators. A value outside the span falls back to
  // SelectionOrPortion.
  const bool isKnown = range >= TCmdApplyRange::CurrentPortion && range <= TCmdApplyRange::SelectionOrPortion;
  return View().ShapesIn(isKnown ? range : TCmdApplyRange::SelectionOrPortion);
}

void TClearAllMicroCmd::RecordedMicon(const TCurvePtr& curve) {
  // Must come before the clearing, or Undo would have no earlier state to return to.
  FCurveList.Track(curve);
  curve->ClearMicroConnects(FClearMiconParam.ClearType);
  if (FClearMiconParam.ClearType == TMiconKind::StopPoint) SetLeadInPause(*curve, false);
}

}  // namespace dravik::microjoints
