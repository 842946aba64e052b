/*
 * Makes a command's shape changes and records them in two lists, removed and added. Undo and Redo
 * are one swap with the lists exchanged, so the same shape objects come and go.
 */
#include "host/view/ShapeSwap.h"

namespace dravik {
namespace {

void SelectLive(const TZorShapeList& shapes) {
  for (const TShapePtr& shape : shapes) {
    // Passes over shapes that are absent now, such as an added one that was replaced later.
    if (!shape->IsDeleted()) shape->SetSelected(true);
  }
}

void SwapPresence(const TZorShapeList& coming, const TZorShapeList& going) {
  // Restoring comes first, so that a shape in both lists ends up removed whichever way the swap
  // runs.
  for (const TShapePtr& shape : coming) shape->Restore();
  for (const TShapePtr& shape : going) shape->Remove();
}

}  // namespace

void TShapeSwap::Remove(const TShapePtr& shape) {
  if (shape->IsDeleted()) return;
  shape->Remove();
  FRemoved.push_back(shape);
}

void TShapeSwap::Remove(const TZorShapeList& shapes) {
  for (const TShapePtr& shape : shapes) Remove(shape);
}

void TShapeSwap::Add(TZorShapes& collection, const TShapePtr& shape) {
  collection.Add(shape);
  FAdded.push_back(shape);
}

void TShapeSwap::AddAfter(const TZorShape& reference, const TShapePtr& shape) {
  Assert(reference.Owner() != nullptr, "The reference shape is in no drawing.");
  reference.Owner()->InsertAfter(shape, reference);
  FAdded.push_back(shape);
}

void TShapeSwap::Replace(const TShapePtr& oldShape, const TZorShapeList& newShapes) {
  const TZorShape* previous = oldShape.get();
  for (const TShapePtr& shape : newShapes) {
    AddAfter(*previous, shape);
    // Moving the reference on keeps the order: X replaced by A and B gives X, A, B, where
    // inserting behind X each time would give X, B, A.
    previous = shape.get();
  }
  Remove(oldShape);
}

void TShapeSwap::SelectAdded() const { SelectLive(FAdded); }

void TShapeSwap::SelectRemoved() const { SelectLive(FRemoved); }

void TShapeSwap::Undo() const { SwapPresence(FRemoved, FAdded); }

void TShapeSwap::Redo() const { SwapPresence(FAdded, FRemoved); }

}  // namespace dravik
