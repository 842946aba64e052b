#pragma once

#include "CAD/Dravik/leads/CheckLeadProcedure.h"
#include "CAD/Dravik/sequence/SortParam.h"
#include "CAD/Dravik/sequence/SortRecords.h"
#include "host/view/CADCmds.h"

namespace dravik::sequence {

/// "sort": puts the shapes of the portion into cutting order, then the contours within each part along that order.
class TCADSortGraphicsCmd : public TCADShapeQueueCmd {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void Undo() override;
  void Redo() override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override { return RecordToText(FSortParam); }

 protected:
  void InternalCommit() override;
  void AfterCommit() override;

 private:
  /// On a plate the parts are finished: only their order and their starts change.
  bool IsPlate() const;
  void SortPortion();
  void GroupInnerSort(TPoint2D startPt);

  TSortParam FSortParam;
  int FMarkGroupStyle = 0;
  TSortRecords FRecords;
  leads::TCheckLeadProcedureInDraw FCheckLeadProcedure;
};

/// "DrawSortFromNest": the same, under a class of its own.
class TCADSortGraphicsExCmd : public TCADSortGraphicsCmd {};

}  // namespace dravik::sequence
