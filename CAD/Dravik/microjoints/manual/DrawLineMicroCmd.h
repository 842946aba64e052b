#pragma once

#include <memory>
#include <optional>

#include "CAD/Dravik/leads/CheckLeadProcedure.h"
#include "CAD/Dravik/microjoints/manual/DrawLineMicro.h"
#include "host/view/CADCommand.h"

namespace dravik::microjoints {

/// "DrawLineMicro": two clicks draw a line, and each contour that it crosses gets a micro-joint there. Shift keeps the
/// line level, upright or diagonal. Each line is one step of the history and starts the command anew.
class TCADDrawLineMicroCmd : public TCADCommand {
 public:
  static constexpr const char* kName = "DrawLineMicro";

  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void MouseMove(TShiftState shift, TPoint2D point) override;
  void Paint(TCADCanvas& canvas) override;
  void Undo() override;
  void Redo() override;
  std::string GetCommandDesc() const override;
  std::string GetHintStr() const override;
  std::string GetCmdParamToStr() const override { return RecordToText(FMicroParam); }

 protected:
  void InternalCommit() override;
  void AfterCommit() override;
  /// Runs after the joints are set.
  virtual void ExtraProcess() {}
  /// The command that follows a commit.
  virtual std::string GetAfterCmdName() const { return kName; }
  virtual std::unique_ptr<leads::TCheckLeadProcedure> CreateCheckLeadProcedure() const;

 private:
  /// False when the drawing has no contour that the parameters admit.
  bool PrepareShapes();
  bool Admits(const TZorCurve& curve) const;

  drawn::TMicroParam FMicroParam;
  /// From the first click on; its end follows the pointer.
  std::optional<TLine2D> FNewLine;
  std::optional<TDrawLineMicro> FDrawLineMicro;
  std::unique_ptr<leads::TCheckLeadProcedure> FCheckLeadProcedure;
};

}  // namespace dravik::microjoints
