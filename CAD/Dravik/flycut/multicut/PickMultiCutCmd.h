#pragma once

#include "CAD/Dravik/flycut/multicut/PicMultiCutParam.h"
#include "host/kernel/ZorInsert.h"
#include "host/view/CADCommand.h"
#include "host/view/ShapeSwap.h"

namespace dravik::flycut {

/// "PicMultiCut": the user gives a start position and then picks contours one by one, each where its cut is to start.
/// Enter, or a click far from any free curve, makes a multi-cut block of them.
class TCADPickMultiCutCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void MouseMove(TShiftState shift, TPoint2D point) override;
  void KeyDown(TKey key, TShiftState shift) override;
  bool UserCommand(const std::string& text) override;
  /// Takes the picked contours out of the drawing and shows their copies instead.
  void Paint(TCADCanvas& canvas) override;
  std::vector<TMenuItem> CreateMenuItems() override;
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }
  std::string GetCommandDesc() const override;

 protected:
  void InternalCommit() override;
  /// The picked contours come back, and stay selected.
  void InternalCancel() override;

 private:
  struct TPick {
    TCurvePtr Source;
    TCurvePtr Copy;
  };

  void SetStartPos(TPoint2D point);
  void AddShape(TPoint2D point);
  std::optional<TNearestCurve> GetClosestShape(TPoint2D point) const;
  void Chain(const TCurvePtr& source, TPoint2D contact);
  /// Reverses the last contour if the way from its end to `next` would cross the beginning of its cut, or the way in.
  void CheckDirection(TPoint2D next);
  void DrawRubberBand(TCADCanvas& canvas) const;

  TCADPicMultiCutParam FParam;
  /// Counts clicks and typed points, whether or not they picked anything.
  int FStep = 0;
  TPoint2D FStartPos;
  /// The rubber band, from the start position or the end of the last cut to the pointer.
  TLine2D FStartLine;
  /// From the start position to the first contour.
  TLine2D FLeadLine;
  /// The ways from one contour to the next, for the preview.
  std::vector<TLine2D> FTempLines;
  std::vector<TPick> FPicks;
  TShapeSwap FSwap;
};

}  // namespace dravik::flycut
