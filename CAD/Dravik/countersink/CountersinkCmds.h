#pragma once

#include "CAD/Dravik/countersink/ZorCountersink.h"
#include "host/view/CADCmds.h"

namespace dravik::countersink {

/// "NewCountersink": a countersink made from the parameter text follows the pointer, and a click places it.
class TCADNewCountersinkCmd : public TCADNewShapeCmd {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void MouseMove(TShiftState shift, TPoint2D point) override;
  void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override;

 private:
  TCADSetCntSinkPrm FParam;
  /// A size of the parameter that is refused.
  std::optional<double> FSizeBeyondBound;
  TCountersinkPtr FCountersink;
};

/// The base of the commands that put one new shape in the place of each old one.
class TCADReplaceHolesCmd : public TCADCommand {
 public:
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }

 protected:
  struct TReplacement {
    TShapePtr Old;
    TShapePtr New;
  };

  void InternalCommit() override;

  std::vector<TReplacement> FReplacements;

 private:
  TShapeSwap FSwap;
};

/// "SetCountersink": the selected circles and countersinks become countersinks of the parameter text.
class TCADSetCountersinkCmd : public TCADReplaceHolesCmd {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override;

 protected:
  /// Makes the new countersinks and deselects all other shapes. False when there is none.
  virtual bool RenewCounterSinks();

 private:
  std::optional<TCADSetCntSinkPrm> FParam;
};

/// "CountersinkToCircle": the countersinks of one size become plain circles.
class TCADCountersinkToCircleCmd : public TCADReplaceHolesCmd {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override;

 private:
  std::optional<TCountersinkToCirclePrm> FParam;
};

}  // namespace dravik::countersink
