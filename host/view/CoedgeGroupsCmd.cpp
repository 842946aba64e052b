/*
 * Gathers groups first and builds them in the tree on commit, keeping the node each one gets, so
 * that undo and redo take out and put back those same nodes.
 */
#include "host/view/CoedgeGroupsCmd.h"

#include "host/kernel/VyCoedgeNode.h"
#include "host/view/CADView.h"

namespace dravik {

void TCADCoedgeGroupsCmd::AddGroup(TZorShapeList members, TZorShapeList path) {
  FGroups.push_back({std::move(members), std::move(path), nullptr});
}

void TCADCoedgeGroupsCmd::BeginCommand() { FGroups.empty() ? Cancel() : Commit(); }

void TCADCoedgeGroupsCmd::InternalCommit() {
  const TViewUpdate update(View());
  // Undo and Redo use this pointer and the nodes set below, so they need a commit before them.
  FTree = &View().Portion().GetTopNode();
  for (TGroup& group : FGroups) group.Node = FTree->AddGroup(group.Members, group.Path);
}

void TCADCoedgeGroupsCmd::Undo() {
  const TViewUpdate update(View());
  for (const TGroup& group : FGroups) FTree->RemoveGroup(*group.Node);
}

void TCADCoedgeGroupsCmd::Redo() {
  const TViewUpdate update(View());
  for (const TGroup& group : FGroups) FTree->RestoreGroup(group.Node);
}

}  // namespace dravik
