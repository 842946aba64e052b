// What a click of the manual commands changes. ManualMicroConnectCmd.cpp has the dialogue with the user.

#include <algorithm>

#include "CAD/Dravik/common/CuttingShape.h"
#include "CAD/Dravik/countersink/ZorCountersink.h"
#include "CAD/Dravik/microjoints/OtherPasses.h"
#include "CAD/Dravik/microjoints/StartAtJoint.h"
#include "CAD/Dravik/microjoints/manual/ManualMicroConnectCmd.h"
#include "CAD/Dravik/similar/SimilarShapes.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorDocPortion.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::microjoints {
namespace {

/// A deleting click reaches further than the hovering pointer.
constexpr double kDeleteReachFactor = 1.5;

bool IsCutStart(const TZorCurve& curve, double param) { return fEqual(param, curve.PathStartParam()); }

// It outlives each call, so CommonLinesNear can return a reference to it when there is no common
// path.
const TCommonLines kNoCommonLines;

}  // namespace

// The click edits the picked curve at once. Only then is FCurve set, and InternalCommit cancels
// without it. A click that hits no shape, a text or a countersink, or that changes nothing,
// returns without a commit.
void TCADNewMicroConnectCmd::PrepareCurve(TPoint2D point) {
  if (!FHitShape) return;
  TCurvePtr curve = HitCurve();
  if (!curve) {
    const bool isCountersink = Is<countersink::TZorCountersink>(FHitShape);
    return View().ShowMessage(isCountersink ? Cadstrs::SCmdNotSupportCntSink : Cadstrs::SCmdNotSupportText);
  }
  if (!IsCuttingShape(*curve) || !EditPickedCurve(curve, point)) return;
  FCurve = std::move(curve);
  Commit();
}

// The answer tells PrepareCurve whether to commit, so it can be true with this curve unchanged.
// FParam outlasts the call: InternalCommit uses it to find the same place on the placements.
bool TCADNewMicroConnectCmd::EditPickedCurve(const TCurvePtr& curve, TPoint2D point) {
  const TCurvePtr common = FCalcManualMicroConnect->GetNearCommonShape(point, FHitInsert);
  FParam = curve->ParamAtPoint(point);

  bool isChanged = false;
  if (IsLeadInStop(*curve, FParam)) {
    isChanged = SetLeadInStop(curve);
  } else if (FToDel) {
    isChanged = DeleteFromPickedCurve(curve, point, common) || DeletCommonMiroCon(point, FHitInsert, GetLMouseTol());
  } else if (FCalcManualMicroConnect->CurShapeIsExistMicro()) {
    // There is no room here, but other placements may have some.
    return true;
  } else {
    isChanged = AddEntryAndAdaptStart(curve, FParam, GetLeadIn(*curve, point, common), true, CommonLinesNear(common));
  }
  // The call stands on the left on purpose: after `isChanged ||` it would be skipped whenever the
  // picked curve had changed.
  return DealWithCommonPart(point, common) || isChanged;
}

bool TCADNewMicroConnectCmd::DeleteFromPickedCurve(const TCurvePtr& curve, TPoint2D point, const TCurvePtr& common) {
  // The user aims at the path's entry; the part's own is the one beside that.
  const auto onPath = common ? EntryNear(point, *common) : std::nullopt;
  // FParam moves to the entry found, so that InternalCommit searches the placements around that
  // entry and not around the click. With no entry in reach it stays as it was.
  FParam = EntryNear(onPath ? common->PointAtParam(*onPath) : point, *curve).value_or(FParam);
  return DeleteEntry(curve, FParam);
}

bool TCADNewMicroConnectCmd::DealWithCommonPart(TPoint2D point, const TCurvePtr& common) {
  if (!common) return false;
  const TNearestPoint at = common->GetClosedPointTo(point);
  if (IsLeadInStop(*common, at.Param)) return SetLeadInStop(common);
  if (FToDel) return DeleteFromPath(common, EntryNear(point, *common));

  // Two placements can bring the same click to one place of their shared edge.
  if (FChanges.Contains(*common) &&
      TCalcMicroOnCurve(FMiconKind).GetPtIsOnMicroConnectParam(at.Point, *common, FMicroParam.FMiconSize, false))
    return false;
  const TCommonLines& commonLines = CommonLinesAround(*common);
  const bool isShared = commonLines.Contains(at.Point);
  if (!AddEntryAndAdaptStart(common, at.Param, FMicroParam.GetLeadIn(*common, isShared), !isShared, commonLines))
    return false;
  // Taking back() relies on the new joint still being the last of the list after
  // AddEntryAndAdaptStart.
  SpareOnOtherPasses(*common, common->GetMiconList().back(), FChanges);
  return true;
}

bool TCADNewMicroConnectCmd::DeleteFromPath(const TCurvePtr& common, std::optional<double> startParam) {
  // Copied before the deletion, since DropFromOtherPasses needs the joint that is gone from the
  // path by then. Stop points leave the copy, so that one with an equal StartParam is not found in
  // its place.
  TZorMiconList joints = common->GetMiconList();
  ClearMicons(joints, TMiconKind::StopPoint);
  if (!DeleteEntry(common, startParam)) return false;
  if (!PlacesStopPoints())
    DropFromOtherPasses(*common, *std::ranges::find(joints, *startParam, &TZorMicroConnect::StartParam), FChanges);
  return true;
}

// The picked curve is already edited when this runs. What remains is the similar shapes, when the
// setting asks for them, and the placements in FBatchShapes.
void TCADNewMicroConnectCmd::InternalCommit() {
  if (!FCurve) return Cancel();
  const TViewUpdate update(View());
  if (!FHitInsert && !FToDel && CADConfig().GetBool("MicroConApplyToSimilar", false)) SetSimilarMicroCon();
  for (const TBatchShapeRec& placement : FBatchShapes) EditBatchCurve(placement, FCurve->PointAtParam(FParam));
  FChanges.Finish();

  // The history keeps this command; it need not keep the indexes, and the preview is out of date.
  FCommonLines.clear();
  FCalcManualMicroConnect.emplace(View());
}

void TCADNewMicroConnectCmd::EditBatchCurve(const TBatchShapeRec& placement, TPoint2D pickedPoint) {
  TCalcManualMicroConnect& calc = *FCalcManualMicroConnect;
  if (!FToDel && !calc.Fits(placement)) return;
  const TCurvePtr& curve = placement.Curve;
  const double param = calc.ParamOnPlacement(pickedPoint, placement);
  const TPoint2D point = curve->PointAtParam(param);
  const TCurvePtr common = calc.GetNearCommonShape(point, placement.Insert);

  if (FToDel) {
    // With no entry in reach the parameter is empty and DeleteEntry does nothing; unlike the
    // picked curve, a placement has no fallback.
    DeleteEntry(curve, EntryNear(point, *curve));
  } else {
    AddEntry(curve, param, GetLeadIn(*curve, point, common));
    if (IsCutStart(*curve, param)) curve->SetFastPierce(false);
    if (FMicroParam.FOptimizeStartPoint) OptimizeStartPointWithMicroConnect(*curve, CommonLinesNear(common));
  }
  DealWithCommonPart(point, common);
}

void TCADNewMicroConnectCmd::SetSimilarMicroCon() {
  TZorShapeList others = View().AllShapes();
  // The picked curve has its joint already and would otherwise be a candidate for a second one.
  std::erase(others, FCurve);
  const TZorShapeList alike = similar::TCADSimilarShapes({.CoDir = true}).GetSimilarShapes(FCurve, others);
  for (const TCurvePtr& curve : OfClass<TZorCurve>(alike)) {
    AddEntry(curve, FParam, FMicroParam.GetLeadIn(*curve));
    if (IsCutStart(*curve, FParam)) curve->SetFastPierce(false);
  }
}

bool TCADNewMicroConnectCmd::AddEntry(const TCurvePtr& curve, double param, const TZorLeadParam& leadIn) {
  // Recorded ahead of the change, which undo depends on. Callers that then alter the pierce or the
  // start rely on this call too.
  FChanges.Track(curve);
  return curve->AddMicroConnect(param, FMicroParam.FMiconSize, PlacesStopPoints() ? TZorMicroConnect::kStopPoint : 0,
                                leadIn);
}

bool TCADNewMicroConnectCmd::AddEntryAndAdaptStart(const TCurvePtr& curve, double param, const TZorLeadParam& leadIn,
                                                   bool mayMoveStart, const TCommonLines& commonLines) {
  if (!AddEntry(curve, param, leadIn)) return false;
  if (IsCutStart(*curve, param)) curve->SetFastPierce(false);
  if (mayMoveStart && FMicroParam.FOptimizeStartPoint && !PlacesStopPoints())
    OptimizeStartPointWithMicroConnect(*curve, commonLines);
  return true;
}

bool TCADNewMicroConnectCmd::DeleteEntry(const TCurvePtr& curve, std::optional<double> startParam) {
  if (!startParam) return false;
  FChanges.Track(curve);
  return curve->DeleteMicroConnect(*startParam, FMiconKind);
}

// With a mouse tolerance of 4, for example, the reach is 1.5 * 4 = 6. An empty result means no
// entry of FMiconKind is that near.
std::optional<double> TCADNewMicroConnectCmd::EntryNear(TPoint2D point, const TZorCurve& curve) const {
  return TCalcMicroOnCurve(FMiconKind)
      .GetPtIsOnMicroConnectParam(point, curve, kDeleteReachFactor * GetLMouseTol(), true);
}

// A stop at the cut start is held as the lead-in's IsBreak flag, which SetLeadInStop switches, and
// not as an entry of the list.
bool TCADNewMicroConnectCmd::IsLeadInStop(const TZorCurve& curve, double param) const {
  return PlacesStopPoints() && IsCutStart(curve, param);
}

bool TCADNewMicroConnectCmd::SetLeadInStop(const TCurvePtr& curve) {
  TZorLeadParam leadIn = curve->GetLeadIn();
  // Placing wants IsBreak true and deleting wants it false. Placing where the lead-in already
  // pauses compares true with true, so nothing is tracked and the answer is false.
  if (leadIn.IsBreak == !FToDel) return false;
  leadIn.IsBreak = !FToDel;
  FChanges.Track(curve);
  curve->SetLeadIn(leadIn);
  return true;
}

TZorLeadParam TCADNewMicroConnectCmd::GetLeadIn(const TZorCurve& curve, TPoint2D point, const TCurvePtr& common) {
  if (!common) return FMicroParam.GetLeadIn(curve);
  // Beside a common path the lead-in is worked out for that path and not for `curve`, and it
  // depends on whether the nearest point of the path is shared.
  return FMicroParam.GetLeadIn(*common, CommonLinesAround(*common).Contains(common->GetClosedPointTo(point).Point));
}

const TCommonLines& TCADNewMicroConnectCmd::CommonLinesNear(const TCurvePtr& common) {
  return common ? CommonLinesAround(*common) : kNoCommonLines;
}

const TCommonLines& TCADNewMicroConnectCmd::CommonLinesAround(const TZorCurve& common) {
  const TZorDocPortion* sheet = common.GetPortion();
  // The index is built from all live shapes of the sheet, hence once per sheet. Without the check,
  // emplace's argument would be built on each call. Edits do not refresh it; InternalCommit drops
  // it.
  if (!FCommonLines.contains(sheet)) FCommonLines.emplace(sheet, TCommonLines(sheet->GetShapes().Live()));
  return FCommonLines.at(sheet);
}

}  // namespace dravik::microjoints
