#pragma once

#include "CAD/Dravik/sequence/SortParam.h"
#include "CAD/Dravik/sequence/SortRecords.h"
#include "host/view/CADCommand.h"

namespace dravik::sequence {

/// "sortblock": puts the shapes within the one selected insert into cutting order.
class TCADSortBlockShapesCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void Undo() override;
  void Redo() override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override { return RecordToText(FSortParam); }

 protected:
  void InternalCommit() override;

 private:
  TSortParam FSortParam;
  TInsertPtr FInsert;
  TSortRecords FRecords;
};

}  // namespace dravik::sequence
