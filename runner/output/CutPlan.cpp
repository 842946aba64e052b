/*
 * Works out how a machine would go through a portion. ShapesInCuttingOrder gathers the shapes
 * below the top node, AppendCurves breaks them down into curves, and the constructor walks these
 * once, comparing each with the last one worked, to collect travels, pierces and lengths. The
 * order of the curves thus decides the totals.
 */
#include "runner/output/CutPlan.h"

#include "CAD/Dravik/countersink/ZorCountersink.h"
#include "host/kernel/VyNode.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorText.h"
#include "host/runtime/Text.h"

namespace dravik::runner {
namespace {

/// A curve that starts this near to the end of the one before carries on from it.
constexpr double kContinuationTol = 0.01;

bool IsCut(const TZorCurve& curve) { return IsCuttingPort(curve.GetChannelPort()) && !curve.GetIsFlyGap(); }

/// Two closed contours that happen to start at one point are still two cuts.
bool CanCarryOn(const TZorCurve& previous, const TZorCurve& next) {
  // Whatever follows a fly gap carries on; otherwise the curve before must be a cut, and at least
  // one of the two open.
  return previous.GetIsFlyGap() || (IsCut(previous) && !(previous.GetIsClosed() && next.GetIsClosed()));
}

void AppendCurves(const TShapePtr& shape, TCurveList& curves) {
  if (Is<TZorText>(shape)) return;
  if (const auto hole = As<countersink::TZorCountersink>(shape)) {
    std::ranges::copy(hole->GetCircles(), std::back_inserter(curves));
    return;
  }
  TZorShapes pieces;
  pieces.ExplodeWithFlyGaps = true;
  shape->ExplodeTo(pieces);
  for (const TShapePtr& piece : pieces) AppendCurves(piece, curves);
  // A shape that yields no pieces ends the recursion; it is kept if it is a curve and dropped
  // otherwise.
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

  const TZorCurve* previous = nullptr;
  for (const TCurvePtr& curve : Curves) {
    // An uncut curve does not become previous either, so the next travel starts from the last
    // curve worked.
    if (curve->GetChannelPort() == kUncutPort && !curve->GetIsFlyGap()) continue;
    const TPoint2D start = curve->GetLeadInStart();
    // The first curve has none before it, so its move has no length and counts as no travel.
    const TLine2D move{previous ? previous->GetLeadOutEnd() : start, start};
    const bool moves = !move.StartPt.Equals(move.EndPt, kContinuationTol);
    if (moves) {
      Travels.push_back(move);
      TravelLength += move.StartPt.DistanceTo(move.EndPt);
    }
    if (IsCut(*curve)) {
      CutLength += curve->ToolPath().Length();
      // After an open cut that ends at x = 10, a cut from 10.005 lies within the tolerance and
      // needs no pierce; one from 10.5 adds a travel and a pierce.
      if (!previous || moves || !CanCarryOn(*previous, *curve)) Pierces.push_back(start);
    }
    previous = curve.get();
  }
}

std::string TCutPlan::Summary() const {
  return Format("cut length {:.2f} mm, travel {:.2f} mm, {} {}", CutLength, TravelLength, Pierces.size(),
                Pierces.size() == 1 ? "pierce" : "pierces");
}

}  // namespace dravik::runner
