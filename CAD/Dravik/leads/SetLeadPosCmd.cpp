/*
 * Moves a cut start, or draws a lead-in, by clicking on a contour. MouseDown settles which curve
 * is meant, SetCurveStartPos edits it and commits, and InternalCommit carries the result to the
 * other placements in FBatchShapes. For common-line parts, DealWithCommonPart passes each edit on
 * to the group's path. A click that changes nothing is remembered in FClickPos and becomes the
 * free end of a lead line if the next one lands far enough away. AfterCommit repeats the command
 * and checks the parts involved.
 */
#include "CAD/Dravik/leads/SetLeadPosCmd.h"

#include "CAD/Dravik/leads/LeadShapes.h"
#include "CAD/Dravik/leads/uCalcShapeNearCurve.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::leads {
namespace {

/// Two clicks further apart than this, in x or in y, draw a lead line.
constexpr double kLeadLinePixels = 16;
/// How near (mm) a curve of a part must pass the click to be offered.
constexpr double kCandidateReach = 2;
/// By how much (mm) the boxes of a contour and of the path that cuts it may differ.
constexpr double kPartnerMargin = 2;
// Decides the highlight colour of open curves only, not whether an edit succeeds.
constexpr double kAtStartTolerance = 1e-4;
constexpr int kHighlightWidth = 2;

// With the margin of 2, an outer box from 0 to 100 holds an inner one from -1.5 to 101.5, but not
// one that begins at -3. Boxes of nearly equal size hold each other.
bool Holds(const TRect2D& outer, const TRect2D& inner) {
  return outer.InflatedRect(kPartnerMargin).Contains(inner, kDefaultEpsilon);
}

/// The curves that are cut for the insert near the point: its group's path, or its own.
std::vector<TNearCurve> CurvesNear(const TInsertPtr& insert, TPoint2D point) {
  const TNodePtr group = CoedgeGroupOf(insert);
  if (!group) return TCaclShapeNearCurveTool::GetNearestCurve(insert, point, kCandidateReach);
  std::vector<TNearCurve> curves = TCaclShapeNearCurveTool::GetNearestCurve(*group, point, kCandidateReach);
  // Several path curves near the point may belong to neighbours, so they count only if the insert
  // has a curve of its own there. A single one is kept without that test.
  if (curves.size() > 1 && !insert->GetNearestCurve(point)) curves.clear();
  return curves;
}

/// Every member of a group finds the same path curves; each goes with the part that it runs round.
void AddCandidate(TContourCandidates& candidates, const TCurvePtr& curve, const TInsertPtr& insert, TPoint2D point) {
  const auto known = std::ranges::find(candidates, curve, &TContourCandidate::Curve);
  if (known == candidates.end()) {
    // An open curve can only be cut from its own start, so any other point on it is offered in
    // red.
    const bool canStartThere = curve->GetIsClosed() || fEqual(curve->ParamAtPoint(point), 0);
    candidates.push_back({curve, insert, canStartThere ? clYellow : clRed});
  } else if (insert && Holds(insert->GetBoundBox(), curve->GetBoundBox())) {
    known->Insert = insert;
  }
}

/// The curve of the group's path that cuts `curve` at its start, or null.
TCurvePtr FindPartner(const TVyNode& group, const TZorCurve& curve, double reach) {
  const TRect2D box = curve.ToolPath().GetBoundBox();
  std::vector<TNearCurve> nearby = TCaclShapeNearCurveTool::GetNearestCurve(group, curve.GetLeadInPos(), reach);
  std::erase_if(nearby, [&](const TNearCurve& other) {
    // Tested both ways, because the path may run outside the part's contour or inside it.
    return !Holds(box, other.Curve->GetBoundBox()) && !Holds(other.Curve->GetBoundBox(), box);
  });
  return nearby.empty() ? nullptr : std::ranges::min(nearby, {}, &TNearCurve::DisMin).Curve;
}

/// A lead drawn by hand holds the cut start.
bool DrawLeadLine(TZorCurve& curve, TPoint2D contact, TPoint2D freeEnd) {
  if (!curve.SetLeadLine(contact, freeEnd)) return false;
  curve.SetIsStartHeld(true);
  return true;
}

}  // namespace

void TCADSetLeadPosCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADBatchPathEditCmd::Create(view, param);
  FCheckLeadProcedure = CreateCheckLeadProcedure();
}

std::unique_ptr<TCheckLeadProcedure> TCADSetLeadPosCmd::CreateCheckLeadProcedure() const {
  return std::make_unique<TCheckLeadProcedureInDraw>();
}

std::string TCADSetLeadPosCmd::GetCommandDesc() const { return Cadstrs::SCmdSetLeadPos; }

void TCADSetLeadPosCmd::MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) {
  TCADBatchPathEditCmd::MouseDown(button, shift, point);
  if (button == TMouseButton::Right) return Cancel();
  const TContourCandidates candidates = CalcCandidates(point);
  auto* chooser = AppSys().Supports<IContourChooser>();
  // The chooser is asked only when there are at least two candidates. If the user dismisses it,
  // the click neither edits a curve nor becomes FClickPos.
  if (candidates.size() < 2 || !chooser || ChooseContour(*chooser, candidates, point)) SetCurveStartPos(point);
  // Unless the click was committed, no placements are carried over to the next one.
  if (State() != TCmdState::Committed) FBatchShapes.clear();
}

TContourCandidates TCADSetLeadPosCmd::CalcCandidates(TPoint2D point) const {
  TContourCandidates candidates;
  for (const TShapePtr& shape : View().ZorShapesAt(View().GetViewport().WcsToScreen(point))) {
    if (!IsInRange(*shape)) continue;
    if (const auto curve = As<TZorCurve>(shape)) {
      AddCandidate(candidates, curve, nullptr, point);
    } else if (const auto insert = As<TZorInsert>(shape)) {
      for (const TNearCurve& nearby : CurvesNear(insert, point)) AddCandidate(candidates, nearby.Curve, insert, point);
    }
  }
  return candidates;
}

bool TCADSetLeadPosCmd::ChooseContour(IContourChooser& chooser, const TContourCandidates& candidates, TPoint2D point) {
  // Cleared first, so that a dismissed choice leaves no earlier hit behind.
  ClearHit();
  auto choice = chooser.Choose(View(), View().GetViewport().WcsToScreen(point), candidates, {});
  if (!choice) return false;
  // The candidate was a curve of the group's path. The part's own curve is edited instead, and
  // DealWithCommonPart then brings the path into line.
  if (CoedgeGroupOf(choice->Insert)) {
    const auto own = choice->Insert->GetNearestCurve(point);
    if (!own) return false;
    choice->Curve = own->Curve;
  }
  SetHit(choice->Curve, choice->Insert);
  return true;
}

void TCADSetLeadPosCmd::SetCurveStartPos(TPoint2D point) {
  // Without an earlier click the difference is zero, so the start is just moved. At a scale of 2,
  // clicks 9 apart in x and 3 in y give 18 and 6 pixels; the larger exceeds 16 and a lead line is
  // drawn.
  const TPoint2D pixels = (point - FClickPos.value_or(point)) * View().GetViewport().Scale;
  FBSetLine = fGreat(std::max(std::abs(pixels.X), std::abs(pixels.Y)), kLeadLinePixels);
  if (const TCurvePtr curve = HitCurve(); curve && EditPickedCurve(curve, point)) {
    // InternalCommit cancels when FCurve is null, so it is set before the commit.
    FCurve = curve;
    Commit();
  } else {
    FClickPos = point;
  }
}

bool TCADSetLeadPosCmd::EditPickedCurve(const TCurvePtr& curve, TPoint2D point) {
  const TCurveState before = TCurveState::Of(*curve);
  FChanges.Track(curve);
  // FClickPos is sure to hold a point here, since FBSetLine can only be true after an earlier
  // click.
  if (!(FBSetLine ? DrawLeadLine(*curve, point, *FClickPos) : curve->SetPathStart(point))) return false;
  // A cut with a fast pierce starts on an earlier one and needs no lead, which a drawn lead
  // contradicts.
  if (FBSetLine) curve->SetFastPierce(false);
  // The part must not show a start that its path will not be cut from.
  if (const TNodePtr group = CoedgeGroupOf(FHitInsert); group && !DealWithCommonPart(*group, *curve))
    curve->SetLeadsAtParam(before.PathStartParam, before.LeadIn, before.LeadOut);
  return true;
}

bool TCADSetLeadPosCmd::DealWithCommonPart(const TVyNode& group, const TZorCurve& curve) {
  const TCurvePtr partner = FindPartner(group, curve, View().GetPickTol());
  // A path curve that this command has already tracked is refused, so a second placement cannot
  // overwrite the start that the first one gave it.
  if (!partner || FChanges.Contains(*partner)) return false;
  const TPoint2D contact = curve.GetLeadInPos();
  const double param = partner->ParamAtPoint(contact);
  // All refusals come before the first change, so a false result leaves the path as it was.
  if (!partner->GetIsClosed() && param != 0) return false;

  FChanges.Track(partner);
  // The fill flag comes first: it decides the side from which a lead's angle is measured.
  partner->SetIsFill(curve.GetIsFill());
  partner->SetPathStartParam(param);
  if (FBSetLine && DrawLeadLine(*partner, contact, curve.GetLeadInStart())) partner->SetFastPierce(false);
  return true;
}

// The picked curve was already edited in EditPickedCurve; only the other placements are left to
// do.
void TCADSetLeadPosCmd::InternalCommit() {
  if (!FCurve) return Cancel();
  const TViewUpdate update(View());
  for (const TBatchShapeRec& record : FBatchShapes) EditBatchCurve(record);
  FChanges.Finish();
  View().Style.ShowPathStart = true;
}

void TCADSetLeadPosCmd::EditBatchCurve(const TBatchShapeRec& record) {
  TZorCurve& curve = *record.Curve;
  FChanges.Track(record.Curve);
  const TZorLeadParam leadIn = curve.GetLeadIn();
  // Maps points of the picked placement onto this one: if it lies 50 further along x, a start at
  // (10, 0) goes to (60, 0).
  const TMatrix2D toPlacement = TransformBetween(*FHitInsert, *record.Insert);
  // A placement may have been reversed on its own, so the start travels as a point and not as a parameter.
  const TPoint2D start = toPlacement.Transform(FCurve->GetPathStart());
  curve.SetIsFill(FCurve->GetIsFill());
  if (FBSetLine && FCurve->GetLeadInCurve()) {
    // The lead is carried as an offset from the start, which turns with the placement but is not
    // shifted. It is read from FCurve and not from the clicks, because EditPickedCurve may have
    // put the former leads back.
    DrawLeadLine(curve, start, start + toPlacement.TransformVector(FCurve->GetLeadInStart() - FCurve->GetLeadInPos()));
  } else {
    curve.SetPathStart(start);
  }
  if (const TNodePtr group = CoedgeGroupOf(record.Insert); group && !DealWithCommonPart(*group, curve))
    curve.SetLeadIn(leadIn);
}

void TCADSetLeadPosCmd::AfterCommit() {
  TCADBatchPathEditCmd::AfterCommit();
  // The repeated command takes over the selected parts, so that the user can go on clicking with
  // the same ones.
  if (const auto next = As<TCADBatchPathEditCmd>(View().CommandManager().RepeatLastCommand()))
    next->CopySelectParts(*this);

  auto check = TCheckLeadProcedureParam::For(View(), FBSetLine ? TCheckFrom::DrawnLead : TCheckFrom::Edit);
  if (FHitInsert) check.CheckShapes.push_back(FHitInsert);
  for (const TBatchShapeRec& record : FBatchShapes) check.CheckShapes.push_back(record.Insert);
  // The procedure belongs to this command and not to the repeated one, so undoing this edit also
  // takes back its check.
  FCheckLeadProcedure->ExecuteAction(check);
}

void TCADSetLeadPosCmd::Undo() {
  const TViewUpdate update(View());
  FCheckLeadProcedure->Undo();
  FChanges.Undo();
}

void TCADSetLeadPosCmd::Redo() {
  const TViewUpdate update(View());
  FChanges.Redo();
  FCheckLeadProcedure->Redo();
}

void TCADSetLeadPosCmd::MouseMove(TShiftState shift, TPoint2D point) {
  TCADBatchPathEditCmd::MouseMove(shift, point);
  View().Canvas().Clear();
}

// The hit was found in the former view, so it is dropped along with the drawing.
void TCADSetLeadPosCmd::ViewportChanged() {
  View().Canvas().Clear();
  ClearHit();
}

void TCADSetLeadPosCmd::Paint(TCADCanvas& canvas) {
  canvas.Clear();
  if (FClickPos) {
    canvas.DrawPoint(*FClickPos, TPen{});
    canvas.DrawLine(*FClickPos, View().CursorPoint, TCADCanvas::kRubberBandPen);
  }
  const TCurvePtr curve = HitCurve();
  if (!curve) return;
  // Same colours as for the candidates: yellow where the cut can start, red on an open curve away
  // from its start.
  const bool canStartHere = curve->GetIsClosed() || curve->GetPathStart().Equals(FMousePoint, kAtStartTolerance);
  const TPen highlight{canStartHere ? clYellow : clRed, kHighlightWidth};
  canvas.DrawShape(*curve, highlight);
  for (const TLine2D& line : CalcBatchLeadLines()) canvas.DrawLine(line.StartPt, line.EndPt, highlight);
}

std::vector<TLine2D> TCADSetLeadPosCmd::CalcBatchLeadLines() const {
  std::vector<TLine2D> lines;
  for (const TBatchShapeRec& record : FBatchShapes) {
    const TMatrix2D toPlacement = TransformBetween(*FHitInsert, *record.Insert);
    // Until a first click is made both ends coincide, and the line shrinks to a point at the
    // mapped cursor.
    lines.push_back({toPlacement.Transform(FMousePoint), toPlacement.Transform(FClickPos.value_or(FMousePoint))});
  }
  return lines;
}

}  // namespace dravik::leads
