#include "CAD/Dravik/shaping/HoleCurves.h"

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

void THoleCurvesSelector::TraceTree(const TZorShapeTree& node, const TCollection<TShapePtr>& outlines) {
  if (outlines.Contains(node.Shape)) return AddGroup(node);
  for (const TZorShapeTree& child : node.Children) TraceTree(child, outlines);
}

void THoleCurvesSelector::AddGroup(const TZorShapeTree& node) {
  THoleCurves group{As<TZorCurve>(node.Shape), {}};
  for (const TZorShapeTree& child : node.Children) TraceChildrenTree(child, group.InsideLines);
  SetDirection(group.OutLine, false);
  for (const TCurvePtr& curve : group.InsideLines) SetDirection(curve, true);
  FHoleCurvesList.push_back(std::move(group));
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
  THoleCurvesSelector::TraceChildrenTree(child, inside);
  for (const TZorShapeTree& deeper : child.Children) TraceChildrenTree(deeper, inside);
}

void TMulHoleCurvesSelectorAutoInOut::TraceChildrenTree(const TZorShapeTree& child, TCurveList& inside) {
  THoleCurvesSelector::TraceChildrenTree(child, inside);
  for (const TZorShapeTree& island : child.Children) AddGroup(island);
}

bool IsPocketOf(const TZorCurve& piece, const TZorCurve& source) {
  return piece.GetIsClosed() && source.GetIsClosed() && piece.IsClockwise() != source.IsClockwise() &&
         IsCuttingPort(source.GetChannelPort());
}

TCurveList ClosedCurvesOf(const TZorDocPortion& portion) {
  TCurveList curves = portion.GetShapes().LiveCurves();
  std::erase_if(curves, [](const TCurvePtr& curve) { return !curve->GetIsClosed(); });
  return curves;
}

}  // namespace dravik::shaping
