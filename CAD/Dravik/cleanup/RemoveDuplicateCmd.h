#pragma once

#include "host/view/CADCommand.h"
#include "host/view/CommandRegistry.h"
#include "host/view/ShapeSwap.h"

namespace dravik::cleanup {

/// "RemoveDup": removes duplicate and overlapping geometry from the selection. Its parameter is the tolerance in
/// thousandths of a millimetre; outside 1 to 99999 the configured one holds.
class TRemoveDuplicateCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override;

 protected:
  void InternalCommit() override;

 private:
  TZorShapeList FShapes;
  TShapeSwap FSwap;
  double FTolerance = 0;
  bool FIsRemovePoint = false;
};

/// Starts the removal of duplicates from the menu.
class TCADRemoveDupAction : public TCADAction {
 public:
  bool StateEnable(TCADView& view) const override;
  void ExecuteView(TCADView& view) override;
};

}  // namespace dravik::cleanup
