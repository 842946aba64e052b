/*
 * Runs the two-pick command on top of TBridgeJoint. The first pick starts a line that follows the
 * mouse; the second asks for the sizes, computes the plan and commits it, or cancels with a
 * message if nothing can be bridged. The plan is applied through FSwap, which also undoes and
 * repeats it, so neither needs a new calculation.
 */
#include "CAD/Dravik/microjoints/bridge/BridgeJointCmd.h"

#include "host/app/AppSystem.h"
#include "host/kernel/Cadstrs.h"
#include "host/view/CADView.h"

namespace dravik::microjoints {
namespace {

constexpr int kLooseCurvesOnly = 1;

}  // namespace

void TCADBridgeJointCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADShapeQueueCmd::Create(view, param);
  FIsSupportInsert = param.AsInteger() != kLooseCurvesOnly;
}

void TCADBridgeJointCmd::BeginCommand() {
  TCADShapeQueueCmd::BeginCommand();
  View().ShowMessage(Cadstrs::SSpecifyStartPoint);
}

void TCADBridgeJointCmd::MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) {
  TCADShapeQueueCmd::MouseDown(button, shift, point);
  if (button == TMouseButton::Right) return Cancel();
  if (!FLine) {
    FLine = TLine2D{point, point};
    return View().ShowMessage(Cadstrs::SSpecifyEndPoint);
  }
  FLine->EndPt = point;
  // The members themselves are offered, so the sizes that GetParams leaves in them are what
  // PrepareCurve reads.
  if (!GetParams(FBridgeLenMax, FBridgeWidth)) return Cancel();
  PrepareCurve();
  if (!FPlan.AddList.empty()) return Commit();
  AppSys().ShowMessageBox(Cadstrs::SBridgeFailed);
  Cancel();
}

void TCADBridgeJointCmd::PrepareCurve() {
  FPlan = TBridgeJoint::BridgeJoin(View().Portion(), *FLine, FBridgeLenMax, FBridgeWidth, FIsSupportInsert);
}

void TCADBridgeJointCmd::MouseMove(TShiftState shift, TPoint2D point) {
  TCADShapeQueueCmd::MouseMove(shift, point);
  if (FLine) FLine->EndPt = point;
  DrawBridgeLine(View().Canvas());
}

void TCADBridgeJointCmd::Paint(TCADCanvas& canvas) {
  TCADShapeQueueCmd::Paint(canvas);
  DrawBridgeLine(canvas);
}

void TCADBridgeJointCmd::DrawBridgeLine(TCADCanvas& canvas) const {
  if (!FLine) return;
  // Wiping first keeps the line's last position from lingering as the mouse moves.
  canvas.Clear();
  canvas.DrawLine(FLine->StartPt, FLine->EndPt, TCADCanvas::kRubberBandPen);
}

void TCADBridgeJointCmd::InternalCommit() {
  if (FPlan.AddList.empty()) return Cancel();
  TCADShapeQueueCmd::InternalCommit();
  const TViewUpdate update(View());
  // Last to first, so that the results that take one shape's place keep their order.
  for (auto result = FPlan.AddList.rbegin(); result != FPlan.AddList.rend(); ++result)
    FSwap.AddAfter(*result->ShapeRef, result->ShapeNew);
  FSwap.SelectAdded();
  // Each ShapeRef is itself on the deleted list, so removal waits until the new shapes have been
  // placed after it.
  FSwap.Remove(FPlan.DeletedList);
  View().ShowMessage(Cadstrs::SFinished);
}

// The swap is undone before the base class, the reverse of the order in InternalCommit and Redo.
void TCADBridgeJointCmd::Undo() {
  const TViewUpdate update(View());
  FSwap.Undo();
  TCADShapeQueueCmd::Undo();
}

void TCADBridgeJointCmd::Redo() {
  const TViewUpdate update(View());
  TCADShapeQueueCmd::Redo();
  FSwap.Redo();
}

std::string TCADBridgeJointCmd::GetCommandDesc() const { return Cadstrs::SCmdBridgeJoint; }

}  // namespace dravik::microjoints
