#pragma once

#include "host/view/CADCommand.h"
#include "host/view/ShapeSwap.h"

namespace dravik::flycut::radar {

/// "JudgeRadarScan": cuts the selected spokes back and forth, each pair in one pass, and then the concentric arcs ring
/// by ring. The parameter 1 starts with the outermost ring, any other with the innermost.
class TCADFlyScanCutCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override;
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }

 protected:
  void InternalCommit() override;

 private:
  void Refuse(const std::string& message);

  int FCircleSortStyle = 0;
  TZorShapeList Deleteshapes;
  TInsertPtr AddShape;
  TShapeSwap FSwap;
};

}  // namespace dravik::flycut::radar
