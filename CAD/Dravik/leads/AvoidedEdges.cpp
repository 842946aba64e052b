/*
 * Collects the straight lines and arcs that leads should keep off and tells whether a segment runs
 * along one of them. The constructor sorts the shapes into two lists, each with a box index beside
 * it. Overlaps lets the index pick the near candidates and then compares their exact geometry with
 * the segment.
 */
#include "CAD/Dravik/leads/AvoidedEdges.h"

#include <algorithm>

#include "host/app/AppSystem.h"
#include "host/kernel/LeadAvoidance.h"
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorLine.h"

namespace dravik::leads {
namespace {

constexpr double kOverlapTolerance = 1e-4;

/// The angles are compared as they are, without wrapping.
bool ArcsOverlap(const TArc2D& a, const TArc2D& b) {
  // Either angle may be the larger one, so the span is put in order first. Touching ends count:
  // spans 0 to 1 and 1 to 2 overlap, as 1 <= 1.
  const auto low = [](const TArc2D& arc) { return std::min(arc.StartAngle, arc.EndAngle()); };
  const auto high = [](const TArc2D& arc) { return std::max(arc.StartAngle, arc.EndAngle()); };
  return a.Center.Equals(b.Center, kOverlapTolerance) && fEqual(a.Radius, b.Radius, kOverlapTolerance) &&
         low(a) <= high(b) && low(b) <= high(a);
}

}  // namespace

TAvoidedEdges::TAvoidedEdges(const TZorShapeList& shapes) {
  for (const auto& line : OfClass<TZorLine>(shapes)) {
    FLines.push_back(line->ToLine2D());
    // Added in step with FLines, as Overlaps takes the ids that the index returns for positions in
    // that list.
    FLineBoxes.Add(line->ToLine2D().GetBoundBox());
  }
  for (const auto& arc : OfClass<TZorArc>(shapes)) {
    FArcs.push_back(arc->ToArc2D());
    FArcCenters.Add(TRect2D::Around(arc->GetCenterPoint()));
  }
}

TAvoidedEdges TAvoidedEdges::Of(const TZorDocPortion& portion) {
  auto* avoidance = AppSys().Supports<ILeadAvoidance>();
  return TAvoidedEdges(avoidance ? avoidance->GetShapesToAvoid(portion) : TZorShapeList{});
}

bool TAvoidedEdges::Overlaps(const TLABSegline& segment) const {
  if (segment.IsArc()) {
    return std::ranges::any_of(FArcCenters.Search(segment.ToArc().Center, kOverlapTolerance),
                               [&](int id) { return ArcsOverlap(FArcs[id], segment.ToArc()); });
  }
  if (!segment.IsStraight()) return false;
  const TLine2D line = segment.ToLine();
  return std::ranges::any_of(FLineBoxes.Search(line.GetBoundBox(), kOverlapTolerance), [&](int id) {
    return line.RelationWithSegLine(FLines[id], kOverlapTolerance).Relation == TSegRelation::Overlap;
  });
}

}  // namespace dravik::leads
