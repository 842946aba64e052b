/*
 * Writes chosen starts and directions into the curves of nodes. Each call finds the node's curve,
 * changes it in place and, if asked, records a reversal, so the set tells how a curve now runs
 * compared with before the sort.
 */
#include "CAD/Dravik/sequence/SPtModifier.h"

#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::sequence {

TCurvePtr TSPtModifier::GetCurveByNode(IVyNode& node) {
  const TShapePtr shape = node.NodeShape();
  const TInsertPtr insert = As<TZorInsert>(shape);
  return insert ? GetInsertOutlineCurve(*insert) : As<TZorCurve>(shape);
}

// Not simply the leftmost curve: a bending line from edge to edge reaches as far.
TCurvePtr TSPtModifier::GetInsertOutlineCurve(const TZorInsert& insert) { return insert.GetBound(); }

bool TSPtModifier::ModifyCurveSPt(TZorCurve& curve, TPoint2D point, TWindingCode dirCode) {
  bool reverses = false;
  if (curve.GetIsClosed()) {
    // Projecting the present start anew could move it by a rounding error, or to another branch that passes there.
    if (point != curve.GetPathStart()) curve.SetPathStart(point);
    // Any code other than Keep and Clockwise asks for counter-clockwise.
    reverses = dirCode != TWindingCode::Keep && curve.IsClockwise() != (dirCode == TWindingCode::Clockwise);
  } else {
    // With ends at 0 and 100 and the point at 80, the distances are 80 and 20, so the curve is
    // reversed. Equal distances leave it alone.
    reverses = fGreat(point.DistanceTo(curve.GetStartPoint()), point.DistanceTo(curve.GetEndPoint()));
  }
  if (reverses) curve.ReverseDir();
  return reverses;
}

void TSPtModifier::ModifySPt(IVyNode& node, TPoint2D point, TWindingCode dirCode, TReversedNodeSet* reversed) {
  const TCurvePtr curve = GetCurveByNode(node);
  // The curve is changed before the set is tested, so a reversal happens even when nobody records
  // it.
  if (curve && ModifyCurveSPt(*curve, point, dirCode) && reversed) UpdateReversedNodeSet(*reversed, node);
}

void TSPtModifier::UpdateReversedNodeSet(TReversedNodeSet& reversed, IVyNode& node) {
  // A second reversal restores the first direction, so it removes the entry.
  if (!reversed.Remove(&node)) reversed.Add(&node);
}

void TSPtModifier::ModifySPts(const TVyNodeList& nodes, const std::vector<TDataSortResult>& results,
                              TReversedNodeSet& reversed) {
  for (const TDataSortResult& result : results) {
    ModifySPt(*nodes.at(result.Id), result.StartPt, result.DirCode, &reversed);
  }
}

void TSPtModifier::ModifySPts(const TVyNodeList& nodes, const std::vector<TNodePoint>& starts) {
  for (const TNodePoint& start : starts) ModifySPt(*nodes.at(start.Id), start.Point);
}

}  // namespace dravik::sequence
