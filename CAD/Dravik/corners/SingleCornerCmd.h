#pragma once

#include "CAD/Dravik/corners/CornerType.h"
#include "host/view/CADCommand.h"
#include "host/view/ShapeSwap.h"

namespace dravik::corners {

/// The base of the commands that treat the corner which the user clicks and then start again for the next one. The
/// right button ends the series.
class TCADSingleCornerCmd : public TCADCommand {
 public:
  void BeginCommand() override;
  void MouseUp(TMouseButton button, TShiftState shift, TPoint2D point) override;
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }

 protected:
  void InternalCommit() override;
  void AfterCommit() override;
  /// Starts the successor.
  virtual void DoAfterCommit();

  void SetTreatment(TCornerType type, double param1, double param2);
  /// The shape under the pointer, or the shapes in the dragged box.
  TZorShapeList Candidates(TPoint2D point) const;
  /// Where the box started, while one is being dragged.
  std::optional<TPoint2D> BoxCorner() const;

  bool FInSelection = false;
  TPoint2D FMouseDownWcsPos;

 private:
  TZorShapeList ShapeAtRect(TPoint2D point) const;
  /// A copy of `shape` with the corner at `location` treated, or null.
  TCurvePtr SingleCorner(const TShapePtr& shape, TPoint2D location) const;
  const std::string& FailureMessage() const;

  TShapePtr FCurveOrg;
  TShapePtr FCurveNew;
  TCornerType FCornerType = TCornerType::ssOutRound;
  double FParam1 = 0;
  double FParam2 = 0;
  TShapeSwap FSwap;
};

/// "RoundCorner". The parameter is the radius in thousandths of a millimetre; without one the last radius holds.
class TCADSingleRoundCornerCmd : public TCADSingleCornerCmd {
 public:
  static double LastRadius;

  void Create(TCADView& view, const TCmdParam& param) override;
  std::string GetCommandDesc() const override;
};

/// "ReleaseCorner", with the radius of the relief given in the same way.
class TCADSingleReleaseCornerCmd : public TCADSingleCornerCmd {
 public:
  static double LastRadius;

  void Create(TCADView& view, const TCmdParam& param) override;
  std::string GetCommandDesc() const override;
};

}  // namespace dravik::corners
