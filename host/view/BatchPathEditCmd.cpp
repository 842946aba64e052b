/*
 * Follows the curve under the mouse and gathers its counterparts in other inserts of the same
 * block. Mouse presses and moves both go through HitShape, which picks a shape, narrows an insert
 * down to one of its curves and hands the result to SetHit. The batch list depends on the hit and
 * on the scope, so SetHit and UserCommand both rebuild it.
 */
#include "host/view/BatchPathEditCmd.h"

#include <algorithm>

#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/runtime/Text.h"

namespace dravik {

// Goes from the placement of `from` back to block coordinates and out through `to`. If `from` has
// no inverse, the identity replaces it and the result is the transform of `to` alone.
TMatrix2D TransformBetween(const TZorInsert& from, const TZorInsert& to) {
  return from.GetBlockTransform().Invert().value_or(TMatrix2D{}).Then(to.GetBlockTransform());
}

void TCADBatchPathEditCmd::MouseDown(TMouseButton /*button*/, TShiftState /*shift*/, TPoint2D point) {
  HitShape(point);
}

void TCADBatchPathEditCmd::MouseMove(TShiftState /*shift*/, TPoint2D point) { HitShape(point); }

bool TCADBatchPathEditCmd::UserCommand(const std::string& text) {
  const auto scope = static_cast<TBatchScope>(StrToIntDef(text, 0));
  // The cast accepts any integer, so the range is checked before anything changes; a refused
  // command leaves scope and list as they were.
  if (scope < TBatchScope::None || scope > TBatchScope::AllPortions) return false;
  FScope = scope;
  // The selection is taken at the time of the command; any other scope empties the list.
  FRangeList = scope == TBatchScope::RangeList ? View().Selection() : TZorShapeList{};
  UpdateBatchShapes();
  return true;
}

// Carries over the settings only. The batch list is rebuilt with the next hit or scope command.
void TCADBatchPathEditCmd::CopySelectParts(const TCADBatchPathEditCmd& previous) {
  FScope = previous.FScope;
  FRangeList = previous.FRangeList;
}

void TCADBatchPathEditCmd::HitShape(TPoint2D point) {
  FMousePoint = point;
  TShapePtr nearest;
  for (const TShapePtr& shape : View().ZorShapesAt(View().GetViewport().WcsToScreen(point))) {
    // The strict comparison keeps the earlier shape when two are equally near.
    if (IsInRange(*shape) && (!nearest || shape->DistanceTo(point) < nearest->DistanceTo(point))) nearest = shape;
  }
  const auto insert = As<TZorInsert>(nearest);
  // A shape outside any insert, or no shape at all, is still recorded as the hit, but it yields no
  // batch.
  if (!insert) return SetHit(nearest, nullptr);

  // What was hit may be a text or a point of the part, with its nearest curve far away.
  const auto leaf = insert->GetNearestCurve(point);
  if (!leaf || fGreat(leaf->At.Distance, View().GetPickTol())) return ClearHit();
  SetHit(leaf->Curve, insert);
}

void TCADBatchPathEditCmd::SetHit(TShapePtr shape, TInsertPtr insert) {
  FHitShape = std::move(shape);
  FHitInsert = std::move(insert);
  // Comes last because it reads both fields set above.
  UpdateBatchShapes();
}

TCurvePtr TCADBatchPathEditCmd::HitCurve() const { return As<TZorCurve>(FHitShape); }

void TCADBatchPathEditCmd::UpdateBatchShapes() {
  FBatchShapes.clear();
  const TCurvePtr curve = HitCurve();
  if (!curve || !FHitInsert || FScope == TBatchScope::None) return;

  const auto range = FScope == TBatchScope::AllPortions ? TCmdApplyRange::AllPortions : TCmdApplyRange::CurrentPortion;
  for (const TInsertPtr& other :
       OfClass<TZorInsert>(FScope == TBatchScope::RangeList ? FRangeList : View().ShapesIn(range))) {
    // Only inserts of the very same block qualify, since the counterpart is looked up from a curve
    // of that block.
    if (other == FHitInsert || other->IsDeleted() || other->GetBlock() != FHitInsert->GetBlock()) continue;
    if (TCurvePtr relative = other->GetRelativeCurve(*curve)) {
      FBatchShapes.push_back({other, std::move(relative), other->GetPortion()});
    }
  }
}

// Limits hits to the listed shapes, compared by identity, under the RangeList scope; an empty list
// then lets nothing be hit. Other scopes accept every shape.
bool TCADBatchPathEditCmd::IsInRange(const TZorShape& shape) const {
  return FScope != TBatchScope::RangeList ||
         std::any_of(FRangeList.begin(), FRangeList.end(),
                     [&](const TShapePtr& listed) { return listed.get() == &shape; });
}

}  // namespace dravik
