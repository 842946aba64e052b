#pragma once

#include "CAD/Dravik/flycut/circles/CircleFlyParam.h"
#include "CAD/Dravik/flycut/circles/CircleList.h"
#include "host/view/CommandRegistry.h"
#include "host/view/ShapeSwap.h"

namespace dravik::flycut {

/// "CircleFly": chains the selected circles, port by port, into fly-cuts. It cancels when no two can be chained.
class TCADCircleFlyCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }
  std::string GetCommandDesc() const override;
  std::string GetCmdParamToStr() const override { return RecordToText(FCircleFlyParam); }

 protected:
  void InternalCommit() override;

 private:
  struct TCollected;

  TCollected Collect();
  /// The circle that is cut for a selected shape, or null.
  TCirclePtr CircleOf(const TShapePtr& shape) const;
  void InitHoles(const TZorShapeList& allShapes);
  /// The lists of circles that may be chained with each other.
  std::vector<TCircles> GroupCircles(const TCollected& collected) const;
  TCircles SortCircles(const TCircles& circles) const;
  TCircleList CreateCircleList(TCircles circles);

  TCircleFlyParam FCircleFlyParam;
  TCircleSources FOrgCurves;
  TFlyObstacles FHoles;
  std::vector<TCircleList> FCircleGroups;
  TShapeSwap FSwap;
};

/// Both actions note their choice in the configuration and start "CircleFly" with its defaults.
class TCADCircleFlyAction : public TCADAction {
 public:
  bool StateEnable(TCADView& view) const override;
  void ExecuteView(TCADView& view) override;

 protected:
  virtual bool IsCircleSort() const { return false; }
};

/// The circle fly-cut that sorts the circles first.
class TCADCircleFlySortAction : public TCADCircleFlyAction {
 protected:
  bool IsCircleSort() const override { return true; }
};

}  // namespace dravik::flycut
