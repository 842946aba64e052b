/*
 * Wraps a lead check as a command. Create builds the procedure and fills its parameters from the
 * record or, without one, from the subclass's defaults; the commit then runs the procedure, and
 * the text form gives the record back. Create must come first, since committing, undoing and
 * redoing use the procedure that it makes.
 */
#include "CAD/Dravik/leads/CheckLeadCmd.h"

#include "CAD/Dravik/leads/CheckLeadCmdParam.h"
#include "host/kernel/Cadstrs.h"
#include "host/view/CADView.h"

namespace dravik::leads {

void TCheckLeadCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  // Made here and not in a constructor, where the call would not reach the subclass's override.
  FCheckLeadProcedure = CreateCheckLeadProcedure();
  FCheckLeadProcedureParam.CADView = &view;
  const auto* record = param.As<TCheckLeadCmdParam>();
  FHasRecord = record != nullptr;
  if (record) {
    FCheckLeadProcedureParam.ApplyAll = record->ApplyAll;
    FCheckLeadProcedureParam.EnvironmentType = record->EnvironmentType;
    FCheckLeadProcedureParam.FromType = record->FromType;
    FCheckLeadProcedureParam.PartGroupPointer = record->Pointer;
  } else {
    InitProcedureDefaultParam(FCheckLeadProcedureParam);
  }
}

std::string TCheckLeadCmd::GetCmdParamToStr() const {
  if (!FHasRecord) return {};
  const TCheckLeadProcedureParam& param = FCheckLeadProcedureParam;
  return RecordToText(
      TCheckLeadCmdParam{param.ApplyAll, param.EnvironmentType, param.FromType, param.PartGroupPointer});
}

void TCheckLeadCmd::InternalCommit() {
  const TUpdateScope update(View());
  // Leads that stay illegal do not cancel the command, as ExecuteAction still returns true then.
  if (!FCheckLeadProcedure->ExecuteAction(FCheckLeadProcedureParam)) Cancel();
}

std::string TCheckLeadCmdInDraw::GetCommandDesc() const { return Cadstrs::SCmdCheckLead; }

std::unique_ptr<TCheckLeadProcedure> TCheckLeadCmdInDraw::CreateCheckLeadProcedure() const {
  return std::make_unique<TCheckLeadProcedureInDraw>();
}

void TCheckLeadCmdInDraw::InitProcedureDefaultParam(TCheckLeadProcedureParam& param) const {
  param.ApplyAll = false;
  param.EnvironmentType = TCheckEnvironment::Drawing;
  param.FromType = TCheckFrom::CheckLead;
}

}  // namespace dravik::leads
