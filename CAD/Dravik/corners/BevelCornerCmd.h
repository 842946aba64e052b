#pragma once

#include "CAD/Dravik/corners/BevelCornerParam.h"
#include "CAD/Dravik/corners/SingleCornerCmd.h"

namespace dravik::corners {

/// "BevelCorner": treats clicked corners as a TBevelCornerParam says, and previews the result under the pointer. Shift
/// swaps the two sizes. A sharp corner can also be restored by dragging a box over what is to go.
class TCADSingleBevelCornerCmd : public TCADSingleCornerCmd {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void MouseMove(TShiftState shift, TPoint2D point) override;
  void MouseUp(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void KeyDown(TKey key, TShiftState shift) override;
  void Paint(TCADCanvas& canvas) override;
  std::vector<TMenuItem> CreateMenuItems() override;
  std::string GetHintStr() const override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override { return FParam.ToText(); }

 protected:
  void DoAfterCommit() override;

 private:
  void UpdateLWChange();
  void UpdateHintCurve(TPoint2D point);

  TBevelCornerParam FParam;
  TPoint2D FCurPt;
  /// A button is down, and moving on will drag a box.
  bool FMouseDown = false;
  /// The pieces that a click would add.
  TCurveList FMovingShapes;
};

}  // namespace dravik::corners
