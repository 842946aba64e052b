#pragma once

#include "containers/Collection.h"
#include "host/view/CADCommand.h"
#include "host/view/ShapeSwap.h"

namespace dravik::shaping {

/// A command that makes its changes through a swap, and is undone by that.
class TCmdBaseSwapping : public TCADCommand {
 public:
  void Undo() override;
  void Redo() override;

 protected:
  /// Appends new shapes to the drawing.
  void AddToPortion(const TZorShapeList& shapes);

  TShapeSwap FSwap;
};

/// What the commands that replace shapes share: BuildResult fills two lists, the commit carries them into the
/// drawing, and Undo and Redo swap them.
class TCmdBaseReplacing : public TCmdBaseSwapping {
 protected:
  /// It may cancel the command, which then leaves the drawing as it is.
  virtual void BuildResult() = 0;
  void InternalCommit() override;

  TCollection<TShapePtr> FAddList;
  /// The shapes that the commit removes. Working copies that never were in the portion may be among them.
  TCollection<TShapePtr> FDeletedList;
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
