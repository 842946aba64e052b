/*
 * Finds the parts of common-line groups whose tool paths meet at a point. The constructor keeps
 * the live members and indexes their boxes; PartsAt uses the index to narrow the search, then
 * tests the tool path itself.
 */
#include "CAD/Dravik/microjoints/CommonLines.h"

#include "host/kernel/VyNode.h"
#include "host/kernel/ZorCurve.h"

namespace dravik::microjoints {
namespace {

TRect2D ToolPathBox(const TZorInsert& insert) {
  TRect2D box;
  // Tool paths are boxed, not contours, because PartsAt tests the point against tool paths.
  for (const TCurvePtr& curve : insert.GetLeafCurves()) box.Extend(curve->ToolPath().GetBoundBox());
  return box;
}

}  // namespace

TNodePtr CommonLineNodeOf(const TZorShape& shape) {
  TNodePtr node = shape.GetNode();
  return node && node->IsCoedgeGroup() ? node : nullptr;
}

TCommonLines::TCommonLines(const TZorShapeList& shapes) : TCommonLines(OfClass<TZorInsert>(shapes)) {}

TCommonLines::TCommonLines(const std::vector<TInsertPtr>& inserts) {
  for (const TInsertPtr& insert : inserts) {
    if (!insert || insert->IsDeleted()) continue;
    if (TNodePtr node = CommonLineNodeOf(*insert)) FParts.push_back({insert, std::move(node)});
  }
  // The index returns positions in FParts, so that list must not change after this.
  FIndex = TBoxIndex::Of(FParts, [](const TPart& part) { return ToolPathBox(*part.Insert); });
}

std::vector<TPartContact> TCommonLines::PartsAt(TPoint2D point, const TVyNode* group) const {
  std::vector<TPartContact> contacts;
  for (const int id : FIndex.Search(point, kCommonLineTolerance)) {
    const TPart& part = FParts[id];
    if (group && part.Node.get() != group) continue;
    const auto nearest = part.Insert->GetNearestCurve(point);
    // Lying in the box is not enough: the path of the nearest curve must pass within 0.003 mm.
    if (nearest && nearest->Curve->ToolPath().IsOn(point, kCommonLineTolerance))
      contacts.push_back({part.Insert, part.Node, nearest->Curve, nearest->At.Param});
  }
  return contacts;
}

}  // namespace dravik::microjoints
