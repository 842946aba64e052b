#pragma once

#include "host/view/CADCmds.h"

namespace dravik::shaping {

/// "CurveLengthMeasure": the length along a curve between two picked points. Space takes the other way round a closed
/// curve. The parameter 1 also writes the points and the length into the view.
class TCADCurveLengthMeasureCmd : public TCADMeasureCmd {
 public:
  static constexpr const char* kName = "CurveLengthMeasure";

  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void KeyDown(TKey key, TShiftState shift) override;
  void Paint(TCADCanvas& canvas) override;
  std::string GetCommandDesc() const override;
  std::string GetHintStr() const override;
  std::string GetCmdParamToStr() const override { return FShowMeatureInView ? "true" : "false"; }

 protected:
  void InternalCommit() override;
  void AfterCommit() override;

 private:
  void PickStart(TPoint2D point);
  /// From the start point to `end`; null when there is nothing between them.
  TCurvePtr PieceTo(TPoint2D end) const;

  /// Null until the first click.
  TCurvePtr FCurve;
  TPoint2D FStartPoint;
  TPoint2D FEndPoint;
  /// The way follows the curve's own direction.
  bool FEqualClockwise = true;
  bool FShowMeatureInView = false;
};

}  // namespace dravik::shaping
