/*
 * Turns command parameters into countersink edits on a view. Create takes the parameters in;
 * BeginCommand then either refuses with Cancel or goes on, waiting for the pointer or committing
 * at once. The two replacing commands collect pairs of old and new shapes in FReplacements before
 * Commit, and InternalCommit hands those pairs to FSwap, which Undo and Redo use as well.
 */
#include "CAD/Dravik/countersink/CountersinkCmds.h"

#include "CAD/Dravik/DravikStrs.h"
#include "host/kernel/Cadstrs.h"
#include "host/runtime/Text.h"

namespace dravik::countersink {
namespace {

/// The centre of a circle or a countersink.
std::optional<TPoint2D> HoleCenter(const TShapePtr& shape) {
  if (const auto circle = As<TZorCircle>(shape)) return circle->GetCenterPoint();
  if (const auto countersink = As<TZorCountersink>(shape)) return countersink->GetCenterPoint();
  return std::nullopt;
}

}  // namespace

void TCADNewCountersinkCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADNewShapeCmd::Create(view, param);
  FParam = TCADSetCntSinkPrm::TransFromJson(param.AsText());
  FSizeBeyondBound = FParam.SizeBeyondBound();
  // The centre is provisional until MouseMove sets it. The pointer stays null when a size was
  // refused above or Make turns the parameters down, and BeginCommand cancels on that.
  if (!FSizeBeyondBound) FCountersink = TZorCountersink::Make({}, FParam);
  FNewShape = FCountersink;
  // Must follow Make, which reads these records. The description and the recorded text are made
  // without them.
  FParam.Prms.clear();
}

void TCADNewCountersinkCmd::BeginCommand() {
  if (FSizeBeyondBound) View().ShowMessage(DravikStrs::SizeBeyondBoundMessage(*FSizeBeyondBound));
  if (!FCountersink) return Cancel();
  View().ShowMessage(Cadstrs::SSpecifyInsPoint);
}

void TCADNewCountersinkCmd::MouseMove(TShiftState shift, TPoint2D point) {
  TCADNewShapeCmd::MouseMove(shift, point);
  // FNewShape holds the same object, so the shape being placed moves along. FCountersink is set by
  // now because BeginCommand cancels without it.
  FCountersink->SetCenterPoint(point);
}

void TCADNewCountersinkCmd::MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) {
  TCADNewShapeCmd::MouseDown(button, shift, point);
  Commit();
}

std::string TCADNewCountersinkCmd::GetCommandDesc() const {
  return Format(Cadstrs::SCmdNewCntSink, FParam.Name, FParam.Material);
}

std::string TCADNewCountersinkCmd::GetCmdParamToStr() const { return RecordToText(FParam); }

void TCADReplaceHolesCmd::InternalCommit() {
  const TViewUpdate update(View());
  for (const TReplacement& replacement : FReplacements) FSwap.Replace(replacement.Old, {replacement.New});
}

void TCADSetCountersinkCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADReplaceHolesCmd::Create(view, param);
  if (!param.IsEmpty()) FParam = TCADSetCntSinkPrm::TransFromJson(param.AsText());
}

void TCADSetCountersinkCmd::BeginCommand() {
  if (const std::optional<double> size = FParam ? FParam->SizeBeyondBound() : std::nullopt) {
    View().ShowMessage(DravikStrs::SizeBeyondBoundMessage(*size));
    return Cancel();
  }
  if (!RenewCounterSinks()) return Cancel();
  Commit();
}

bool TCADSetCountersinkCmd::RenewCounterSinks() {
  if (!FParam) return false;
  for (const TShapePtr& shape : View().Selection()) {
    const std::optional<TPoint2D> center = HoleCenter(shape);
    // Whether Make accepts depends on FParam and the product, not on the centre, so either every
    // hole found here gets a replacement or none does.
    if (!center) {
      shape->SetSelected(false);
    } else if (const TCountersinkPtr countersink = TZorCountersink::Make(*center, *FParam)) {
      FReplacements.push_back({shape, countersink});
    }
  }
  return !FReplacements.empty();
}

std::string TCADSetCountersinkCmd::GetCommandDesc() const { return Cadstrs::SCounterSinkNew; }

std::string TCADSetCountersinkCmd::GetCmdParamToStr() const {
  return RecordToText(FParam.value_or(TCADSetCntSinkPrm{}));
}

void TCADCountersinkToCircleCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADReplaceHolesCmd::Create(view, param);
  // A parameter of another kind leaves FParam empty, and BeginCommand then cancels.
  if (const auto* record = param.As<TCountersinkToCirclePrm>()) FParam = *record;
}

void TCADCountersinkToCircleCmd::BeginCommand() {
  if (!FParam) return Cancel();
  if (!IsBounded(FParam->Radius)) {
    View().ShowMessage(DravikStrs::SizeBeyondBoundMessage(FParam->Radius));
    return Cancel();
  }
  const TZorShapeList shapes = FParam->ApplyToSelect ? View().Selection() : View().AllShapes();
  for (const TCountersinkPtr& countersink : OfClass<TZorCountersink>(shapes)) {
    if (countersink->GetName() != FParam->CntSinkType) continue;
    // Collected even for a radius of 0 or less, so that the messages below can tell the cases
    // apart: radius 0 with three matches gives SShapeTooSmall, with no match SNoMatchShapeFound.
    FReplacements.push_back({countersink, std::make_shared<TZorCircle>(countersink->GetCenterPoint(), FParam->Radius)});
  }
  if (!FReplacements.empty() && FParam->Radius > 0) return Commit();
  View().ShowMessage(FReplacements.empty() ? Cadstrs::SNoMatchShapeFound : Cadstrs::SShapeTooSmall);
  Cancel();
}

std::string TCADCountersinkToCircleCmd::GetCommandDesc() const { return Cadstrs::SCntSinkToCircle; }

std::string TCADCountersinkToCircleCmd::GetCmdParamToStr() const {
  return RecordToText(FParam.value_or(TCountersinkToCirclePrm{}));
}

}  // namespace dravik::countersink
