#pragma once

#include "CAD/Dravik/cleanup/RemoveTrivialCmdParam.h"
#include "host/view/CADCmds.h"

namespace dravik::cleanup {

/// "RemoveTrivial": removes the negligible shapes of the whole portion, whatever is selected.
class TRemoveTrivialCmd : public TCADShapeQueueCmd {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }
  std::string GetCommandDesc() const override;

 protected:
  void InternalCommit() override;

 private:
  TZorShapeList FDeletedList;
  TShapeSwap FSwap;
  double FSize = TRemoveTrivialCmdParam{}.Size;
};

}  // namespace dravik::cleanup
