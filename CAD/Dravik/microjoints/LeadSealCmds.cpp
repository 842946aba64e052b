/*
 * Sorts shapes into curves to seal, curves to clear and common-line curves, and hands them to an
 * engine, one run per portion. Create turns the parameter into FScope, through a virtual
 * DoInCreate so that each command reads its own type. BeginCommand does the writing itself and
 * commits only if some run changed a lead-out. Each successful run leaves its change list in
 * FChangeLists, from which Undo and Redo work.
 */
#include "CAD/Dravik/microjoints/LeadSealCmds.h"

#include "CAD/Dravik/microjoints/CommonLines.h"
#include "CAD/Dravik/microjoints/RefusesTech.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/VyNode.h"
#include "host/view/CADView.h"

namespace dravik::microjoints {

namespace {

// Tested on whole shapes and again on each curve inside an insert, so a part that passes may still
// hold curves that are skipped.
bool TakesSeal(const TZorShape& shape) {
  const int port = shape.GetChannelPort();
  return port != kUncutPort && port != kMarkPort && !shape.GetIsRemnantOrCutup();
}

}  // namespace

void TCADNewSetLeadSealCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  FScope = DoInCreate(param);
}

std::optional<TCADNewSetLeadSealCmd::TScope> TCADNewSetLeadSealCmd::DoInCreate(const TCmdParam& param) {
  const auto* record = param.As<TNewSetLeadSealParam>();
  // A parameter of another type leaves FScope empty, and BeginCommand then cancels.
  if (!record) return std::nullopt;
  FLeadGapParamList = record->FAutoLeadGapParamList;
  return TScope{.LeadSealType = FLeadGapParamList.FLeadType,
                .IsApplyAll = record->FIsApplyAll,
                .IsApplyCoedge = FLeadGapParamList.FIsApplyCoedge,
                .IsApplyUnclosed = FLeadGapParamList.FIsApplyUnclosed,
                .IsInNest = record->FIsNest};
}

void TCADNewSetLeadSealCmd::BeginCommand() {
  // The order matters: SealShapes reads FScope without a check and already changes the curves, so
  // it must come last.
  if (!FScope || FScope->LeadSealType < TLeadSealType::Clear || !SealShapes()) return Cancel();
  Commit();
}

bool TCADNewSetLeadSealCmd::SealShapes() {
  const TViewUpdate update(View());
  return FScope->IsApplyAll ? PrepareCurveList() : PrepareCurveListInShapes(View().SelectionOrAll(), View().Portion());
}

bool TCADNewSetLeadSealCmd::PrepareCurveList() {
  // Applying to all portions works only in a nest; otherwise the command cancels.
  if (!FScope->IsInNest) return false;
  for (const TPortionPtr& portion : View().Document().Portions()) {
    // A portion without changes is reported by name, but does not stop the others; one changed
    // portion is enough to commit.
    if (!portion->IsDeleted() && !PrepareCurveListInShapes(portion->GetShapes().Live(), *portion))
      View().ShowMessage(portion->GetName() + Cadstrs::SNoChanged);
  }
  return !FChangeLists.empty();
}

bool TCADNewSetLeadSealCmd::PrepareCurveListInShapes(const TZorShapeList& shapes, const TZorDocPortion& portion) {
  TSealCurves curves;
  for (const TShapePtr& shape : shapes) {
    if (!TakesSeal(*shape)) continue;
    if (const auto curve = As<TZorCurve>(shape)) AddCurve(curve, false, curves);
    if (const auto insert = As<TZorInsert>(shape)) CollectInsert(*insert, curves);
  }
  // The axis setting belongs to the portion, which is why portions are not merged into one run.
  return LeadSealEngineCalc(curves, portion.Settings.IsAxisSwapped);
}

void TCADNewSetLeadSealCmd::CollectInsert(const TZorInsert& insert, TSealCurves& curves) {
  if (RefusesTech(insert)) return;
  const TNodePtr group = CommonLineNodeOf(insert);
  // All parts of a group share one path. The first part to get here collects it and the others
  // return, so that no curve is listed twice. A part without a group supplies its own contours.
  if (group && !FChangeNodeList.insert(group).second) return;
  for (const TCurvePtr& curve : group ? group->GetCurves() : insert.GetShapes().LiveCurves()) {
    if (TakesSeal(*curve) && !curve->GetIsTechExcluded()) AddCurve(curve, group != nullptr, curves);
  }
}

void TCADNewSetLeadSealCmd::AddCurve(const TCurvePtr& curve, bool isCommon, TSealCurves& curves) const {
  if (isCommon) curves.Common.push_back(curve);
  // An open curve with IsApplyUnclosed off goes to Clear, and so does a closed common-line curve
  // with IsApplyCoedge off. An open common-line curve needs both switches on.
  const bool applies = (curve->GetIsClosed() || FScope->IsApplyUnclosed) && (!isCommon || FScope->IsApplyCoedge);
  (applies ? curves.Curves : curves.Clear).push_back(curve);
}

bool TCADNewSetLeadSealCmd::LeadSealEngineCalc(const TSealCurves& curves, bool swapAxes) {
  TAutoLeadSealEngine engine(curves.Curves, curves.Clear, FLeadGapParamList, swapAxes);
  return RunEngine(engine, curves.Common);
}

bool TCADNewSetLeadSealCmd::RunEngine(TLeadSealEngineBase& engine, const TCurveList& commonCurves) {
  // A run that wrote nothing leaves no list behind, so FChangeLists is empty exactly when nothing
  // changed.
  if (!engine.Execute(commonCurves, FScope->IsInNest)) return false;
  FChangeLists.push_back(engine.GetChangeList());
  return true;
}

void TCADNewSetLeadSealCmd::Undo() {
  const TViewUpdate update(View());
  // Newest first, so that a curve found in two lists would end in its oldest state.
  for (auto changes = FChangeLists.rbegin(); changes != FChangeLists.rend(); ++changes) changes->Undo();
}

void TCADNewSetLeadSealCmd::Redo() {
  const TViewUpdate update(View());
  for (const TChangeRecords<>& changes : FChangeLists) changes.Redo();
}

std::string TCADNewSetLeadSealCmd::GetCommandDesc() const {
  // Without a scope the text is that for clearing.
  switch (FScope ? FScope->LeadSealType : TLeadSealType::Clear) {
    case TLeadSealType::Gap: return Cadstrs::SCmdSetLeadSeal;
    case TLeadSealType::OverCut: return Cadstrs::SCmdSetLeadOver;
    case TLeadSealType::RoundCut: return Cadstrs::SCmdSetLeadRoundCut;
    default: return Cadstrs::SCmdSetClearSeal;
  }
}

std::optional<TCADNewSetLeadSealCmd::TScope> TCADNewSetLeadSealFillInOutCmd::DoInCreate(const TCmdParam& param) {
  const auto* object = param.As<TNewSetLeadSealFillInOutParam>();
  if (!object) return std::nullopt;
  FLeadSealParamNew = *object;
  // The type comes from the outer list alone, so the check in BeginCommand and the description
  // follow it even if the inner list has another. The other switches come from the parameter
  // itself, not from its lists.
  return TScope{.LeadSealType = object->FAutoLeadGapParamList.FLeadType,
                .IsApplyAll = object->FIsApplyAll,
                .IsApplyCoedge = object->FIsApplyCoedge,
                .IsApplyUnclosed = object->FIsApplyUnclosed,
                .IsInNest = object->FIsNest};
}

bool TCADNewSetLeadSealFillInOutCmd::LeadSealEngineCalc(const TSealCurves& curves, bool swapAxes) {
  // The parameter is set whenever FScope is, and BeginCommand goes no further without a scope.
  TAutoLeadSealFillInOutEngine engine(curves.Curves, curves.Clear, *FLeadSealParamNew, swapAxes);
  return RunEngine(engine, curves.Common);
}

std::string TCADNewSetLeadSealFillInOutCmd::GetCmdParamToStr() const {
  return FLeadSealParamNew ? RecordToText(*FLeadSealParamNew) : TCADCommand::GetCmdParamToStr();
}

}  // namespace dravik::microjoints
