/*
 * Lets the user draw a line with two clicks and passes it to TDrawLineMicro, which sets the
 * joints. BeginCommand collects the admitted curves once; the first left click opens FNewLine,
 * moves redraw it with a mark at each crossing, and the next left click commits it. After the
 * commit the follow-up command starts with the same parameters, and the lead check runs on the
 * changed curves if lead-ins are wanted. FDrawLineMicro is filled by PrepareShapes, so painting or
 * committing a line relies on BeginCommand having run.
 */
#include "CAD/Dravik/microjoints/manual/DrawLineMicroCmd.h"

#include <cmath>

#include "CAD/Dravik/microjoints/PartOpener.h"
#include "CAD/Dravik/microjoints/RefusesTech.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorInsert.h"
#include "host/view/CADView.h"

namespace dravik::microjoints {
namespace {

constexpr double kMinLineLength = 0.01;
/// A line that rises less (radians) is left as it is.
constexpr double kLevelAngle = 0.001;
constexpr double kMarkPixels = 5;

/// `point` moved so that the line to it from `start` is level, diagonal or upright.
TPoint2D SnapDirection(TPoint2D start, TPoint2D point) {
  // From (0, 0), the point (10, 3) rises by 0.29 and becomes (10, 0); (10, 8) rises by 0.67 and
  // becomes (10, 10); (3, 10) rises by 1.28 and becomes (0, 10).
  const TPoint2D way = point - start;
  const double rise = std::atan2(std::abs(way.Y), std::abs(way.X));
  if (rise < kLevelAngle) return point;
  if (rise < kPi / 6) return {point.X, start.Y};
  // The height takes its size from the width and its sign from the pointer, so (-10, 8) gives
  // (-10, 10) and stays in its quadrant.
  if (rise < kPi / 3) return {point.X, start.Y + std::copysign(way.X, way.Y)};
  return {start.X, point.Y};
}

}  // namespace

void TCADDrawLineMicroCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  if (const auto* given = param.As<drawn::TMicroParam>()) FMicroParam = *given;
  // Made here and not in a constructor, so that the override of a derived class is the one called.
  FCheckLeadProcedure = CreateCheckLeadProcedure();
}

std::unique_ptr<leads::TCheckLeadProcedure> TCADDrawLineMicroCmd::CreateCheckLeadProcedure() const {
  return std::make_unique<leads::TCheckLeadProcedureInDraw>();
}

std::string TCADDrawLineMicroCmd::GetCommandDesc() const { return Cadstrs::SCmdMicroConnect; }

std::string TCADDrawLineMicroCmd::GetHintStr() const { return Cadstrs::SDrawline; }

void TCADDrawLineMicroCmd::BeginCommand() {
  if (!PrepareShapes()) return Cancel();
  View().ShowMessage(Cadstrs::SSpecifyStartPoint);
}

bool TCADDrawLineMicroCmd::PrepareShapes() {
  TPartOpener parts(TPartOpener::TFlyCuts::Skip);
  TZorShapeList curves;
  std::vector<TInsertPtr> inserts;
  for (const TShapePtr& shape : View().AllShapes()) {
    const auto insert = As<TZorInsert>(shape);
    // Parts that refuse the technology are left out of the common lines.
    if (insert && !RefusesTech(*insert)) inserts.push_back(insert);
    for (const TCurvePtr& curve : TDrawLineMicro::CurvesOf(insert ? parts.Open(*insert) : TZorShapeList{shape})) {
      if (Admits(*curve)) curves.push_back(curve);
    }
  }
  FDrawLineMicro.emplace(curves, inserts);
  return !curves.empty();
}

bool TCADDrawLineMicroCmd::Admits(const TZorCurve& curve) const {
  if (FMicroParam.FApplyClosedShape && !curve.GetIsClosed()) return false;
  // With the outer-shape option on, a filled curve passes as well as one of the outline kind.
  return !FMicroParam.FApplyOutershape || curve.GetIsFill() || curve.GetKind() == kOutlineKind;
}

void TCADDrawLineMicroCmd::MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) {
  if (button == TMouseButton::Right) return Cancel();
  if (button != TMouseButton::Left) return;
  View().ShowMessage(point.ToString());
  if (!FNewLine) {
    // Both ends start at the click, so the line has no length until a move or the second click
    // sets its end.
    FNewLine = TLine2D{point, point};
    return View().ShowMessage(Cadstrs::SSpecifyEndPoint);
  }
  // With Shift the line ends where the last move has snapped it.
  if (!shift.Shift) FNewLine->EndPt = point;
  // A second click on the start point commits nothing and leaves the line open for another try.
  if (!FNewLine->EndPt.Equals(FNewLine->StartPt)) Commit();
}

void TCADDrawLineMicroCmd::MouseMove(TShiftState shift, TPoint2D point) {
  if (!FNewLine) return;
  FNewLine->EndPt = shift.Shift ? SnapDirection(FNewLine->StartPt, point) : point;
  Paint(View().Canvas());
}

void TCADDrawLineMicroCmd::Paint(TCADCanvas& canvas) {
  if (!FNewLine) return;
  canvas.Clear();
  canvas.DrawLine(FNewLine->StartPt, FNewLine->EndPt, {TCADCanvas::kPreviewColor});
  for (const TZorLineShapeIntersect& crossing : FDrawLineMicro->GetInsertPos(*FNewLine, FMicroParam)) {
    // Converted to pixels first, so that the marks keep their size at every zoom.
    const TPoint2D pixel = View().GetViewport().WcsToScreen(FNewLine->EvalPoint(crossing.ParamOnLine));
    canvas.DrawScreenRect(TRect2D::Around(pixel, kMarkPixels), {clYellow});
  }
}

void TCADDrawLineMicroCmd::InternalCommit() {
  if (!FNewLine) return Cancel();
  // MouseDown only rules out equal ends, so a very short line, say 0.005, can still arrive here;
  // it ends the command without a joint.
  if (FNewLine->Length() < kMinLineLength) {
    View().ShowMessage(Cadstrs::SShapeTooSmall);
    return Cancel();
  }
  const TViewUpdate update(View());
  FDrawLineMicro->Execute(*FNewLine, FMicroParam);
  ExtraProcess();
}

void TCADDrawLineMicroCmd::AfterCommit() {
  TCADCommand::AfterCommit();
  View().CommandManager().BeginCommand(GetAfterCmdName(), TCmdParam::Of(FMicroParam));
  if (!FMicroParam.FAddLeadIn) return;
  auto check = leads::TCheckLeadProcedureParam::For(View(), leads::TCheckFrom::Edit);
  // This object is still read after the next command has begun, so it must outlive that call.
  check.CheckShapes = FDrawLineMicro->GetChangeList();
  FCheckLeadProcedure->ExecuteAction(check);
}

void TCADDrawLineMicroCmd::Undo() {
  // The check ran after the joints were set, so it is taken back first; Redo goes the other way
  // round. Without lead-ins the check never ran, and this call must then do nothing.
  FCheckLeadProcedure->Undo();
  FDrawLineMicro->Undo();
}

void TCADDrawLineMicroCmd::Redo() {
  FDrawLineMicro->Redo();
  FCheckLeadProcedure->Redo();
}

}  // namespace dravik::microjoints
