#pragma once

#include "host/view/CADCanvas.h"
#include "host/view/CADCommand.h"
#include "host/view/ShapeSwap.h"

namespace dravik::editing {

/// The base of the commands that pick a curve with the pointer and put new curves in its place. Each object makes one
/// edit and then starts its successor, so the user goes on until the command is cancelled.
class TCADModifyShapeCmd : public TCADCommand {
 public:
  void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void MouseMove(TShiftState shift, TPoint2D point) override;
  void MouseUp(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }
  std::string GetCommandDesc() const override = 0;

 protected:
  static constexpr TPen kHighlightPen{clYellow, 3, TPenStyle::psSolid};

  /// Commits with these curves in the place of the first picked one.
  void CommitReplacement(const TCurveList& curves);
  void InternalCommit() override;
  void AfterCommit() override;

  /// Picks at FSelectStartPos, or in the window from there to FSelectCrossPos when that is wider than a click.
  void DoShapeSelection();
  /// Picks the curve at a point of the drawing, if there is one.
  void SelectAt(TPoint2D point);
  void DrawSelection(TCADCanvas& canvas) const;

  /// A button is held down.
  bool FInSelection = false;
  TPoint2D FSelectStartPos;
  TPoint2D FSelectCrossPos;
  TCurveList FSelections;

 private:
  TShapePtr ShapeAt(TPoint2D screenPoint) const;
  TRect2D ScreenWindow() const;

  std::optional<TZorShapeList> FAddShapeList;
  TShapeSwap FSwap;
};

}  // namespace dravik::editing
