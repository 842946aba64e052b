#pragma once

#include "CAD/Dravik/flycut/StartPosition.h"
#include "host/view/CADCommand.h"
#include "host/view/ShapeSwap.h"

namespace dravik::flycut {

/// The base of the fly-cuts that sweep the selection line by line. The parameter is the start position.
class TCADScanCmd : public TCADCommand {
 public:
  /// Loads the fly-cut parameters.
  void Create(TCADView& view, const TCmdParam& param) override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override;
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }

 protected:
  /// Calls `analyze` for each selected curve, in the order of selecting, and shows the progress.
  void AnalyzeSelection(const std::function<void(const TCurvePtr&)>& analyze) const;

  TStartPosition FHomeRefType{};
  bool FReserveMicon = false;
  TShapeSwap FSwap;
};

}  // namespace dravik::flycut
