#pragma once

#include "host/kernel/Handles.h"
#include "host/view/CADCommand.h"

namespace dravik {

/// Makes common-line groups of the view's portion, as one entry of the history. It has no name: fill it with AddGroup
/// and hand it to the command manager. Without a group it cancels.
class TCADCoedgeGroupsCmd : public TCADCommand {
 public:
  /// `path` is to be cut in place of the members' own contours.
  void AddGroup(TZorShapeList members, TZorShapeList path);

  void BeginCommand() override;
  std::string GetCommandDesc() const override { return "Common lines"; }
  void Undo() override;
  void Redo() override;

 protected:
  void InternalCommit() override;

 private:
  struct TGroup {
    TZorShapeList Members;
    TZorShapeList Path;
    std::shared_ptr<TVyCoedgeNode> Node;
  };

  std::vector<TGroup> FGroups;
  TVyTopNode* FTree = nullptr;
};

}  // namespace dravik
