#pragma once

#include "host/view/CADView.h"
#include "host/view/ShapeSwap.h"

namespace dravik {

/// The base of commands that may change the order of the portion. An override of InternalCommit calls this one first.
class TCADShapeQueueCmd : public TCADCommand {
 public:
  void Undo() override { SwapOrder(); }
  void Redo() override { SwapOrder(); }

 protected:
  void InternalCommit() override;

 private:
  void SwapOrder();

  TZorDocPortion* FPortion = nullptr;
  TZorShapeList FOtherOrder;
};

/// The base of commands that place one new shape, which follows the pointer until the commit.
class TCADNewShapeCmd : public TCADCommand {
 public:
  void Paint(TCADCanvas& canvas) override;
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }

 protected:
  /// Cancels when there is no shape.
  void InternalCommit() override;

  TShapePtr FNewShape;

 private:
  TShapeSwap FSwap;
};

/// The base of commands that only measure.
class TCADMeasureCmd : public TCADCommand {
 public:
  void DrawCursor(TPoint2D screenPoint) override { View().DrawCursor(screenPoint, TCursorKind::Pick); }
};

/// Puts clones of the selected shapes into a block, and one insert of it in their place.
class TCADGroupCmd : public TCADCommand {
 public:
  void BeginCommand() override;
  std::string GetCommandDesc() const override;
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }

 protected:
  virtual TBlockPtr CreateBlock();
  void InternalCommit() override;
  /// Both are null before the commit.
  const TBlockPtr& Block() const { return FBlock; }
  const TInsertPtr& Insert() const { return FInsert; }

 private:
  TBlockPtr FBlock;
  TInsertPtr FInsert;
  TShapeSwap FSwap;
};

/// Replaces each selected insert by clones of its shapes.
class TCADUngroupCmd : public TCADCommand {
 public:
  void BeginCommand() override;
  std::string GetCommandDesc() const override;
  void Undo() override { FSwap.Undo(); }
  void Redo() override { FSwap.Redo(); }

 protected:
  /// May rework the shapes of one insert before they enter the drawing.
  virtual void AfterExploded(TZorShapes& /*shapes*/) {}
  void InternalCommit() override;

 private:
  TShapeSwap FSwap;
};

}  // namespace dravik
