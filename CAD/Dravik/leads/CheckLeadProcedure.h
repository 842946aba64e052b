#pragma once

#include "CAD/Dravik/leads/CheckLeadProcedureParam.h"
#include "host/view/ChangeRecords.h"

namespace dravik {
struct TLeadEditFlags;
}

namespace dravik::leads {

struct TLeadCheckPart;

/// Checks every lead, repairs the illegal ones as far as the user allows, marks the rest and tells the outcome.
///
/// A command keeps one as a member and runs it after its own change:
///
///   FCheckLeadProcedure.ExecuteAction(TCheckLeadProcedureParam::For(View(), TCheckFrom::SetLeads));
///
/// It undoes the check first and redoes it last.
class TCheckLeadProcedure {
 public:
  virtual ~TCheckLeadProcedure() = default;

  /// False when there was no part to check. It brackets its own changes.
  virtual bool ExecuteAction(const TCheckLeadProcedureParam& param);
  /// Both do nothing when ExecuteAction has not run.
  void Undo();
  void Redo();

 protected:
  const TCheckLeadProcedureParam& Param() const { return FParam; }
  TCADView& View() const { return *FParam.CADView; }

  /// The groups of contours that are checked together, and the sheet around each.
  virtual std::vector<TLeadCheckPart> CollectPartShapes() = 0;
  virtual TVHPolygon CollectPlateShape(const TLeadCheckPart& part) = 0;
  virtual TVPolyline2DList GetCutOffLines(const TLeadCheckPart& part) = 0;

  virtual void DoCheckLead(const std::vector<TLeadCheckPart>& parts);
  virtual void CheckSuccessEvent();
  virtual void ModifySuccessEvent();
  virtual void ModifyFailEvent();
  /// Asks the user what a repair may change; nothing when there is to be none.
  virtual std::optional<TLeadEditFlags> GetModifyParam();

 private:
  void ShowOutcome(const std::string& text, bool modal);

  TCheckLeadProcedureParam FParam;
  TChangeRecords<> FChanges;
};

/// The check of the view's whole drawing, taken as one part, without a plate or cut-off lines.
class TCheckLeadProcedureInDraw : public TCheckLeadProcedure {
 protected:
  std::vector<TLeadCheckPart> CollectPartShapes() override;
  TVHPolygon CollectPlateShape(const TLeadCheckPart& /*part*/) override { return {}; }
  TVPolyline2DList GetCutOffLines(const TLeadCheckPart& /*part*/) override { return {}; }
};

}  // namespace dravik::leads
