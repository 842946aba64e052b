/*
 * Does the commit and undo work shared by commands that reorder, add, group or ungroup shapes.
 * Adding, grouping and ungrouping cancel when there is nothing to work on; otherwise they open a
 * view update and make their change through a shape swap, which Undo and Redo replay. Reordering
 * keeps one saved sequence instead and exchanges it with the current one.
 */
#include "host/view/CADCmds.h"

#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorInsert.h"

namespace dravik {
namespace {

/// The members of a common-line group are left out: their path would be lost.
TZorShapeList EditableSelection(const TCADView& view) {
  TZorShapeList shapes = view.AllShapes();
  std::erase_if(shapes, [](const TShapePtr& shape) { return !shape->IsSelected() || !shape->CanEdit(); });
  return shapes;
}

}  // namespace

void TCADShapeQueueCmd::InternalCommit() {
  FPortion = &View().Portion();
  // Saved before the derived command reorders anything, so this is the order that the first Undo
  // loads.
  FOtherOrder = FPortion->GetShapes().SequenceSave();
}

void TCADShapeQueueCmd::SwapOrder() {
  if (!FPortion) return;
  TZorShapes& shapes = FPortion->GetShapes();
  // With A stored and B current, this loads A and stores B; the next call does the reverse. That
  // is why Undo and Redo can share it.
  shapes.SequenceLoad(std::exchange(FOtherOrder, shapes.SequenceSave()));
}

void TCADNewShapeCmd::Paint(TCADCanvas& canvas) {
  canvas.Clear();
  if (FNewShape) canvas.DrawShape(*FNewShape, {TCADCanvas::kPreviewColor});
}

void TCADNewShapeCmd::InternalCommit() {
  // Cancel ends the running state, so Commit returns right after this call, before its bound check
  // and AfterCommit.
  if (!FNewShape) return Cancel();
  const TViewUpdate update(View());
  FSwap.Add(View().Portion().GetShapes(), FNewShape);
}

void TCADGroupCmd::BeginCommand() { Commit(); }

std::string TCADGroupCmd::GetCommandDesc() const { return Cadstrs::SCmdGroup; }

TBlockPtr TCADGroupCmd::CreateBlock() { return std::make_shared<TZorBlock>(); }

void TCADGroupCmd::InternalCommit() {
  const TZorShapeList members = EditableSelection(View());
  if (members.empty()) {
    View().ShowMessage(Cadstrs::SNothingToGroup);
    return Cancel();
  }
  const TViewUpdate update(View());
  FBlock = CreateBlock();
  for (const TShapePtr& member : members) FBlock->GetShapes().Add(CloneOf(member));
  FInsert = std::make_shared<TZorInsert>(FBlock);
  // The insert is placed by the last member of the list, before the members are removed.
  FSwap.AddAfter(*members.back(), FInsert);
  FSwap.Remove(members);
  FSwap.SelectAdded();
}

void TCADUngroupCmd::BeginCommand() { Commit(); }

std::string TCADUngroupCmd::GetCommandDesc() const { return Cadstrs::SCmdUngroup; }

void TCADUngroupCmd::InternalCommit() {
  const auto inserts = OfClass<TZorInsert>(EditableSelection(View()));
  if (inserts.empty()) {
    View().ShowMessage(Cadstrs::SNothingToUngroup);
    return Cancel();
  }
  const TViewUpdate update(View());
  for (const TInsertPtr& insert : inserts) {
    TZorShapes pieces;
    insert->ExplodeTo(pieces);
    // Live is read only after this hook, so a piece that the hook deletes does not enter the
    // drawing.
    AfterExploded(pieces);
    FSwap.Replace(insert, pieces.Live());
  }
  FSwap.SelectAdded();
}

}  // namespace dravik
