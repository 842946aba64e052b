/*
 * Works out which shapes to delete and which to add so that nothing is held twice. Walk feeds the
 * shapes one by one to a TEliminationPass, which looks up accepted neighbours in a spatial tree,
 * has TOverlapRules judge each pair and books the outcome. The tree and FNodes must stay in step,
 * as a shape can be taken out of the tree only through its node. Each public search starts a fresh
 * pass over the unchanged collection.
 */
#include "CAD/Dravik/cleanup/OverlapEliminator.h"

#include <unordered_map>

#include "CAD/Dravik/cleanup/OverlapRules.h"
#include "CAD/Dravik/cleanup/ProgressStep.h"
#include "containers/Collection.h"
#include "host/geometry/RTree2D.h"
#include "host/kernel/Cadstrs.h"
#include "host/kernel/ShapeOverlap.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorPoint.h"

namespace dravik::cleanup {

namespace {

/// The state of one walk: the shapes accepted so far, and the changes decided on.
class TEliminationPass {
 public:
  explicit TEliminationPass(double tolerance) : FTolerance(tolerance), FRules(tolerance) {}

  // The box is taken once, before any trimming. Trimming only takes ends away, so the box still
  // covers what is left of the shape when it is accepted.
  void CompareShape(const TShapePtr& shape) {
    TShapePtr current = WithoutSelfOverlap(shape);
    if (!current) return;
    const TRect2D box = SearchBox(*current);
    for (const TShapePtr& neighbour : FAccepted.PickUpContents(box)) {
      const TPairVerdict verdict = FRules.DealWithShapesOverlap(current, neighbour);
      if (verdict.Current.Clip != TPolyClip::pcNone) current = Replace(current, verdict.Current.Replacement);
      if (verdict.Neighbour.Clip != TPolyClip::pcNone) ReplaceAccepted(neighbour, verdict.Neighbour.Replacement);
      // Checked after both verdicts are applied, so a change to the neighbour is not lost when the
      // current shape goes.
      if (!current) return;
    }
    Accept(current, box);
  }

  void ComparePoints(const TShapePtr& shape) {
    const TRect2D box = SearchBox(*shape);
    for (const TShapePtr& neighbour : FAccepted.PickUpContents(box)) {
      const TPairVerdict verdict = FRules.DealWithPointOverlap(*shape, *neighbour);
      // A redundant point is not accepted, so no later shape is compared with it.
      if (verdict.Current.Clip == TPolyClip::pcDel) return FDelList.push_back(shape);
      if (verdict.Neighbour.Clip == TPolyClip::pcDel) {
        ReplaceAccepted(neighbour, nullptr);
        break;
      }
    }
    Accept(shape, box);
  }

  TShapeChanges Changes() const { return {FDelList, FAddList.ToArray()}; }

 private:
  using TShapeTreeDict = std::unordered_map<const TZorShape*, TRRTree2D>;

  // A horizontal line has a box without height; the margin lets it meet a line that lies beside it
  // within the tolerance.
  TRect2D SearchBox(const TZorShape& shape) const { return shape.GetBoundBox().InflatedRect(FTolerance); }

  /// Null when nothing of the shape is left.
  TShapePtr WithoutSelfOverlap(const TShapePtr& shape) {
    const auto curve = As<TZorCurve>(shape);
    const TCurvePtr cleaned = curve ? TZorShapeOverlap::RemoveSelfOverlap(*curve, FTolerance) : nullptr;
    // No result means that there was nothing to clean, while an empty one means that nothing is
    // left and the shape is deleted.
    if (!cleaned) return shape;
    return Replace(shape, cleaned->Geometry().IsEmpty() ? nullptr : cleaned);
  }

  /// A shape that this pass made is simply forgotten. Answers the replacement, which may be null.
  TShapePtr Replace(const TShapePtr& shape, const TShapePtr& replacement) {
    // If A is trimmed to B and B later to C, A is on the delete list already and B leaves the add
    // list, so the answer is to delete A and add C.
    if (!FAddList.Remove(shape)) FDelList.push_back(shape);
    if (replacement) FAddList.Add(replacement);
    return replacement;
  }

  void ReplaceAccepted(const TShapePtr& shape, const TShapePtr& replacement) {
    // The shape must have been accepted before: extract drops its entry and hands over the node
    // that the tree needs. A trimmed replacement is then accepted with a box of its own.
    FAccepted.DeleteOneNode(FNodes.extract(shape.get()).mapped());
    if (Replace(shape, replacement)) Accept(replacement, SearchBox(*replacement));
  }

  void Accept(const TShapePtr& shape, const TRect2D& box) { FNodes[shape.get()] = FAccepted.InsertOneNode(box, shape); }

  double FTolerance;
  TOverlapRules FRules;
  T2DRList<TShapePtr> FAccepted;
  TShapeTreeDict FNodes;
  TCollection<TShapePtr> FAddList;
  TZorShapeList FDelList;
};

}  // namespace

TShapeChanges TOverlapEliminator::RemoveDuplicate(const TZorShapes& shapes, double tolerance) const {
  TEliminationPass pass(tolerance);
  Walk(shapes, [&](const TShapePtr& shape) {
    if (!Is<TZorPoint>(shape)) pass.CompareShape(shape);
  });
  return pass.Changes();
}

TShapeChanges TOverlapEliminator::RemoveDupPoint(const TZorShapes& shapes, double tolerance) const {
  TEliminationPass pass(tolerance);
  // Curves take part too, since a point may lie on one that comes before or after it.
  Walk(shapes, [&](const TShapePtr& shape) { pass.ComparePoints(shape); });
  return pass.Changes();
}

TShapeChanges TOverlapEliminator::RemoveDuplicate(const TZorShapes& shapes, double tolerance, bool removePoints) const {
  TShapeChanges changes = RemoveDuplicate(shapes, tolerance);
  if (removePoints) {
    // The point pass adds nothing, so its deletions are all there is to take over. No shape is
    // listed twice, as the first search passes over points.
    const TZorShapeList points = RemoveDupPoint(shapes, tolerance).Deleted;
    changes.Deleted.insert(changes.Deleted.end(), points.begin(), points.end());
  }
  return changes;
}

void TOverlapEliminator::Walk(const TZorShapes& shapes, const std::function<void(const TShapePtr&)>& visit) const {
  const int count = shapes.GetCount();
  if (OnProgress) OnProgress(Cadstrs::SInProgress, count, 0);
  for (int i = 0; i < count; ++i) {
    const TShapePtr& shape = shapes.GetShape(i);
    // Shapes passed over report no progress either, so a step may go unreported; the closing call
    // comes in any case.
    if (shape->IsDeleted() || Is<TZorInsert>(shape)) continue;
    visit(shape);
    if (OnProgress && IsProgressStep(i, count)) OnProgress({}, count, i);
  }
  if (OnProgress) OnProgress(Cadstrs::SFinished, 0, 0);
}

}  // namespace dravik::cleanup
