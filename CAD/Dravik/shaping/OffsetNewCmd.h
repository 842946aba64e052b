#pragma once

#include "CAD/Dravik/shaping/ReplacingCmd.h"
#include "host/kernel/OffsetServiceIntf.h"
#include "host/view/OffsetParam.h"

namespace dravik::shaping {

/// "OffsetNew": adds offset copies of the selected curves, which stay as they are.
class TCADOffsetNewCmd : public TCmdBaseSwapping {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override { return RecordToText(FSettings.value_or(TSettings{})); }

 protected:
  void InternalCommit() override;

 private:
  struct TSettings {
    double NewSize = 0;
    double NewSize2 = 0;
    int NewCorner = 0;
    TOffsetStyle NewStyle{};
    bool ClosedOnly = false;
    DRAVIK_FIELDS(AsLength(NewSize), AsLength(NewSize2), NewCorner, NewStyle, ClosedOnly)
  };

  TCurveList CopiesOf(const TZorCurve& curve, ICADOffsetService& service) const;

  /// Nothing when the command was started without a record.
  std::optional<TSettings> FSettings;
  TCurveList FOrgList;
};

}  // namespace dravik::shaping
