#include "CAD/Dravik/editing/TrimCommand.h"

#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCurve.h"
#include "host/view/CADView.h"

namespace dravik::editing {

void TCADTrimCommand::MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) {
  TCADModifyShapeCmd::MouseDown(button, shift, point);
  if (button == TMouseButton::Left) DoShapeSelection();
}

void TCADTrimCommand::MouseMove(TShiftState shift, TPoint2D point) {
  TCADModifyShapeCmd::MouseMove(shift, point);
  FDrawShape = nullptr;
  if (!FInSelection || FSelections.empty()) SelectAt(point);
  if (FSelections.size() != 1) return;
  NewCheckCanTrim(FInSelection ? MidPoint(FSelectStartPos, point) : point);
  FDrawShape = FTrim->PickedPiece();
}

void TCADTrimCommand::MouseUp(TMouseButton button, TShiftState shift, TPoint2D point) {
  TCADModifyShapeCmd::MouseUp(button, shift, point);
  if (button == TMouseButton::Left && FSelections.size() == 1) {
    // On a touch screen no move comes before the click.
    NewCheckCanTrim(MidPoint(FSelectStartPos, point));
    if (const std::optional<TCurveList> remainder = FTrim->Remainder()) return CommitReplacement(*remainder);
  }
  FSelections.clear();
}

void TCADTrimCommand::NewCheckCanTrim(TPoint2D point) {
  // The drawing cannot change while this command waits, so the cutting points hold for as long as the curve is hovered.
  if (!FTrim || FTrim->Curve() != FSelections.front()) FTrim.emplace(FSelections.front(), View().Portion().GetShapes());
  FTrim->Pick(point);
}

void TCADTrimCommand::Paint(TCADCanvas& canvas) {
  TCADModifyShapeCmd::Paint(canvas);
  canvas.Clear();
  if (FInSelection) DrawSelection(canvas);
  if (FDrawShape) canvas.DrawShape(*FDrawShape, kHighlightPen);
}

std::string TCADTrimCommand::GetCommandDesc() const { return Cadstrs::ScmdTrim; }

}  // namespace dravik::editing
