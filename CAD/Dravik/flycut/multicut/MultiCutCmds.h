#pragma once

#include "host/view/CADCmds.h"

namespace dravik::flycut {

class TMultiCutBlock;

/// "multicut": groups the selection into a multi-cut block, in which the cut of every curve ends 3 mm early.
class TMultiCutGroupCmd : public TCADGroupCmd {
 protected:
  void InternalCommit() override;
  TBlockPtr CreateBlock() override;
};

/// "breakMultiCut": replaces each selected multi-cut insert by its contours, with the cut starts that they had before.
class TCADBreakMultyBlockCmd : public TCADCommand {
 public:
  void BeginCommand() override;
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }
  std::string GetCommandDesc() const override;

 protected:
  void InternalCommit() override;

 private:
  void BreakMultyBlock(const TMultiCutBlock& block, const TZorInsert& insert);

  TShapeSwap FSwap;
};

}  // namespace dravik::flycut
