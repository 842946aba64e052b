#pragma once

#include "CAD/Dravik/leads/ClearMiconParam.h"
#include "containers/Collection.h"
#include "host/view/ChangeRecords.h"

namespace dravik::microjoints {

/// "ClearMicon": removes micro-joints, stop points or both from a range of shapes. A placed part is cleared in its
/// block and in every placement of that block; one of a common-line group is cleared on the group's path and keeps the
/// entries of its own contours.
class TClearAllMicroCmd : public TCADCommand {
 public:
  /// What the command does without a parameter.
  static constexpr leads::TClearMiconParam kDefaultParam{TCmdApplyRange::SelectionOrPortion, TMiconKind::Joint};

  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override { Commit(); }
  void Undo() override { FCurveList.Undo(); }
  void Redo() override { FCurveList.Redo(); }
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override { return RecordToText(FClearMiconParam); }

 protected:
  void InternalCommit() override;
  /// For a host that keeps more about its common lines. It runs after the clearing.
  virtual void ClearCommonPart() {}

 private:
  TZorShapeList ShapesToClear() const;
  void ClearPlacedParts(const TCollection<TBlockPtr>& blocks);
  /// Those that are no bevelling shapes.
  void RecordedMicon(const TCurveList& curves);
  void RecordedMicon(const TCurvePtr& curve);

  leads::TClearMiconParam FClearMiconParam = kDefaultParam;
  TChangeRecords<> FCurveList;
};

}  // namespace dravik::microjoints
