#pragma once

#include "CAD/Dravik/editing/CurveTrim.h"
#include "CAD/Dravik/editing/ModifyShapeCmd.h"

namespace dravik::editing {

/// "Trim": shows the piece of a curve that lies under the pointer, between two cutting points, and removes it on a
/// click. A drag across one curve trims it at the middle of the drag.
class TCADTrimCommand : public TCADModifyShapeCmd {
 public:
  void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void MouseMove(TShiftState shift, TPoint2D point) override;
  void MouseUp(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void Paint(TCADCanvas& canvas) override;
  std::string GetCommandDesc() const override;

 private:
  /// Aims FTrim at a point of the picked curve.
  void NewCheckCanTrim(TPoint2D point);

  std::optional<TCurveTrim> FTrim;
  TCurvePtr FDrawShape;
};

}  // namespace dravik::editing
