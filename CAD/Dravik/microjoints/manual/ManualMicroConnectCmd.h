#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "CAD/Dravik/leads/CheckLeadProcedure.h"
#include "CAD/Dravik/microjoints/CommonLines.h"
#include "CAD/Dravik/microjoints/MicroParam.h"
#include "CAD/Dravik/microjoints/manual/CalcManualMicroConnect.h"
#include "host/view/CADView.h"
#include "host/view/ChangeRecords.h"
#include "host/view/ContourChooser.h"

namespace dravik::microjoints {

/// "MicroConnect": a click on a contour starts a micro-joint there; on a joint, or with Shift, it deletes. The other
/// placements of the part follow, and so do the path of a common-line group and, on request, similar loose curves.
/// Each click is one step of the history and starts the command anew, until the right button ends it.
class TCADNewMicroConnectCmd : public TCADBatchPathEditCmd {
 public:
  static constexpr const char* kName = "MicroConnect";

  void Create(TCADView& view, const TCmdParam& param) override;
  void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void MouseMove(TShiftState shift, TPoint2D point) override;
  /// An integer sets the scope; a JSON object (TMicroParam::FromUserCommand) replaces the parameters.
  bool UserCommand(const std::string& text) override;
  void Paint(TCADCanvas& canvas) override;
  void DrawCursor(TPoint2D screenPoint) override;
  void Undo() override;
  void Redo() override;
  std::string GetCommandDesc() const override;
  /// The parameters as they are now, and as they were given.
  TCmdParam GetCmdParam() const override { return TCmdParam::Of(FMicroParam); }
  std::string GetCmdParamToStr() const override { return RecordToText(FGivenParam); }

 protected:
  void InternalCommit() override;
  void AfterCommit() override;
  virtual std::unique_ptr<leads::TCheckLeadProcedure> CreateCheckLeadProcedure() const;
  virtual void BeginNextMiconCmd(const TMicroParam& param);
  /// Asked when a deleting pick removed nothing from the picked curve; answers whether it commits all the same.
  virtual bool DeletCommonMiroCon(TPoint2D /*point*/, const TInsertPtr& /*insert*/, double /*tol*/) { return true; }

  TMicroParam FMicroParam;
  /// The kind of entry that is placed and deleted.
  TMiconKind FMiconKind = TMiconKind::Joint;
  bool FIsDelSingleMode = false;
  /// The cursor while the pick would add, and the present one.
  TCursorKind FBaseCursor = TCursorKind::Pick;
  TCursorKind FCursor = TCursorKind::Pick;

 private:
  bool PlacesStopPoints() const { return FMiconKind == TMiconKind::StopPoint; }

  // Following the pointer
  void CheckMousePos(TShiftState shift, TPoint2D point);
  TContourCandidates CalcCandidates(TPoint2D point) const;
  /// Where different parts meet at the hit, the user says which is meant. False when nobody was asked.
  bool ChooseContour(TPoint2D point);
  /// Where the joint under the pointer starts. If the user has just chosen a part, it must be one of that part's.
  std::optional<TPoint2D> HoveredJoint(TPoint2D point, const TZorCurve& curve, bool isChosen);
  /// How near (mm) the pointer must come to an entry.
  double GetLMouseTol() const;

  // Editing. Each that answers tells whether there is something to commit.
  void PrepareCurve(TPoint2D point);
  bool EditPickedCurve(const TCurvePtr& curve, TPoint2D point);
  bool DeleteFromPickedCurve(const TCurvePtr& curve, TPoint2D point, const TCurvePtr& common);
  bool DealWithCommonPart(TPoint2D point, const TCurvePtr& common);
  bool DeleteFromPath(const TCurvePtr& common, std::optional<double> startParam);
  void EditBatchCurve(const TBatchShapeRec& placement, TPoint2D pickedPoint);
  void SetSimilarMicroCon();

  bool AddEntry(const TCurvePtr& curve, double param, const TZorLeadParam& leadIn);
  /// An entry at the cut start rules out a fast pierce, and a joint may become the new start.
  bool AddEntryAndAdaptStart(const TCurvePtr& curve, double param, const TZorLeadParam& leadIn, bool mayMoveStart,
                             const TCommonLines& commonLines = {});
  bool DeleteEntry(const TCurvePtr& curve, std::optional<double> startParam);
  /// The entry that a deleting pick at `point` reaches.
  std::optional<double> EntryNear(TPoint2D point, const TZorCurve& curve) const;
  /// A stop at the cut start is the pause of the lead-in, not an entry.
  bool IsLeadInStop(const TZorCurve& curve, double param) const;
  bool SetLeadInStop(const TCurvePtr& curve);
  /// For a new entry at `point` of `curve`, which is cut by `common` if that is not null.
  TZorLeadParam GetLeadIn(const TZorCurve& curve, TPoint2D point, const TCurvePtr& common);
  const TCommonLines& CommonLinesAround(const TZorCurve& common);
  /// Those round the path curve near a click; none without one.
  const TCommonLines& CommonLinesNear(const TCurvePtr& common);

  TMicroParam FGivenParam;
  std::optional<TCalcManualMicroConnect> FCalcManualMicroConnect;
  /// Off while a pointer update runs, which the modal chooser could otherwise enter again.
  bool FRenewMove = true;
  bool FToDel = false;
  /// The picked curve, once the click is sure to commit, and where on it the entry starts.
  TCurvePtr FCurve;
  double FParam = 0;
  std::unordered_map<const TZorDocPortion*, TCommonLines> FCommonLines;
  TChangeRecords<> FChanges;
  std::unique_ptr<leads::TCheckLeadProcedure> FCheckLeadProcedure;
};

/// "CurveBreak": the same for stop points. It deletes only with Shift.
class TCADBreakPointCmd : public TCADNewMicroConnectCmd {
 public:
  static constexpr const char* kName = "CurveBreak";

  void Create(TCADView& view, const TCmdParam& param) override;
  std::string GetCommandDesc() const override;
};

/// "MicroConnectClear": every click deletes a micro-joint.
class TClearSingleMircoCmd : public TCADNewMicroConnectCmd {
 public:
  static constexpr const char* kName = "MicroConnectClear";

  void Create(TCADView& view, const TCmdParam& param) override;
  std::string GetCommandDesc() const override;
};

}  // namespace dravik::microjoints
