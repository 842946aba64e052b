/*
 * Selects the shapes similar to a given one, or replaces a shape and, on request, its copies. Both
 * commands check their input in BeginCommand, which either cancels or commits, and search through
 * TCADSimilarShapes. A replacement is recorded either in FSwap, when the shape is exchanged, or in
 * FAssignments, when it is overwritten in place; Undo and Redo go through both.
 */
#include "CAD/Dravik/similar/SimilarCmds.h"

#include <typeinfo>

#include "CAD/Dravik/similar/SimilarShapes.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::similar {
namespace {

/// One degree for angles, and as many millimetres for lengths.
constexpr double kTolerance = kPi / 180;

// Compares the exact dynamic classes, so a derived class does not count as its base.
bool IsOfSameClass(const TZorShape& a, const TZorShape& b) { return typeid(a) == typeid(b); }

}  // namespace

void TCADSelectSimilarCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  FCoDir = param.AsInteger() > 0;
}

void TCADSelectSimilarCmd::BeginCommand() {
  const TZorShapeList selection = View().Selection();
  if (selection.size() > 1) return Cancel();
  // With nothing selected FShape stays null, for which the search returns an empty list.
  if (!selection.empty()) FShape = selection.front();
  Commit();
}

void TCADSelectSimilarCmd::InternalCommit() {
  const TViewUpdate update(View());
  TZorShapeList candidates = View().AllShapes();
  std::erase(candidates, FShape);
  // The flag sets CoAng and leaves the rule's CoDir false, so copies that run the other way are
  // still found.
  View().Select(TCADSimilarShapes({.CoAng = FCoDir, .Tol = kTolerance}).GetSimilarShapes(FShape, candidates));
}

std::string TCADSelectSimilarCmd::GetCommandDesc() const { return Cadstrs::SCmdSelectSimilar; }

bool TCADSelectSimilarAction::StateEnable(TCADView& view) const {
  return !view.Selection().empty() && view.GetShapeCount() > 1;
}

void TCADSelectSimilarAction::ExecuteView(TCADView& view) { view.CommandManager().BeginCommand("SelectSimilar", 0); }

void TCADSelectSimilar1Action::ExecuteView(TCADView& view) { view.CommandManager().BeginCommand("SelectSimilar", 1); }

void TCADBatchEditCmd::Create(TCADView& view, const TCmdParam& param) {
  TCADCommand::Create(view, param);
  if (const auto* record = param.As<TBatchEditCmdParam>()) FParam = *record;
}

void TCADBatchEditCmd::BeginCommand() {
  const TShapePtr& source = FParam.ShapeOrg;
  if (!source || !source->Owner() || source->IsDeleted() || !FParam.ShapeNew) return Cancel();
  Commit();
}

void TCADBatchEditCmd::InternalCommit() {
  const TViewUpdate update(View());
  // A new shape that was drawn beside the source must not stay there as well, or it would be cut twice.
  if (FParam.ShapeNew != FParam.ShapeOrg && View().Portion().GetShapes().Contains(*FParam.ShapeNew))
    FSwap.Remove(FParam.ShapeNew);
  // The copies come first because they are compared with the source, which DoBlockEdit may
  // overwrite in place.
  if (FParam.IsBatchEdit) DoBatchEdit();
  DoBlockEdit();
}

void TCADBatchEditCmd::DoBatchEdit() {
  const TShapePtr& source = FParam.ShapeOrg;
  TZorShapeList candidates = View().AllShapes();
  std::erase_if(candidates, [&](const TShapePtr& shape) {
    return shape == source || shape->GetChannelPort() != source->GetChannelPort();
  });
  const TCADSimilarShapes search({.CoAng = FParam.CoDir, .Tol = kTolerance});
  for (const TSimilarRecord& record : search.GetSimilarRecords(source, candidates, FParam.coClockwise)) {
    const TShapePtr copy = CloneOf(FParam.ShapeNew);
    // The rotation is about the origin, so it must precede the move. If a source point (10, 0) has
    // its counterpart at (5, 5) after a quarter turn, the translation is (5, -5): the point goes
    // to (0, 10) and then to (5, 5).
    copy->RotateBy(record.Rotation, {});
    copy->TranslateBy(record.Translation);
    Replace(record.Shape, copy);
  }
}

void TCADBatchEditCmd::DoBlockEdit() {
  const TShapePtr& shape = FParam.ShapeNew;
  // A new shape that still has an owner is cloned, so that the same object is not put in a second
  // place.
  Replace(FParam.ShapeOrg, shape->Owner() ? CloneOf(shape) : shape);
}

void TCADBatchEditCmd::Replace(const TShapePtr& oldShape, const TShapePtr& newShape) {
  // Assigning to an insert would drop its own shapes, which earlier undo records refer to.
  if (!IsOfSameClass(*oldShape, *newShape) || Is<TZorInsert>(oldShape)) return FSwap.Replace(oldShape, {newShape});
  // The old state has to be cloned before Assign overwrites it, or Undo would have nothing to
  // restore.
  FAssignments.push_back({oldShape, CloneOf(oldShape), CloneOf(newShape)});
  oldShape->Assign(*newShape);
}

void TCADBatchEditCmd::Undo() {
  FSwap.Undo();
  for (const TAssignment& assignment : FAssignments) assignment.Shape->Assign(*assignment.Old);
}

void TCADBatchEditCmd::Redo() {
  FSwap.Redo();
  for (const TAssignment& assignment : FAssignments) assignment.Shape->Assign(*assignment.New);
}

std::string TCADBatchEditCmd::GetCommandDesc() const { return Cadstrs::SCmdBatchEdit; }

}  // namespace dravik::similar
