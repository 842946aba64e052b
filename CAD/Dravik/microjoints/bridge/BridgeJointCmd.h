#pragma once

#include "CAD/Dravik/microjoints/bridge/BridgeJoint.h"
#include "host/view/CADCmds.h"

namespace dravik::microjoints {

/// "Bridge": joins the neighbouring contours along a line of two picks. The parameter 1 leaves inserts alone.
///
/// The sizes of a bridge come from GetParams, which is for a host to override; without that, the command cancels at
/// the second pick.
class TCADBridgeJointCmd : public TCADShapeQueueCmd {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void MouseMove(TShiftState shift, TPoint2D point) override;
  void Paint(TCADCanvas& canvas) override;
  void Undo() override;
  void Redo() override;
  std::string GetCommandDesc() const override;

 protected:
  /// May change the length limit and the width that it is offered. False cancels the command.
  virtual bool GetParams(double& /*lenMax*/, double& /*width*/) { return false; }
  void InternalCommit() override;

 private:
  void PrepareCurve();
  void DrawBridgeLine(TCADCanvas& canvas) const;

  double FBridgeLenMax = 2;
  double FBridgeWidth = 1;
  bool FIsSupportInsert = true;
  /// Nothing before the first pick.
  std::optional<TLine2D> FLine;
  TBridgeJointPlan FPlan;
  TShapeSwap FSwap;
};

}  // namespace dravik::microjoints
