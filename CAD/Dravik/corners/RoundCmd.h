#pragma once

#include "CAD/Dravik/corners/BevelCornerParam.h"
#include "host/view/CADCommand.h"
#include "host/view/ShapeSwap.h"

namespace dravik::corners {

/// "Rounding": fillets every corner of the selected polylines and poly-Beziers once the user confirms. The parameter is
/// the radius in thousandths of a millimetre; without one it is 1 mm.
class TCADRoundCmd : public TCADCommand {
 public:
  /// The radius that the host offers in its dialog.
  static double LastRadius;

  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  std::string GetCommandDesc() const override;
  void Undo() override;
  void Redo() override;

 protected:
  virtual void GetCreateParam(const TCmdParam& param);
  /// The curve that is to replace `shape`, or null.
  virtual TShapePtr RoundCorner(const TShapePtr& shape);
  /// The same for any treatment. It counts the shape as modified or as ignored.
  TShapePtr TreatCorners(const TShapePtr& shape, TCornerType type, double param1, double param2);
  void InternalCommit() override;

 private:
  TZorShapeList FShapesOrg;
  TShapeSwap FSwap;
  double FRadius = 0;
  int ModifyNumber = 0;
  int IgnoreNumber = 0;
};

/// "AutoBevelCorner": the same at once, with the treatment of a TBevelCornerParam.
class TCADAutoBevelCornerCmd : public TCADRoundCmd {
 public:
  void BeginCommand() override;
  std::string GetCmdParamToStr() const override { return FParam.ToText(); }

 protected:
  void GetCreateParam(const TCmdParam& param) override;
  TShapePtr RoundCorner(const TShapePtr& shape) override;

 private:
  TBevelCornerParam FParam;
};

}  // namespace dravik::corners
