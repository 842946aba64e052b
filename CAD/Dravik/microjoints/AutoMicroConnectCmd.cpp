/*
 * Runs the micro-joint command from its parameters to undo and redo. BeginCommand has Prepare sort
 * the shapes into batches and cancels if there is nothing to treat. The commit runs one engine for
 * each batch and keeps its changes, and a lead check follows. Curves of parts in a common-line
 * group are kept apart from the others, together with the part they belong to, because the engine
 * treats them in a separate pass.
 */
#include "CAD/Dravik/microjoints/AutoMicroConnectCmd.h"

#include "CAD/Dravik/common/CuttingShape.h"
#include "CAD/Dravik/microjoints/CommonLines.h"
#include "CAD/Dravik/microjoints/RefusesTech.h"
#include "host/kernel/Cadstrs.h"
#include "host/view/CADView.h"

namespace dravik::microjoints {

namespace {

bool TakesJoints(const TZorInsert& insert) { return !insert.IsFlyScan() && !RefusesTech(insert); }

}  // namespace

void TNewAutoMicroConnectCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  if (const auto* params = param.As<TAutoMicroConnectParams>()) FParam = *params;
  // Made here and not in a constructor, so that a subclass's override is the one called.
  FCheckLeadProcedure = CreateCheckLeadProcedure();
}

void TNewAutoMicroConnectCmd::BeginCommand() {
  if (!FParam) return Cancel();
  Prepare();
  const auto isEmpty = [](const TBatch& batch) { return batch.Curves.empty() && batch.CommonCurves.empty(); };
  // Also true when there are no batches at all, so a subclass that prepares none cancels the
  // command too.
  if (std::ranges::all_of(FBatches, isEmpty)) return Cancel();
  Commit();
}

void TNewAutoMicroConnectCmd::Prepare() { PrepareCurves(View().SelectionOrAll(), &View().Portion()); }

void TNewAutoMicroConnectCmd::PrepareCurves(const TZorShapeList& shapes, const TZorDocPortion* portion) {
  TBatch& batch = FBatches.emplace_back();
  batch.Portion = portion;
  for (const TShapePtr& shape : shapes) {
    if (shape->IsDeleted()) continue;
    if (const auto curve = As<TZorCurve>(shape); curve && IsCandidate(*curve)) batch.Curves.push_back(curve);
    const auto insert = As<TZorInsert>(shape);
    // A part that refuses the technology is skipped along with its group. A fly-scan part passes
    // this test: CollectPart turns it down, but the further parts of its group are still
    // collected.
    if (!insert || RefusesTech(*insert)) continue;
    CollectPart(insert, batch);
    if (const TNodePtr group = CommonLineNodeOf(*insert)) {
      for (const TInsertPtr& member : OfClass<TZorInsert>(GetCommonPart(*group))) CollectPart(member, batch);
    }
  }
}

// Reads FParam without a test, so it must be set; BeginCommand makes sure of that before it calls
// Prepare.
bool TNewAutoMicroConnectCmd::IsCandidate(const TZorCurve& curve) const {
  return !curve.GetIsTechExcluded() && IsCuttingShape(curve) && (curve.GetIsClosed() || FParam->FIsApplyUnclosed);
}

void TNewAutoMicroConnectCmd::CollectPart(const TInsertPtr& part, TBatch& batch) const {
  // The insertion both tests and marks the part. A part can be reached through the selection and
  // again through its group, and a second pass would list its curves twice.
  if (!TakesJoints(*part) || !batch.KnownInserts.insert(part.get()).second) return;
  batch.Inserts.push_back(part);
  if (!CommonLineNodeOf(*part)) return CollectCurves(*part, batch.Curves);
  TCurveList curves;
  CollectCurves(*part, curves);
  for (const TCurvePtr& curve : curves) {
    batch.CommonCurves.push_back(curve);
    batch.CommonParts.emplace(curve.get(), part);
  }
}

/// An insert inside a part is no part itself: listed as one, it would seem to share every line with its holder.
void TNewAutoMicroConnectCmd::CollectCurves(const TZorInsert& insert, TCurveList& curves) const {
  for (const TShapePtr& shape : insert.GetShapes().Live()) {
    // A nested insert that takes no joints is skipped with everything inside it.
    if (const auto inner = As<TZorInsert>(shape); inner && TakesJoints(*inner)) CollectCurves(*inner, curves);
    if (const auto curve = As<TZorCurve>(shape); curve && IsCandidate(*curve)) curves.push_back(curve);
  }
}

void TNewAutoMicroConnectCmd::InternalCommit() {
  const TViewUpdate update(View());
  for (int i = 0; i < CountOf(FBatches); ++i) AddMicro(i);
}

void TNewAutoMicroConnectCmd::AddMicro(int batchIndex) {
  TBatch& batch = FBatches.at(batchIndex);
  TAutoMicroConnectEngine engine(batch.Curves, batch.CommonCurves, *FParam);
  engine.SetPortion(batch.Portion);
  // A neighbour in the group may lie outside the batch.
  engine.SetCommonLines(batch.Portion ? TCommonLines(batch.Portion->GetShapes().Live()) : TCommonLines(batch.Inserts));
  engine.Execute(FIsNest);
  engine.ExecuteCommonline(batch.CommonParts, batch.Inserts);
  // Taken after both passes, so that Undo and Redo cover the ordinary and the common-line curves.
  batch.Changes = engine.GetChangeList();
}

void TNewAutoMicroConnectCmd::AfterCommit() {
  TCADCommand::AfterCommit();
  // Held until the lead check has finished, so its changes fall within one update of the document.
  const TUpdateScope update(View().Document());
  StartCheckLead();
}

std::unique_ptr<leads::TCheckLeadProcedure> TNewAutoMicroConnectCmd::CreateCheckLeadProcedure() const {
  return std::make_unique<leads::TCheckLeadProcedureInDraw>();
}

void TNewAutoMicroConnectCmd::StartCheckLead() {
  auto param = leads::TCheckLeadProcedureParam::For(View(), leads::TCheckFrom::SetLeads);
  param.ApplyAll = FParam->FIsApplyAll;
  FCheckLeadProcedure->ExecuteAction(param);
}

void TNewAutoMicroConnectCmd::Undo() {
  const TViewUpdate update(View());
  // Undone in reverse: the lead check ran last and worked on the curves with their joints, so it
  // goes back first, followed by the batches from last to first. Redo takes the forward order.
  FCheckLeadProcedure->Undo();
  for (auto batch = FBatches.rbegin(); batch != FBatches.rend(); ++batch) batch->Changes.Undo();
}

void TNewAutoMicroConnectCmd::Redo() {
  const TViewUpdate update(View());
  for (const TBatch& batch : FBatches) batch.Changes.Redo();
  FCheckLeadProcedure->Redo();
}

std::string TNewAutoMicroConnectCmd::GetCommandDesc() const { return Cadstrs::SCmdAutoMicon; }

std::string TNewAutoMicroConnectCmd::GetCmdParamToStr() const {
  // Without parameters, the text comes from the base class.
  return FParam ? RecordToText(*FParam) : TCADCommand::GetCmdParamToStr();
}

}  // namespace dravik::microjoints
