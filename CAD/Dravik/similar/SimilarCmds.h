#pragma once

#include "CAD/Dravik/similar/BatchEditCmdParam.h"
#include "host/view/CADView.h"
#include "host/view/CommandRegistry.h"
#include "host/view/ShapeSwap.h"

namespace dravik::similar {

/// "SelectSimilar": adds to the one selected shape those that are congruent to it; with a parameter above 0, only
/// those in the same orientation.
class TCADSelectSimilarCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  std::string GetCommandDesc() const override;

 protected:
  void InternalCommit() override;

 private:
  bool FCoDir = false;
  TShapePtr FShape;
};

/// Starts "SelectSimilar" for copies in any orientation.
class TCADSelectSimilarAction : public TCADAction {
 public:
  bool StateEnable(TCADView& view) const override;
  void ExecuteView(TCADView& view) override;
};

/// Starts "SelectSimilar" for copies in the same orientation.
class TCADSelectSimilar1Action : public TCADSelectSimilarAction {
 public:
  void ExecuteView(TCADView& view) override;
};

/// "BatchEdit": replaces a shape by a new one, and each shape congruent to it by a copy of the new one that is moved
/// and turned alike. A shape that keeps its class changes in place, unless it is an insert.
class TCADBatchEditCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override;
  void BeginCommand() override;
  void Undo() override;
  void Redo() override;
  std::string GetCommandDesc() const override;

 protected:
  void InternalCommit() override;

 private:
  /// A shape that changed in place, with copies of it before and after.
  struct TAssignment {
    TShapePtr Shape;
    TShapePtr Old;
    TShapePtr New;
  };

  void DoBatchEdit();
  void DoBlockEdit();
  void Replace(const TShapePtr& oldShape, const TShapePtr& newShape);

  TBatchEditCmdParam FParam;
  std::vector<TAssignment> FAssignments;
  TShapeSwap FSwap;
};

}  // namespace dravik::similar
