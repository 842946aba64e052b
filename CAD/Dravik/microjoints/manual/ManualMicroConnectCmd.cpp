/*
 * Follows the pointer over contours, previews what a click would add or delete, and commits the
 * click as one step. Each update in CheckMousePos finds the hit, may ask the user which part is
 * meant, looks for a joint under the pointer and has TCalcManualMicroConnect compute the preview
 * that Paint draws. FToDel carries the answer of one update into the next, where it sets the
 * cursor and thereby the reach of the joint search. AfterCommit starts a command of the same mode
 * again, so the user can go on clicking. The two derived commands only change the settings made in
 * Create.
 */
#include "CAD/Dravik/microjoints/manual/ManualMicroConnectCmd.h"

#include <algorithm>

#include "CAD/Dravik/DravikStrs.h"
#include "CAD/Dravik/leads/uCalcShapeNearCurve.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Finally.h"
#include "host/runtime/Text.h"

namespace dravik::microjoints {
namespace {

constexpr double kEntryReachPixels = 5;
constexpr int kPreviewWidth = 3;
// The four arms of the cursor, in pixels from its centre.
constexpr double kCursorGap = 4;
constexpr double kCursorArm = 10;
constexpr TColor kCursorTint = 0x5588AA;

// Candidates without an insert are ignored, and several placements of one block count as one.
// Blocks A, A, B give true; A, a loose curve, A give false. If there is no insert at all, the
// search range is empty and the lambda never reads `first`.
bool AreOfSeveralBlocks(const TContourCandidates& candidates) {
  const auto first =
      std::ranges::find_if(candidates, [](const auto& candidate) { return candidate.Insert != nullptr; });
  return std::any_of(first, candidates.end(), [&](const TContourCandidate& other) {
    return other.Insert && other.Insert->GetBlock() != first->Insert->GetBlock();
  });
}

}  // namespace

void TCADNewMicroConnectCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADBatchPathEditCmd::Create(view, param);
  if (const auto* given = param.As<TMicroParam>()) FGivenParam = *given;
  // The working copy has both contour filters off, while FGivenParam keeps them for
  // GetCmdParamToStr.
  FMicroParam = FGivenParam;
  FMicroParam.FApplyOutershape = FMicroParam.FApplyClosedShape = false;
  FCalcManualMicroConnect.emplace(view);
  FCheckLeadProcedure = CreateCheckLeadProcedure();
}

std::unique_ptr<leads::TCheckLeadProcedure> TCADNewMicroConnectCmd::CreateCheckLeadProcedure() const {
  return std::make_unique<leads::TCheckLeadProcedureInDraw>();
}

std::string TCADNewMicroConnectCmd::GetCommandDesc() const { return Cadstrs::SCmdMicroConnect; }

bool TCADNewMicroConnectCmd::UserCommand(const std::string& text) {
  // Lets pointer moves through again, even if the text arrives while an update is still running.
  FRenewMove = true;
  if (TryStrToInt(text)) return TCADBatchPathEditCmd::UserCommand(text);
  const auto typed = TMicroParam::FromUserCommand(text);
  // Text that cannot be read leaves the parameters as they were, and the caller gets false.
  if (typed) FMicroParam = *typed;
  return typed.has_value();
}

void TCADNewMicroConnectCmd::MouseMove(TShiftState shift, TPoint2D point) {
  if (FRenewMove) CheckMousePos(shift, point);
}

void TCADNewMicroConnectCmd::MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) {
  // Runs even if moves are blocked, so that the hit and FToDel belong to this very click and not
  // to the last move.
  CheckMousePos(shift, point);
  if (button == TMouseButton::Right) return Cancel();
  if (button != TMouseButton::Left) return;
  if (CADConfig().GetBool("CancleMicroCon", false)) return Cancel();
  PrepareCurve(point);
}

void TCADNewMicroConnectCmd::CheckMousePos(TShiftState shift, TPoint2D point) {
  FRenewMove = false;
  // Restores the flag however the function is left, also by an exception; otherwise MouseMove
  // would stay dead.
  const Finally renew([this] { FRenewMove = true; });
  // The last answer decides the cursor, and with it the reach: a joint is held more easily than it is caught.
  FToDel = FToDel || shift.Shift;
  FCursor = FToDel ? TCursorKind::Erase : FBaseCursor;
  View().Canvas().Clear();
  HitShape(point);
  // The chooser can only come up while the left button is down, never on a plain hover.
  const bool isChosen = shift.Left && ChooseContour(point);

  TCalcManualMicroConnect& calc = *FCalcManualMicroConnect;
  calc.UpdateShapes(FBatchShapes, FHitInsert);
  // After a choice, the path curve that cuts the chosen part goes first; GetShapeCurve is the
  // fallback when there is none.
  TCurvePtr curve = isChosen ? calc.GetNearCommonShape(point, FHitInsert) : nullptr;
  if (!curve) curve = calc.GetShapeCurve(FHitShape, point);

  // Stop points are not looked up here, so in that mode hovering over an entry never turns the
  // click into a deletion.
  const auto joint = curve && !PlacesStopPoints() ? HoveredJoint(point, *curve, isChosen) : std::nullopt;
  FToDel = FIsDelSingleMode || joint || shift.Shift;
  // A hit joint is passed on by its start, not by the pointer position, so the deletion refers to
  // the joint itself.
  if (curve) calc.CalculateMicroConnects(joint.value_or(point), curve, FMiconKind, FMicroParam.FMiconSize, FToDel);
}

TContourCandidates TCADNewMicroConnectCmd::CalcCandidates(TPoint2D point) const {
  TContourCandidates candidates;
  for (const TShapePtr& shape : View().ZorShapesAt(View().GetViewport().WcsToScreen(point))) {
    if (!IsInRange(*shape)) continue;
    // A loose curve is a candidate without an insert; the curves of a part carry theirs.
    if (const auto curve = As<TZorCurve>(shape)) candidates.push_back({curve});
    const auto insert = As<TZorInsert>(shape);
    if (!insert || insert->GetIsRemnantOrCutup()) continue;
    for (const auto& nearby : leads::TCaclShapeNearCurveTool::GetNearestCurve(insert, point, View().GetPickTol()))
      candidates.push_back({nearby.Curve, insert});
  }
  return candidates;
}

bool TCADNewMicroConnectCmd::ChooseContour(TPoint2D point) {
  const TCurvePtr hit = HitCurve();
  // Searches from the nearest point on the hit curve, so that neighbours are measured from the
  // contour and not from a pointer slightly beside it.
  const TContourCandidates candidates = CalcCandidates(hit ? hit->GetClosedPointTo(point).Point : point);
  auto* chooser = AppSys().Supports<IContourChooser>();
  if (!chooser || !AreOfSeveralBlocks(candidates)) return false;

  // If the user picks nothing, the hit stays empty and the answer is still true, so the click does
  // not fall back on the earlier hit.
  ClearHit();
  const std::string prompt = FToDel ? DravikStrs::SSelectPartToDel : std::string();
  if (const auto choice = chooser->Choose(View(), View().GetViewport().WcsToScreen(point), candidates, prompt))
    SetHit(choice->Curve, choice->Insert);
  return true;
}

std::optional<TPoint2D> TCADNewMicroConnectCmd::HoveredJoint(TPoint2D point, const TZorCurve& curve, bool isChosen) {
  const auto jointAt = [&](TPoint2D at, const TZorCurve& on) {
    // By the rules of TCalcMicroOnCurve, with a reach of 0.5 a joint from 10 to 11 is caught by a
    // pointer between 9.5 and 11. Once the cursor is the eraser, it is held from 9 to 11.5.
    return FCalcManualMicroConnect->GetPtIsOnMicroConnectPos(at, on, FMiconKind, GetLMouseTol(),
                                                             FCursor == TCursorKind::Erase);
  };
  const auto startParam = jointAt(point, curve);
  if (!startParam) return std::nullopt;
  const TPoint2D start = curve.PointAtParam(*startParam);
  // `curve` may be a group path that also cuts other parts, so the joint found on it must lie on
  // the chosen part's own curve too.
  if (const TCurvePtr own = HitCurve(); isChosen && own && !jointAt(start, *own)) return std::nullopt;
  return start;
}

double TCADNewMicroConnectCmd::GetLMouseTol() const {
  const TCurvePtr curve = HitCurve();
  // The pixels are turned into drawing length, so the reach shrinks as the user zooms in. The
  // offset is added because the gap is shown on the tool path, beside the contour: at 10 pixels
  // per mm and an offset of 0.2 the reach is 0.7.
  return kEntryReachPixels / View().GetViewport().Scale + (curve ? CompensationOffset(*curve) : 0);
}

void TCADNewMicroConnectCmd::AfterCommit() {
  TCADBatchPathEditCmd::AfterCommit();
  TCADCommandManager& manager = View().CommandManager();
  if (FIsDelSingleMode) {
    manager.BeginCommand(TClearSingleMircoCmd::kName, GetCmdParam());
  } else if (PlacesStopPoints()) {
    manager.BeginCommand(TCADBreakPointCmd::kName, GetCmdParam());
  } else {
    BeginNextMiconCmd(FMicroParam);
  }
  // The selection can only be copied once the next command exists, and this object must still be
  // alive then.
  if (const auto next = As<TCADBatchPathEditCmd>(manager.Current())) next->CopySelectParts(*this);

  // Leads are checked only after joints were placed with lead-ins, not after clearing or stop
  // points.
  if (FIsDelSingleMode || PlacesStopPoints() || !FMicroParam.FAddLeadIn) return;
  auto check = leads::TCheckLeadProcedureParam::For(View(), leads::TCheckFrom::Edit);
  check.ApplyAll = FScope == TBatchScope::AllPortions;
  FCheckLeadProcedure->ExecuteAction(check);
}

void TCADNewMicroConnectCmd::BeginNextMiconCmd(const TMicroParam& param) {
  View().CommandManager().BeginCommand(kName, TCmdParam::Of(param));
}

void TCADNewMicroConnectCmd::Undo() {
  // Reverse order of the commit: the lead check came last. It is called even if no check ran, and
  // must then change nothing.
  FCheckLeadProcedure->Undo();
  FChanges.Undo();
}

void TCADNewMicroConnectCmd::Redo() {
  FChanges.Redo();
  FCheckLeadProcedure->Redo();
}

void TCADNewMicroConnectCmd::Paint(TCADCanvas& canvas) {
  canvas.Clear();
  // Taking the preview empties it, so a second paint without a pointer update in between clears
  // the canvas and draws nothing.
  const TMicroPreview preview = FCalcManualMicroConnect->TakePreview();
  if (FToDel) return canvas.DrawGeometry(preview.FShowDelGeometry, {clBlue, kPreviewWidth});
  for (const TLine2D& chord : preview.FlegalAddShapes)
    canvas.DrawLine(chord.StartPt, chord.EndPt, {clYellow, kPreviewWidth});
  for (const TLine2D& chord : preview.FIllegalAddShapes)
    canvas.DrawLine(chord.StartPt, chord.EndPt, {clRed, kPreviewWidth});
}

void TCADNewMicroConnectCmd::DrawCursor(TPoint2D screenPoint) {
  // Only the pick cursor is drawn by hand. Its arms run from 4 to 10 pixels off the centre, which
  // leaves the picked spot visible.
  if (FCursor != TCursorKind::Pick) return View().DrawCursor(screenPoint, FCursor);
  const TPen pen{TCADCanvas::kBackColor | kCursorTint};
  for (const TPoint2D arm : {TPoint2D{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
    View().CursorCanvas().DrawScreenLine(screenPoint + arm * kCursorGap, screenPoint + arm * kCursorArm, pen);
}

void TCADBreakPointCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADNewMicroConnectCmd::Create(view, param);
  // Must follow the base call, which overwrites FMicroParam with the given parameters.
  FMicroParam.FMiconSize = 0;
  FMiconKind = TMiconKind::StopPoint;
  FCursor = FBaseCursor = TCursorKind::StopPoint;
}

std::string TCADBreakPointCmd::GetCommandDesc() const { return Cadstrs::SCmdCoolPoint; }

void TClearSingleMircoCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADNewMicroConnectCmd::Create(view, param);
  FIsDelSingleMode = true;
  // FToDel is still false at the first update, so the base cursor has to be the eraser as well;
  // that gives the first search the wider reach too.
  FCursor = FBaseCursor = TCursorKind::Erase;
}

std::string TClearSingleMircoCmd::GetCommandDesc() const { return Cadstrs::SCmdClearMicon; }

}  // namespace dravik::microjoints
