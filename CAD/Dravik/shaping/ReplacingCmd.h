#pragma once

#include "containers/Collection.h"
#include "host/view/CADCommand.h"
#include "host/view/ShapeSwap.h"

namespace dravik::shaping {

/// What the commands that replace shapes share: BuildResult fills two lists, the commit carries them into the
/// drawing, and Undo and Redo swap them.
class TCmdBaseReplacing : public TCADCommand {
 public:
  void Undo() override;
  void Redo() override;

 protected:
  virtual void BuildResult() = 0;
  void InternalCommit() override;
  const TShapeSwap& Swap() const { return FSwap; }

  TCollection<TShapePtr> FAddList;
  /// The shapes that the commit removes. Working copies that never were in the portion may be among them.
  TCollection<TShapePtr> FDeletedList;

 private:
  TShapeSwap FSwap;
};

/// Works on the selected curves, commits at once and leaves its result selected.
class TCmdBaseWithSelection : public TCmdBaseReplacing {
 public:
  void BeginCommand() override;
  void Redo() override;

 protected:
  void InternalCommit() override;

  TCurveList FCandidates;
};

}  // namespace dravik::shaping
