#pragma once

#include "CAD/Dravik/shaping/DoubleClickCmd.h"
#include "CAD/Dravik/shaping/SnipParam.h"

namespace dravik::shaping {

/// "SplitArea": cuts the closed contours along a line, labels the cuts and packs the pieces into blocks.
class TCADSnipCmd : public TCmdBaseWithDoubleClick {
 public:
  /// Kept from one start to the next, so that the labels go on counting.
  static inline TCADSnipParam Params;

  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override { return RecordToText(Params); }

 protected:
  std::string EndPointPrompt() const override;
  void BuildResult() override;

 private:
  void AddTxtShapes(const TLine2D& chord);
  void AutoBlock();
};

}  // namespace dravik::shaping
