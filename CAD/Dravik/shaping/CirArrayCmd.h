#pragma once

#include "CAD/Dravik/shaping/CirArrayParam.h"
#include "CAD/Dravik/shaping/ReplacingCmd.h"

namespace dravik::shaping {

/// "CircularArray": adds copies of the selection, turned about a centre that is clicked, typed or given in the record.
class TCADCirArrayCmd : public TCmdBaseSwapping {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) override;
  bool UserCommand(const std::string& text) override;
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override { return RecordToText(FParam); }

 protected:
  void InternalCommit() override;

 private:
  void GenerateParam();
  TPoint2D GenerateArrayCenter() const;
  void CommitAbout(TPoint2D centre);

  TCADCirArrayParam FParam;
  std::optional<TPoint2D> FArrayCentre;
  /// The step in radians; 0 when the record gives none.
  double FArrayAngle = 0;
  int FArrayNum = 0;
};

}  // namespace dravik::shaping
