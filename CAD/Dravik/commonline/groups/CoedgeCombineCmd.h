#pragma once

#include "CAD/Dravik/commonline/groups/RectCoedgeCombine.h"
#include "host/view/CADCmds.h"

namespace dravik::commonline::groups {

/// "Coedge": replaces each group of selected parts that share sides by one insert, which cuts those sides once.
/// A regular grid of rectangles is walked by a strategy; anything else becomes snake groups.
class TCADCoedgeCombineCmd : public TCADShapeQueueCmd {
 public:
  void BeginCommand() override;
  void Undo() override;
  void Redo() override;
  std::string GetCommandDesc() const override;

 protected:
  enum class TRectCombineType { Grid = 1, Cancelled = 2, NoGrid = 4 };

  /// May adjust how a grid is walked. Grid goes on, and NoGrid has the cells combined like any other parts.
  virtual TRectCombineType GetRectCoedgeParam(TRectCoedgeParam& /*param*/) { return TRectCombineType::Grid; }
  void InternalCommit() override;

 private:
  TRectCombineType TryRectCombine(const TZorShapeList& shapes);
  void Place(TCommonResult& result);

  TCommonResults FResults;
  TRectCombineType FRectCombineType = TRectCombineType::NoGrid;
  TShapeSwap FSwap;
};

}  // namespace dravik::commonline::groups
