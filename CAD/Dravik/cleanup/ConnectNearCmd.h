#pragma once

#include "host/view/CADCmds.h"

namespace dravik::cleanup {

/// "ConnectNear": joins the selected open curves whose ends lie near each other, those of one port, bending mark and
/// fly-gap flag only, and closes a curve whose own ends do. Its parameter is the widest gap in thousandths of a
/// millimetre; outside 1 to 99999 that is 0.1 mm.
class TCADConnectNearCmd : public TCADShapeQueueCmd {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void Undo() override;
  void Redo() override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override;

 protected:
  void InternalCommit() override;

 private:
  TCurveList FCurveList;
  TShapeSwap FSwap;
  double FAutoConnectDistance = 0;
};

}  // namespace dravik::cleanup
