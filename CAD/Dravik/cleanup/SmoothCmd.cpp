/*
 * Lets the user fit smoother curves to the selection. Create settles the starting tolerance,
 * BeginCommand collects the curves, and typed text, Enter or a click commits. The commit records
 * each replacement in FSwap, and Undo and Redo replay that record and select the curves that are
 * then in the drawing.
 */
#include "CAD/Dravik/cleanup/SmoothCmd.h"

#include "CAD/Dravik/cleanup/CurveSmoothing.h"
#include "CAD/Dravik/cleanup/ProgressStep.h"
#include "CAD/Dravik/cleanup/Thousandths.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCurve.h"
#include "host/view/CADView.h"

namespace dravik::cleanup {

namespace {

constexpr double kLeastTolerance = 0.001;
// Bounds the parameter only: 50 gives 0.05 mm, while 10000 gives 10 mm, which is not below the
// limit, so the remembered tolerance is used. Typed text has no upper bound here.
constexpr double kToleranceLimit = 10;

// Shared by all runs of the command until the program ends. A parameter does not change it.
double rememberedTolerance = 0.05;

}  // namespace

void TCADSmoothCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  FTolerance = LengthBelow(kToleranceLimit, param).value_or(rememberedTolerance);
}

void TCADSmoothCmd::BeginCommand() {
  FSrcCurves = OfClass<TZorCurve>(View().Selection());
  if (FSrcCurves.empty()) return Cancel();
  View().ShowMessage(Cadstrs::SSpecifyFitTolerance);
}

bool TCADSmoothCmd::UserCommand(const std::string& text) {
  const auto tolerance = UserCmdAsLength(text);
  // Refused text leaves the command waiting and both tolerances unchanged.
  if (!tolerance || *tolerance < kLeastTolerance) return false;
  FTolerance = rememberedTolerance = *tolerance;
  Commit();
  return true;
}

void TCADSmoothCmd::KeyDown(TKey key, TShiftState /*shift*/) {
  if (key == TKey::Enter) Commit();
}

void TCADSmoothCmd::MouseDown(TMouseButton button, TShiftState /*shift*/, TPoint2D /*point*/) {
  if (button == TMouseButton::Right) return Cancel();
  Commit();
}

void TCADSmoothCmd::InternalCommit() {
  const TViewUpdate update(View());
  FitCurves();
  FSwap.SelectAdded();
  View().ShowMessage(Cadstrs::SFinished);
}

void TCADSmoothCmd::FitCurves() {
  const int count = CountOf(FSrcCurves);
  TProgressScope progress(View(), Cadstrs::SInProgress, count, Cadstrs::SFinished);
  for (int i = 0; i < count; ++i) {
    // A null result means that the curve stays as it is and is not recorded in the swap.
    if (const TCurvePtr replacement = SmoothReplacement(*FSrcCurves[i], FTolerance)) {
      FSwap.Add(View().Portion().GetShapes(), replacement);
      FSwap.Remove(FSrcCurves[i]);
    }
    if (IsProgressStep(i, count)) progress.MoveTo(i + 1);
  }
}

void TCADSmoothCmd::Undo() {
  FSwap.Undo();
  FSwap.SelectRemoved();
}

void TCADSmoothCmd::Redo() {
  FSwap.Redo();
  FSwap.SelectAdded();
}

std::string TCADSmoothCmd::GetCommandDesc() const { return Cadstrs::SCmdSmooth; }

}  // namespace dravik::cleanup
