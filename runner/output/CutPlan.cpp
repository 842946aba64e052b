#include "runner/output/CutPlan.h"

#include "host/kernel/VyNode.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorText.h"
#include "host/runtime/Text.h"

namespace dravik::runner {
namespace {

/// A curve that starts this near to the end of the one before carries on from it.
constexpr double kContinuationTol = 0.01;

void AppendCurves(const TShapePtr& shape, TCurveList& curves) {
  if (Is<TZorText>(shape)) return;
  TZorShapes pieces;
  pieces.ExplodeWithFlyGaps = true;
  shape->ExplodeTo(pieces);
  for (const TShapePtr& piece : pieces) AppendCurves(piece, curves);
  if (pieces.GetCount() == 0 && Is<TZorCurve>(shape)) curves.push_back(As<TZorCurve>(shape));
}

}  // namespace

TZorShapeList ShapesInCuttingOrder(const TZorDocPortion& portion) {
  TZorShapeList shapes;
  for (const TNodePtr& node : portion.GetTopNode().GetSubNodes())
    std::ranges::move(node->GetShapes(), std::back_inserter(shapes));
  return shapes;
}

TCutPlan::TCutPlan(const TZorDocPortion& portion) {
  for (const TShapePtr& shape : ShapesInCuttingOrder(portion)) AppendCurves(shape, Curves);

  std::optional<TPoint2D> head;
  bool isCutOpen = false;
  for (const TCurvePtr& curve : Curves) {
    if (curve->GetChannelPort() == kUncutPort && !curve->GetIsFlyGap()) continue;
    const TPoint2D start = curve->GetLeadInStart();
    if (head && !head->Equals(start, kContinuationTol)) {
      Travels.push_back({*head, start});
      TravelLength += head->DistanceTo(start);
      isCutOpen = false;
    }
    head = curve->GetLeadOutEnd();
    if (curve->GetIsFlyGap()) continue;

    const bool cuts = IsCuttingPort(curve->GetChannelPort());
    if (cuts) CutLength += curve->ToolPath().Length();
    if (cuts && !isCutOpen) Pierces.push_back(start);
    isCutOpen = cuts;
  }
}

std::string TCutPlan::Summary() const {
  return Format("cut length {:.2f} mm, travel {:.2f} mm, {} {}", CutLength, TravelLength, Pierces.size(),
                Pierces.size() == 1 ? "pierce" : "pierces");
}

}  // namespace dravik::runner
