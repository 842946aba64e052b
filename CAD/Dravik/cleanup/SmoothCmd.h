#pragma once

#include "host/view/CADCommand.h"
#include "host/view/ShapeSwap.h"

namespace dravik::cleanup {

/// "Smooth": replaces the selected curves by circles or smooth curves. It asks for the tolerance; Enter or a click
/// takes the parameter (1 to 9999 thousandths of a millimetre), or without one the tolerance that was typed last.
class TCADSmoothCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  bool UserCommand(const std::string& text) override;
  void KeyDown(TKey key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void Undo() override;
  void Redo() override;
  std::string GetCommandDesc() const override;

 protected:
  void InternalCommit() override;

 private:
  void FitCurves();

  TCurveList FSrcCurves;
  TShapeSwap FSwap;
  double FTolerance = 0;
};

}  // namespace dravik::cleanup
