#pragma once

#include "CAD/Dravik/leads/CheckLeadProcedure.h"
#include "CAD/Dravik/leads/SetLeadCmdParam.h"

namespace dravik::leads {

/// Gives the qualifying curves the configured leads, or takes theirs away, and places their cut starts. It takes a
/// TSetLeadCmdParam or nothing, and no input. A derived class says where the curves come from and how they are checked.
class TSetLeadParamsCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void Undo() override;
  void Redo() override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override;

 protected:
  void InternalCommit() override;
  virtual std::unique_ptr<TCheckLeadProcedure> CreateCheckLeadProcedure() const = 0;
  /// Calls PrepareOnePlateCurveList for each collection of shapes.
  virtual void PrepareCurveList() = 0;
  /// Collects the qualifying curves among the shapes, in their inserts and in the paths of their common-line groups.
  /// The curves of one call are placed together.
  virtual void PrepareOnePlateCurveList(const TZorShapeList& shapes);
  /// False for a circle that starts on a cut which two common-line parts of FCheckDocPortion share.
  virtual bool CheckCoedgeCircles(const TZorCurve& curve) const;

  TSetLeadCmdParam FParam;
  std::unique_ptr<TCheckLeadProcedure> FCheckLeadProcedure;
  /// Curves that are not cut as a part of the job qualify too.
  bool FApplyInvalidCurves = false;
  const TZorDocPortion* FCheckDocPortion = nullptr;

 private:
  bool CheckValid(const TZorCurve& curve) const;
  bool CheckApplyType(const TZorCurve& curve) const;
  /// A cut that starts on an earlier one needs no lead, but may lose the one that it has.
  bool CheckPierce(const TZorShape& shape) const { return FParam.ClearLead || !shape.GetFastPierce(); }
  void ApplyLeads(TZorCurve& curve) const;
  void PlaceStarts(const TCurveList& curves) const;

  TZorLeadParam NewLeadIn;
  TZorLeadParam NewLeadOut;
  std::vector<TCurveList> FChangeLists;
  TChangeRecords<> FChanges;
};

/// "setLeadParams": on the selection, or on the whole drawing when nothing is selected, followed by the lead check.
class TSetLeadParamsCmdInDraw : public TSetLeadParamsCmd {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;

 protected:
  void AfterCommit() override;
  std::unique_ptr<TCheckLeadProcedure> CreateCheckLeadProcedure() const override;
  void PrepareCurveList() override;
};

/// "ClearLeadParams": removes leads, those after joints included, and their marks. The cut starts stay.
class TCADClearLeadParamsCmd : public TSetLeadParamsCmdInDraw {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;

 protected:
  /// There is nothing left to check.
  void AfterCommit() override { TCADCommand::AfterCommit(); }  // NOLINT(bugprone-parent-virtual-call)
};

}  // namespace dravik::leads
