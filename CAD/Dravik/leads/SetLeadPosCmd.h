#pragma once

#include "CAD/Dravik/leads/CheckLeadProcedure.h"
#include "host/view/BatchPathEditCmd.h"
#include "host/view/ContourChooser.h"

namespace dravik::leads {

/// "setStartPos": a click on a contour makes that point its cut start; after a click in free space it draws the
/// lead-in from there. The other placements of the part follow, and so does the path of a common-line group. Each
/// change is checked and starts the command anew, until the right button ends it.
class TCADSetLeadPosCmd : public TCADBatchPathEditCmd {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void MouseMove(TShiftState shift, TPoint2D point) override;
  void Paint(TCADCanvas& canvas) override;
  void ViewportChanged() override;
  void Undo() override;
  void Redo() override;
  std::string GetCommandDesc() const override;

 protected:
  void InternalCommit() override;
  void AfterCommit() override;
  virtual std::unique_ptr<TCheckLeadProcedure> CreateCheckLeadProcedure() const;

 private:
  TContourCandidates CalcCandidates(TPoint2D point) const;
  /// Makes the user's choice the hit; false when there is none.
  bool ChooseContour(IContourChooser& chooser, const TContourCandidates& candidates, TPoint2D point);
  void SetCurveStartPos(TPoint2D point);
  /// False, with nothing changed, when the curve cannot start there.
  bool EditPickedCurve(const TCurvePtr& curve, TPoint2D point);
  void EditBatchCurve(const TBatchShapeRec& record);
  /// Carries the start and the drawn lead of a part's curve over to the curve of the group's path that cuts it. False
  /// when the path has none that can take them.
  bool DealWithCommonPart(const TVyNode& group, const TZorCurve& curve);
  /// The rubber band as it lies on each other placement.
  std::vector<TLine2D> CalcBatchLeadLines() const;

  /// The last click that changed nothing.
  std::optional<TPoint2D> FClickPos;
  /// The pick draws a lead line and does not just move the start.
  bool FBSetLine = false;
  TCurvePtr FCurve;
  TChangeRecords<> FChanges;
  std::unique_ptr<TCheckLeadProcedure> FCheckLeadProcedure;
};

}  // namespace dravik::leads
