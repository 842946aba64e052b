/*
 * Sets or clears the leads of many curves in one undoable step that needs no input. Create reads
 * the parameters and the configured leads, BeginCommand collects and tracks the qualifying curves
 * and commits at once, and InternalCommit edits them list by list. FChangeLists keeps the curves
 * grouped by collecting call, while FChanges holds the same curves for undo. The drawing variant
 * then runs the lead check, whose effects are undone before those of the command itself.
 */
#include "CAD/Dravik/leads/SetLeadParamsCmd.h"

#include "CAD/Dravik/common/CuttingShape.h"
#include "CAD/Dravik/leads/LeadLocator.h"
#include "CAD/Dravik/leads/LeadOptimizer.h"
#include "CAD/Dravik/leads/LeadShapes.h"
#include "CAD/Dravik/leads/StartPlacement.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorInsert.h"
#include "host/view/CADView.h"

namespace dravik::leads {
namespace {

// How near a circle's start must lie to the contour of a common-line part to count as lying on it.
constexpr double kCommonLineTolerance = 0.003;

/// A drawing saved with any other kind could not be opened again.
TLeadKind KnownKind(int code) {
  const auto kind = static_cast<TLeadKind>(code);
  if (kind < TLeadKind::None || kind > TLeadKind::LineArc)
    throw ERangeError("The configured lead kind " + std::to_string(code) + " is unknown: it must be 0 to 3.");
  return kind;
}

TZorLeadParam LeadInOf(const TLeadDefaults& defaults) {
  return {.Kind = KnownKind(defaults.LeadInKind),
          .Angle = defaults.LeadInAngle,
          .Length = defaults.LeadInLength,
          .ArcRadius = defaults.LeadInRadius,
          .HasHole = defaults.LeadInByHole,
          .HoleRadius = defaults.LeadInHoleRadius};
}

TZorLeadParam LeadOutOf(const TLeadDefaults& defaults) {
  return {.Kind = KnownKind(defaults.LeadOutKind),
          .Angle = defaults.LeadOutAngle,
          .Length = defaults.LeadOutLength,
          .ArcRadius = defaults.LeadOutRadius,
          .IsBreak = defaults.LeadOutBreak};
}

/// `lead` in the form of `model`. Its gap, over-cut and marks are other commands' business and stay.
TZorLeadParam ShapedLike(TZorLeadParam lead, const TZorLeadParam& model) {
  lead.Kind = model.Kind;
  lead.Angle = model.Angle;
  // Neither LeadInOf nor LeadOutOf fills this flag from the configuration, so the curve gets the
  // default of TZorLeadParam here.
  lead.IsByParam = model.IsByParam;
  lead.Length = model.Length;
  lead.ArcRadius = model.ArcRadius;
  return lead;
}

// The joints are edited in a copy, so nothing changes on the curve until the list is assigned
// back.
void ClearMarksAndJointLeads(TZorCurve& curve) {
  curve.SetLeadInInvalid(false);
  curve.SetLeadOutInvalid(false);
  TZorMiconList joints = curve.GetMiconList();
  for (TZorMicroConnect& joint : joints) joint.LeadIn.Kind = TLeadKind::None;
  curve.AssignMiconList(std::move(joints));
}

}  // namespace

void TSetLeadParamsCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  if (const auto* record = param.As<TSetLeadCmdParam>()) FParam = *record;
  // When clearing, both new leads stay default-constructed, and ApplyLeads writes that form to the
  // curves.
  if (!FParam.ClearLead) {
    NewLeadIn = LeadInOf(CADConfig().LeadDefaults);
    NewLeadOut = LeadOutOf(CADConfig().LeadDefaults);
  }
  // Made here and not in a constructor, where a virtual call would not reach the derived class.
  FCheckLeadProcedure = CreateCheckLeadProcedure();
}

void TSetLeadParamsCmd::BeginCommand() {
  PrepareCurveList();
  if (!FChanges.IsEmpty()) return Commit();
  View().ShowMessage(Cadstrs::SNoCurveSelected);
  Cancel();
}

void TSetLeadParamsCmd::PrepareOnePlateCurveList(const TZorShapeList& shapes) {
  // One list per call, even if it stays empty. The reference holds only while nothing else is
  // added to FChangeLists.
  TCurveList& curves = FChangeLists.emplace_back();
  const auto collect = [&](const TCurveList& candidates) {
    for (const TCurvePtr& curve : candidates) {
      if (!CheckPierce(*curve) || !CheckValid(*curve)) continue;
      curves.push_back(curve);
      // Tracked before any edit, so that undo has the untouched state.
      FChanges.Track(curve);
    }
  };
  std::unordered_set<TNodePtr> groups;
  for (const TShapePtr& shape : shapes) {
    if (shape->IsDeleted() || !(FParam.IsApplyCoEdge || shape->CanEdit()) || !CheckPierce(*shape)) continue;
    if (const auto curve = As<TZorCurve>(shape)) {
      collect({curve});
    } else if (const auto insert = As<TZorInsert>(shape); insert && !insert->IsFlyScan()) {
      collect(insert->GetLeafCurves());
      // Several inserts of one group lead to the same path. The set lets its curves in once, so
      // they are neither tracked nor edited twice.
      if (const TNodePtr group = CoedgeGroupOf(insert); group && groups.insert(group).second)
        collect(group->GetCurves());
    }
  }
}

// The circle test stands last because it scans the inserts of a whole portion; curves that fail a
// cheaper test never reach it.
bool TSetLeadParamsCmd::CheckValid(const TZorCurve& curve) const {
  return !IsPassedOverBevel(curve) && (!FParam.ClosedOnly || curve.GetIsClosed()) && !curve.GetIsTechExcluded() &&
         CheckApplyType(curve) && (FApplyInvalidCurves || IsCuttingShape(curve)) && CheckCoedgeCircles(curve);
}

bool TSetLeadParamsCmd::CheckApplyType(const TZorCurve& curve) const {
  return FParam.ApplyType == TLeadApplyType::All ||
         FParam.ApplyType == (curve.GetIsFill() ? TLeadApplyType::Outlines : TLeadApplyType::Holes);
}

// Without a portion to check, or for a path that is not a circle, the answer is true. Otherwise it
// counts the live common-line inserts whose nearest curve passes through the start: one still
// qualifies, two do not.
bool TSetLeadParamsCmd::CheckCoedgeCircles(const TZorCurve& curve) const {
  if (!FCheckDocPortion || !dynamic_cast<const TZorCircle*>(&curve.ToolPath())) return true;
  const TPoint2D start = curve.ToolPath().GetStartPoint();
  const auto passesStart = [&](const TInsertPtr& insert) {
    const auto nearest = CoedgeGroupOf(insert) ? insert->GetNearestCurve(start) : std::nullopt;
    return nearest && nearest->Curve->ToolPath().IsOn(start, kCommonLineTolerance);
  };
  return std::ranges::count_if(OfClass<TZorInsert>(FCheckDocPortion->GetShapes().Live()), passesStart) < 2;
}

void TSetLeadParamsCmd::InternalCommit() {
  const TViewUpdate update(View());
  for (const TCurveList& curves : FChangeLists) {
    // Each pass finishes the whole list before the next begins, so the starts are placed with the
    // new leads already on all curves of the list.
    for (const TCurvePtr& curve : curves) ApplyLeads(*curve);
    if (!FParam.DoNotChangePos) PlaceStarts(curves);
    for (const TCurvePtr& curve : curves) TLeadOptimizer::OptimizeCircle(*curve);
  }
  FChanges.Finish();
}

void TSetLeadParamsCmd::ApplyLeads(TZorCurve& curve) const {
  TZorLeadParam leadIn = ShapedLike(curve.GetLeadIn(), NewLeadIn);
  // ShapedLike leaves the hole alone, as it does the break below: the configuration gives the
  // first to lead-ins only and the second to lead-outs only.
  leadIn.HasHole = NewLeadIn.HasHole;
  leadIn.HoleRadius = NewLeadIn.HoleRadius;
  curve.SetLeadIn(leadIn);

  TZorLeadParam leadOut = ShapedLike(curve.GetLeadOut(), NewLeadOut);
  leadOut.IsBreak = NewLeadOut.IsBreak;
  curve.SetLeadOut(leadOut);

  // Written when clearing too, so a hold left by an earlier command gives way to the configured
  // value.
  curve.SetIsStartHeld(CADConfig().LeadDefaults.LeadInSaved);
  if (FParam.ClearLead) ClearMarksAndJointLeads(curve);
}

void TSetLeadParamsCmd::PlaceStarts(const TCurveList& curves) const {
  // The locator takes precedence: StartRate, Direction and LocateVertex are not looked at when
  // AutoLocate is set.
  if (FParam.AutoLocate) return TCADLeadLocator(View()).LocateLead({curves.begin(), curves.end()}, FParam.AutoInOut);
  for (const TCurvePtr& curve : curves) {
    if (FParam.Direction <= TStartLocation::ByRate) {
      // Clamped to the curve: a rate of 1.7 becomes 1 and -0.2 becomes 0.
      LocateByRate(*curve, std::min(1.0, std::max(0.0, FParam.StartRate)));
    } else {
      LocateByLocation(*curve, FParam.Direction, FParam.LocateVertex);
    }
  }
}

// The check ran after the edits, so it is taken back first; Redo goes the other way round.
void TSetLeadParamsCmd::Undo() {
  FCheckLeadProcedure->Undo();
  FChanges.Undo();
  View().CADInvalid();
}

void TSetLeadParamsCmd::Redo() {
  FChanges.Redo();
  View().CADInvalid();
  FCheckLeadProcedure->Redo();
}

std::string TSetLeadParamsCmd::GetCommandDesc() const {
  return FParam.ClearLead ? Cadstrs::SCmdClearLead : Cadstrs::SCmdSetLead;
}

std::string TSetLeadParamsCmd::GetCmdParamToStr() const {
  std::string text = R"({"SetLeadParams":)" + RecordToText(FParam);
  // The leads are left out when clearing, since they would say nothing beyond the defaults.
  if (!FParam.ClearLead)
    text += R"(,"NewLeadIn":)" + RecordToText(NewLeadIn) + R"(,"NewLeadOut":)" + RecordToText(NewLeadOut);
  return text + "}";
}

void TSetLeadParamsCmdInDraw::Create(TCADView& view, const TCmdParam& param) {
  TSetLeadParamsCmd::Create(view, param);
  // Replaces whatever range the caller passed, so that an empty selection falls back to all
  // shapes.
  FParam.ApplyRange = TCmdApplyRange::SelectionOrPortion;
}

void TSetLeadParamsCmdInDraw::AfterCommit() {
  TSetLeadParamsCmd::AfterCommit();
  const TUpdateScope update(View());
  FCheckLeadProcedure->ExecuteAction(TCheckLeadProcedureParam::For(View(), TCheckFrom::SetLeads));
}

std::unique_ptr<TCheckLeadProcedure> TSetLeadParamsCmdInDraw::CreateCheckLeadProcedure() const {
  return std::make_unique<TCheckLeadProcedureInDraw>();
}

void TSetLeadParamsCmdInDraw::PrepareCurveList() {
  PrepareOnePlateCurveList(FParam.ApplyRange == TCmdApplyRange::Selection ? View().Selection()
                                                                          : View().SelectionOrAll());
}

void TCADClearLeadParamsCmd::Create(TCADView& view, const TCmdParam& /*param*/) {
  // ClearLead also lets curves with a fast pierce through CheckPierce, DoNotChangePos skips
  // PlaceStarts, and IsApplyCoEdge admits shapes that CanEdit would refuse.
  const TSetLeadCmdParam clearing{.ClearLead = true, .DoNotChangePos = true, .IsApplyCoEdge = true};
  TSetLeadParamsCmdInDraw::Create(view, TCmdParam::Of(clearing));
  // Must be set before BeginCommand, which collects the curves and reads it in CheckValid.
  FApplyInvalidCurves = true;
}

}  // namespace dravik::leads
