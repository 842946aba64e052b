#pragma once

#include <vector>

#include "CAD/Dravik/microjoints/stops/AutoCurveStopParam.h"
#include "host/view/CADCommand.h"
#include "host/view/ChangeRecords.h"

namespace dravik::microjoints {

/// Replaces the stop points of curves by one at each sharp corner, where the head then waits for the material to cool.
/// A derived class says which shapes, with Collect, and commits.
class TAutoCurveStopCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void Undo() override { FChanges.Undo(); }
  void Redo() override { FChanges.Redo(); }
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override { return RecordToText(FParam); }

 protected:
  /// Plans the stops of the shapes' curves, and answers whether the commit has anything to do.
  bool Collect(const TZorShapeList& shapes);
  void InternalCommit() override;
  /// Runs after the stops are set.
  virtual void ExtraProcess() {}

 private:
  struct TChangeRec {
    TCurvePtr Curve;
    TZorMiconList NewMicons;
  };

  void ProcessCurveRec(const TCurvePtr& curve);

  TCADAutoCurveStopParam FParam;
  std::vector<TChangeRec> FChangeList;
  TChangeRecords<> FChanges;
};

/// "AutoCurveStop": on the selection, or on everything when nothing is selected.
class TCADAutoCurveStopCmd : public TAutoCurveStopCmd {
 public:
  void BeginCommand() override;
};

}  // namespace dravik::microjoints
