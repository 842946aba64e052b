#pragma once

#include "CAD/Dravik/leads/CheckLeadProcedure.h"
#include "host/view/CADCommand.h"

namespace dravik::leads {

/// Runs a lead check as a command of its own. It takes a TCheckLeadCmdParam or nothing, and no input.
class TCheckLeadCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override { Commit(); }
  void Undo() override { FCheckLeadProcedure->Undo(); }
  void Redo() override { FCheckLeadProcedure->Redo(); }
  /// Empty when it was started without a record.
  std::string GetCmdParamToStr() const override;

 protected:
  void InternalCommit() override;
  virtual std::unique_ptr<TCheckLeadProcedure> CreateCheckLeadProcedure() const = 0;
  /// For a start without a record.
  virtual void InitProcedureDefaultParam(TCheckLeadProcedureParam& param) const = 0;

 private:
  std::unique_ptr<TCheckLeadProcedure> FCheckLeadProcedure;
  TCheckLeadProcedureParam FCheckLeadProcedureParam;
  bool FHasRecord = false;
};

/// "CheckLead": checks, and with the user's consent repairs, every lead of the view's drawing.
class TCheckLeadCmdInDraw : public TCheckLeadCmd {
 public:
  std::string GetCommandDesc() const override;

 protected:
  std::unique_ptr<TCheckLeadProcedure> CreateCheckLeadProcedure() const override;
  void InitProcedureDefaultParam(TCheckLeadProcedureParam& param) const override;
};

}  // namespace dravik::leads
