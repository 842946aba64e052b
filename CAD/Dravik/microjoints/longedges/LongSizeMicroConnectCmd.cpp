/*
 * Collects curves and their parts into batches, runs the micro-joint engine on each batch and then
 * starts the lead check. BeginCommand prepares only when a parameter was given at creation, and
 * cancels when no batch holds a curve. InternalCommit lets all engines write to one set of change
 * records, which Undo and Redo replay together with the lead check. Create must run first, because
 * it makes the lead procedure that the later steps use.
 */
#include "CAD/Dravik/microjoints/longedges/LongSizeMicroConnectCmd.h"

#include "CAD/Dravik/microjoints/RefusesTech.h"
#include "host/kernel/Cadstrs.h"
#include "host/view/CADView.h"

namespace dravik::microjoints {
namespace {

struct TParamReport {
  std::string MicroInLongLineParam;
  bool IsNest = false;

  DRAVIK_FIELDS(MicroInLongLineParam, IsNest)
};

}  // namespace

void TLongSizeMicroConnectCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  FHasParam = !param.IsEmpty();
  if (FHasParam) FMicroInLongLineParam = *param.As<TMicroInLongLineParam>();
  FCheckLeadProcedure = CreateCheckLeadProcedure();
}

void TLongSizeMicroConnectCmd::BeginCommand() {
  if (FHasParam) Prepare();
  // With no batches at all, as when no parameter was given, this test is true as well, so the
  // command cancels.
  if (std::ranges::all_of(FBatches, [](const TBatch& batch) { return batch.Curves.empty(); })) return Cancel();
  Commit();
}

void TLongSizeMicroConnectCmd::Prepare() { PrepareCurves(View().SelectionOrAll()); }

void TLongSizeMicroConnectCmd::PrepareCurves(const TZorShapeList& shapes) {
  TBatch& batch = FBatches.emplace_back();
  for (const TShapePtr& shape : shapes) {
    const auto insert = As<TZorInsert>(shape);
    if (shape->IsDeleted() || (insert && RefusesTech(*insert))) continue;
    if (const TNodePtr group = insert ? CommonLineNodeOf(*insert) : nullptr) {
      // Members of a common-line group go this way even when only shared edges are wanted. Other
      // inserts have no shared edges and are then skipped, while loose curves are still collected.
      CollectGroupMember(insert, group, batch);
    } else if (!insert || !FMicroInLongLineParam.FOnlyCoedge) {
      Collect(shape, nullptr, false, batch);
    }
  }
}

bool TLongSizeMicroConnectCmd::TBatch::AddPart(const TInsertPtr& part) {
  // The set finds repeats quickly, while the vector keeps the order in which the parts were met.
  if (!KnownParts.insert(part).second) return false;
  Parts.push_back(part);
  return true;
}

bool TLongSizeMicroConnectCmd::IsCandidate(const TZorCurve& curve) const {
  using enum TMicroInLongLineParam::TApplyShape;
  const auto wanted = FMicroInLongLineParam.FApplyShape;
  // A filled contour counts as outer and any other as inner.
  return !curve.GetIsTechExcluded() && IsCuttingPort(curve.GetChannelPort()) &&
         (wanted == All || wanted == (curve.GetIsFill() ? Outer : Inner));
}

void TLongSizeMicroConnectCmd::CollectGroupMember(const TInsertPtr& part, const TNodePtr& group, TBatch& batch) {
  // A group is collected at its first member only, and FChangeNodes spans all batches. Later
  // members add just themselves as parts, so that they can be found as neighbours.
  if (FChangeNodes.insert(group).second) {
    for (const TShapePtr& shape : GetCommonPart(*group)) Collect(shape, group, false, batch);
  }
  batch.AddPart(part);
}

void TLongSizeMicroConnectCmd::Collect(const TShapePtr& shape, const TNodePtr& group, bool isNested,
                                       TBatch& batch) const {
  if (shape->IsDeleted()) return;
  // A curve that is already in the batch keeps its first group, since try_emplace does not
  // overwrite.
  if (const auto curve = As<TZorCurve>(shape); curve && IsCandidate(*curve)) batch.Curves.try_emplace(curve, group);
  const auto insert = As<TZorInsert>(shape);
  if (!insert || insert->IsFlyScan() || RefusesTech(*insert)) return;
  // A top-level insert that is already known ends the descent here, so its content is not walked
  // twice. A nested insert does not become a part, but its members are still collected.
  if (!isNested && !batch.AddPart(insert)) return;
  for (const TShapePtr& member : insert->GetShapes()) Collect(member, group, true, batch);
}

void TLongSizeMicroConnectCmd::InternalCommit() {
  const TViewUpdate update(View());
  // Each batch gets its own engine, so neighbours and shared edges are not mixed between batches.
  for (const TBatch& batch : FBatches)
    TLongSizeMicroConnectEngine(FMicroInLongLineParam, batch.Parts, FChangeDataList).Excute(batch.Curves);
  FChangeDataList.Finish();
}

void TLongSizeMicroConnectCmd::AfterCommit() {
  TCADCommand::AfterCommit();
  const TUpdateScope update(View().Document());
  StartCheckLead();
}

std::unique_ptr<leads::TCheckLeadProcedure> TLongSizeMicroConnectCmd::CreateCheckLeadProcedure() const {
  return std::make_unique<leads::TCheckLeadProcedureInDraw>();
}

void TLongSizeMicroConnectCmd::StartCheckLead() {
  auto check = leads::TCheckLeadProcedureParam::For(View(), leads::TCheckFrom::SetLeads);
  check.ApplyAll = FMicroInLongLineParam.IsApplyAll;
  FCheckLeadProcedure->ExecuteAction(check);
}

void TLongSizeMicroConnectCmd::Undo() {
  const TViewUpdate update(View());
  // The lead check ran after the joints were placed, so it is undone first; Redo goes the opposite
  // way.
  FCheckLeadProcedure->Undo();
  FChangeDataList.Undo();
}

void TLongSizeMicroConnectCmd::Redo() {
  const TViewUpdate update(View());
  FChangeDataList.Redo();
  FCheckLeadProcedure->Redo();
}

std::string TLongSizeMicroConnectCmd::GetCommandDesc() const { return Cadstrs::SCmdAutoMicon; }

std::string TLongSizeMicroConnectCmd::GetCmdParamToStr() const {
  return RecordToText(TParamReport{RecordToText(FMicroInLongLineParam), FIsNest});
}

}  // namespace dravik::microjoints
