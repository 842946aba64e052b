#pragma once

#include "CAD/Dravik/editing/ReplaceSlitParam.h"
#include "host/view/CADCommand.h"
#include "host/view/ShapeSwap.h"

namespace dravik::editing {

/// "SlitReplace": in the selected outlines, closes each notch that is too narrow to be cut round, and adds a single
/// line along its middle.
class TCADSlitReplaceCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override { return RecordToText(FParam); }

 protected:
  void InternalCommit() override;

 private:
  void PrepareCurveList();

  TReplaceSlitParam FParam;
  TCurveList FSources;
  TShapeSwap FSwap;
};

}  // namespace dravik::editing
