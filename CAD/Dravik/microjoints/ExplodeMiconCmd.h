#pragma once

#include "host/view/CADCmds.h"
#include "host/view/CommandRegistry.h"

namespace dravik::microjoints {

/// "ExplodeMicon": replaces each selected curve that has micro-joints by the pieces between them, which go to the end
/// of the cutting order.
class TCADExplodeMiconCmd : public TCADShapeQueueCmd {
 public:
  static constexpr const char* kName = "ExplodeMicon";

  void BeginCommand() override;
  void Undo() override;
  void Redo() override;
  std::string GetCommandDesc() const override;

 protected:
  void InternalCommit() override;

 private:
  TCurveList FOldCurves;
  TShapeSwap FSwap;
};

/// The menu entry of "ExplodeMicon".
class TCADExplodeMiconAction : public TCADAction {
 public:
  bool StateEnable(TCADView& view) const override;
  void ExecuteView(TCADView& view) override;
};

}  // namespace dravik::microjoints
