/*
 * Gathers the closed cutting contours of a portion, pairs those whose boxes come near each other,
 * and copies the stretches on which two outlines coincide as separate lines and arcs. One
 * tolerance governs both the box search and the crossing test. The contours themselves stay as
 * they are.
 */
#include "host/kernel/LeadAvoidance.h"

#include "host/geometry/BoxIndex.h"
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorDocPortion.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLine.h"

namespace dravik {
namespace {

/// Edges this close (mm) are shared.
constexpr double kSharedTolerance = 1e-4;

TCurveList ClosedContoursOf(const TZorDocPortion& portion) {
  TCurveList contours = portion.GetShapes().LiveCurves();
  for (const TInsertPtr& insert : OfClass<TZorInsert>(portion.GetShapes().Live())) {
    const TCurveList leaves = insert->GetLeafCurves();
    contours.insert(contours.end(), leaves.begin(), leaves.end());
  }
  // Filtering follows the merge, so curves out of inserts must pass the same test as loose ones.
  std::erase_if(contours, [](const TCurvePtr& curve) {
    return !curve->GetIsClosed() || !IsCuttingPort(curve->GetChannelPort());
  });
  return contours;
}

// A segment that is neither straight nor an arc yields no shape.
void AddLinesAndArcs(const TLABPolyline& stretch, TZorShapeList& shapes) {
  for (const TLABSegline& segment : stretch.Segments()) {
    if (segment.IsStraight()) {
      shapes.push_back(std::make_shared<TZorLine>(segment.ToLine()));
    } else if (segment.IsArc()) {
      shapes.push_back(std::make_shared<TZorArc>(segment.ToArc()));
    }
  }
}

}  // namespace

TZorShapeList TSharedEdgeAvoidance::GetShapesToAvoid(const TZorDocPortion& portion) {
  const TCurveList contours = ClosedContoursOf(portion);
  const auto index = TBoxIndex::Of(contours, [](const TCurvePtr& contour) { return contour->GetBoundBox(); });
  TZorShapeList shared;
  for (int i = 0; i < CountOf(contours); ++i) {
    const TLABPolyline& contour = contours[i]->Geometry();
    for (const int other : index.Search(index.Box(i), kSharedTolerance)) {
      // The search also finds the box it starts from; without this check a contour would be
      // compared with itself.
      if (other == i) continue;
      const TCrossings crossings = contour.CrossWith(contours[other]->Geometry(), kSharedTolerance);
      for (const TOverlap& overlap : crossings.Overlaps)
        AddLinesAndArcs(contour.Sub(overlap.From.ParamA, overlap.To.ParamA), shared);
    }
  }
  return shared;
}

}  // namespace dravik
