/*
 * Carries the results of commands into the drawing through one swap, which Undo and Redo then
 * replay. A replacing commit calls BuildResult first, then records the removals, then the
 * additions. The variant for selections also selects the added shapes after a commit and after a
 * redo.
 */
#include "CAD/Dravik/shaping/ReplacingCmd.h"

#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorCurve.h"
#include "host/view/CADView.h"

namespace dravik::shaping {

void TCmdBaseSwapping::Undo() {
  const TViewUpdate update(View());
  FSwap.Undo();
}

void TCmdBaseSwapping::Redo() {
  const TViewUpdate update(View());
  FSwap.Redo();
}

void TCmdBaseSwapping::AddToPortion(const TZorShapeList& shapes) {
  const TViewUpdate update(View());
  for (const TShapePtr& shape : shapes) FSwap.Add(View().Portion().GetShapes(), shape);
}

void TCmdBaseReplacing::InternalCommit() {
  const TViewUpdate update(View());
  BuildResult();
  // BuildResult may have cancelled the command. Nothing has gone into the swap by then, so leaving
  // here keeps the drawing unchanged.
  if (State() != TCmdState::Running) return;
  TZorShapes& shapes = View().Portion().GetShapes();
  for (const TShapePtr& shape : FDeletedList) {
    if (shapes.Contains(*shape)) FSwap.Remove(shape);
  }
  for (const TShapePtr& shape : FAddList) FSwap.Add(shapes, shape);
  // The command lives on in the history, where the swap is all that it needs.
  FDeletedList.Clear();
  FAddList.Clear();
  View().ShowMessage(Cadstrs::SFinished);
}

void TCmdBaseWithSelection::BeginCommand() {
  FCandidates = OfClass<TZorCurve>(View().Selection());
  if (FCandidates.empty()) return Cancel();
  Commit();
}

void TCmdBaseWithSelection::InternalCommit() {
  const TViewUpdate update(View());
  TCmdBaseReplacing::InternalCommit();
  FSwap.SelectAdded();
}

void TCmdBaseWithSelection::Redo() {
  const TViewUpdate update(View());
  TCmdBaseReplacing::Redo();
  FSwap.SelectAdded();
}

}  // namespace dravik::shaping
