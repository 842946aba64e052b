#pragma once

#include "CAD/Dravik/editing/ModifyShapeCmd.h"
#include "host/kernel/CurveExtends.h"

namespace dravik::editing {

/// "Extend": shows how the nearer end of the line, arc or open polyline under the pointer would reach the next
/// boundary, and lengthens it on a click.
class TCADExtendCommand : public TCADModifyShapeCmd {
 public:
  void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void MouseMove(TShiftState shift, TPoint2D point) override;
  void Paint(TCADCanvas& canvas) override;
  std::string GetCommandDesc() const override;

 private:
  std::optional<TCurveExtension> CheckCanExtend(TPoint2D point);

  TZorCurveExtends FExtender;
  /// The curve that the extender is set up for.
  TCurvePtr FOriShape;
  std::optional<TCurveExtension> FExtension;
};

}  // namespace dravik::editing
