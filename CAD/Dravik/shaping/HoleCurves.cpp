#include "CAD/Dravik/shaping/HoleCurves.h"

#include <algorithm>

#include "host/geometry/PolygonAlgorithms.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorDocPortion.h"

namespace dravik::shaping {

void THoleCurvesSelector::CalcRelated(const TCurveList& curves, const TCurveList& outlines) {
  for (const TCurvePtr& curve : curves) Assert(FSeen.Add(curve), "A curve is related twice.");
  TraceTree(TZorShapeTree::CreateTree({curves.begin(), curves.end()}), TCollection<TShapePtr>(outlines));
}

void THoleCurvesSelector::RecoverClockWise() {
  for (const TCurvePtr& curve : std::exchange(FReversed, {})) curve->ReverseDir();
}

void THoleCurvesSelector::TraceTree(const TZorShapeTree& tree, const TCollection<TShapePtr>& outlines) {
  tree.Walk([&](const TZorShapeTree& node, int) {
    const bool isOutline = outlines.Contains(node.Shape);
    if (isOutline) AddGroupWithIslands(node);
    return !isOutline;
  });
}

void THoleCurvesSelector::AddGroupWithIslands(const TZorShapeTree& outline) {
  const int first = CountOf(FHoleCurvesList);
  AddGroup(outline);
  while (!FWaitingGroups.empty()) {
    const TZorShapeTree& node = *FWaitingGroups.back();
    FWaitingGroups.pop_back();
    THoleCurves group{As<TZorCurve>(node.Shape), {}};
    for (const TZorShapeTree& child : node.Children) TraceChildrenTree(child, group.InsideLines);
    SetDirection(group.OutLine, false);
    for (const TCurvePtr& curve : group.InsideLines) SetDirection(curve, true);
    FHoleCurvesList.push_back(std::move(group));
  }
  // They were met from the outside in, and the last island first.
  std::reverse(FHoleCurvesList.begin() + first, FHoleCurvesList.end());
}

void THoleCurvesSelector::SetDirection(const TCurvePtr& curve, bool clockwise) {
  if (curve->IsClockwise() == clockwise) return;
  curve->ReverseDir();
  FReversed.push_back(curve);
}

void THoleCurvesSelector::TraceChildrenTree(const TZorShapeTree& child, TCurveList& inside) {
  inside.push_back(As<TZorCurve>(child.Shape));
}

void TMulHoleCurvesSelector::TraceChildrenTree(const TZorShapeTree& child, TCurveList& inside) {
  child.Walk([&](const TZorShapeTree& node, int) {
    THoleCurvesSelector::TraceChildrenTree(node, inside);
    return true;
  });
}

void TMulHoleCurvesSelectorAutoInOut::TraceChildrenTree(const TZorShapeTree& child, TCurveList& inside) {
  THoleCurvesSelector::TraceChildrenTree(child, inside);
  for (const TZorShapeTree& island : child.Children) AddGroup(island);
}

bool IsPocketOf(const TZorCurve& piece, const TZorCurve& source) {
  return piece.GetIsClosed() && source.GetIsClosed() && piece.IsClockwise() != source.IsClockwise() &&
         IsCuttingPort(source.GetChannelPort());
}

bool IsSimpleContour(const TZorCurve& contour) {
  // Fine enough that arcs which touch stay apart from the chords of their neighbours.
  constexpr double kChordTolerance = 0.001;
  return contour.GetIsClosed() && TPolygonBasicAlgo::IsSimple(contour.GetPolyline2D(kChordTolerance));
}

TCurveList ClosedCurvesOf(const TZorDocPortion& portion) {
  TCurveList curves = portion.GetShapes().LiveCurves();
  std::erase_if(curves, [](const TCurvePtr& curve) { return !curve->GetIsClosed(); });
  return curves;
}

}  // namespace dravik::shaping
