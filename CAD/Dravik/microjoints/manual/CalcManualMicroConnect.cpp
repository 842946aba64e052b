/*
 * Works out what a manual micro-joint at the pointer would do, both on the curve under it and on
 * the other placements of the same part. UpdateShapes sets the hovered insert and the placements
 * and clears the former results. CalculateMicroConnects then fills the preview for adding or for
 * deleting. Points are carried from the hovered insert to each placement, and looked up there on
 * the path of the placement's group. The indexed paths are kept by node, so repeated pointer moves
 * do not rebuild them.
 */
#include "CAD/Dravik/microjoints/manual/CalcManualMicroConnect.h"

#include "CAD/Dravik/leads/LeadShapes.h"
#include "CAD/Dravik/microjoints/CommonLines.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"
#include "host/view/CADView.h"

namespace dravik::microjoints {
namespace {

/// A group's path may run a kerf beside its parts; its curves are found from this far (mm) beyond the aperture.
constexpr double kPathMargin = 1;

TCurvePtr CurveOf(const std::optional<TNearestCurve>& nearest) { return nearest ? nearest->Curve : nullptr; }

TNodePtr GroupOf(const TInsertPtr& insert) { return insert ? CommonLineNodeOf(*insert) : nullptr; }

/// The chord of an entry that starts at the point of `curve` nearest to `point`.
TLine2D CalMircroLineView(const TZorCurve& curve, TMiconKind kind, double size, TPoint2D point) {
  const TNearestPoint start = curve.GetClosedPointTo(point);
  // A stop point has no length, so its chord shrinks to a single point.
  if (kind == TMiconKind::StopPoint) return {start.Point, start.Point};
  return {start.Point, curve.PointAtParam(curve.ParamAtLength(size, start.Param))};
}

}  // namespace

double CompensationOffset(const TZorCurve& curve) {
  const TCompensation& compensation = curve.GetCompensation();
  // A stored size is ignored when the style is None.
  return compensation.Style == TCompensationStyle::None ? 0 : compensation.Size;
}

void TCalcManualMicroConnect::UpdateShapes(std::vector<TBatchShapeRec> batchShapes, TInsertPtr hoverInsert) {
  // The preview and the fitting curves belong to the former shapes, so they are dropped along with
  // them.
  FBatchShapes = std::move(batchShapes);
  FHoverInsert = std::move(hoverInsert);
  FPreview = {};
  FFittingCurves.clear();
  FCurShapeIsExistMicro = false;
}

TCurvePtr TCalcManualMicroConnect::GetShapeCurve(const TShapePtr& shape, TPoint2D point) const {
  // Without a shape the group is not consulted, and the result is null.
  const TNodePtr group = shape ? GroupOf(FHoverInsert) : nullptr;
  return group ? CurveOf(group->GetNearestCurve(point)) : As<TZorCurve>(shape);
}

TCurvePtr TCalcManualMicroConnect::GetNearCommonShape(TPoint2D point, const TInsertPtr& insert) {
  const TNodePtr group = GroupOf(insert);
  if (!group) return nullptr;
  // If the insert has a curve near the point, the indexed path is searched, which leaves out
  // curves passed over for bevels. Otherwise the group itself looks for its nearest curve.
  return insert->GetNearestCurve(point) ? CalcMicroInPath(group, point) : CurveOf(group->GetNearestCurve(point));
}

TCurvePtr TCalcManualMicroConnect::CalcMicroInPath(const TNodePtr& node, TPoint2D point) {
  if (!node) return nullptr;
  // try_emplace inserts an empty index only for a node seen for the first time, and only then is
  // the index filled.
  const auto [entry, isNew] = FVyNodeTree.try_emplace(node);
  TPathIndex& path = entry->second;
  if (isNew) {
    path.Curves = node->GetCurves();
    // The curves must be filtered before the boxes are built, because the ids found in Boxes are
    // positions in Curves.
    std::erase_if(path.Curves, [](const TCurvePtr& curve) { return leads::IsPassedOverBevel(*curve); });
    path.Boxes = TBoxIndex::Of(path.Curves, [](const TCurvePtr& curve) { return curve->GetBoundBox(); });
  }
  TCurveList nearby;
  // The boxes only narrow the choice; the nearest curve is then picked among the hits.
  for (const int id : path.Boxes.Search(point, kPathMargin + FCADView.GetPickTol() + kDefaultEpsilon))
    nearby.push_back(path.Curves[id]);
  return CurveOf(NearestOf(nearby, point));
}

std::optional<double> TCalcManualMicroConnect::GetPtIsOnMicroConnectPos(TPoint2D point, const TZorCurve& curve,
                                                                        TMiconKind kind, double size,
                                                                        bool useTolerance) {
  return TCalcMicroOnCurve(kind, &FPreview.FShowDelGeometry)
      .GetPtIsOnMicroConnectParam(point, curve, size, useTolerance);
}

// The point is given at the hovered insert and is moved by the difference between the two
// placements before it is projected. FHoverInsert must be set, which the callers ensure by passing
// a point found on it.
double TCalcManualMicroConnect::ParamOnPlacement(TPoint2D point, const TBatchShapeRec& placement) const {
  return placement.Curve->ParamAtPoint(TransformBetween(*FHoverInsert, *placement.Insert).Transform(point));
}

void TCalcManualMicroConnect::CalculateMicroConnects(TPoint2D point, const TCurvePtr& curve, TMiconKind kind,
                                                     double size, bool toDel) {
  const auto own = FHoverInsert ? FHoverInsert->GetNearestCurve(point) : std::nullopt;
  if (toDel) {
    if (own) CalcToDelMicroView(own->At.Point, kind);
    return;
  }
  // In a group the target is the group's path, otherwise the insert's own nearest curve. The curve
  // passed in is used only if neither is found, and must then not be null.
  TCurvePtr target = GroupOf(FHoverInsert) ? GetNearCommonShape(point, FHoverInsert) : CurveOf(own);
  if (!target) target = curve;
  // An entry that does not fit means that one is already in the way, which sets the flag. This
  // entry is shown either way, as legal or illegal.
  FCurShapeIsExistMicro = !TryEntry(target->GetClosedPointTo(point).Point, *target, kind, size, true);
  if (own) CalcToAddMicroView(own->At.Point, kind, size);
}

bool TCalcManualMicroConnect::TryEntry(TPoint2D point, const TZorCurve& curve, TMiconKind kind, double size,
                                       bool isShown) {
  const TZorCurve& path = curve.ToolPath();
  // A separate calculator without the pointer to the delete geometry is used, so this test leaves
  // the delete preview alone.
  const bool fits = !TCalcMicroOnCurve(kind).GetPtIsOnMicroConnectParam(point, path, size, false);
  if (isShown)
    (fits ? FPreview.FlegalAddShapes : FPreview.FIllegalAddShapes)
        .push_back(CalMircroLineView(path, kind, size, point));
  return fits;
}

void TCalcManualMicroConnect::CalcToAddMicroView(TPoint2D point, TMiconKind kind, double size) {
  for (const TBatchShapeRec& placement : FBatchShapes) {
    const TPoint2D there = placement.Curve->PointAtParam(ParamOnPlacement(point, placement));
    const TCurvePtr path = CalcMicroInPath(placement.Insert->GetNode(), there);
    // Placements outside the view are tested as well and can count as fitting; they just add
    // nothing to the preview.
    if (path && TryEntry(there, *path, kind, size, IsInView(placement))) FFittingCurves.insert(placement.Curve.get());
  }
}

void TCalcManualMicroConnect::CalcToDelMicroView(TPoint2D point, TMiconKind kind) {
  for (const TBatchShapeRec& placement : FBatchShapes) {
    // Deleting only fills the preview here, so placements in other portions can be skipped
    // altogether.
    if (!IsInView(placement)) continue;
    const TPoint2D there = placement.Curve->PointAtParam(ParamOnPlacement(point, placement));
    if (const TCurvePtr path = CalcMicroInPath(placement.Insert->GetNode(), there))
      GetPtIsOnMicroConnectPos(there, path->ToolPath(), kind, CompensationOffset(*placement.Curve), false);
  }
}

bool TCalcManualMicroConnect::IsInView(const TBatchShapeRec& placement) const {
  // The addresses are compared, so only the very portion that the view shows counts, not one with
  // equal content.
  return placement.Portion == &FCADView.Portion();
}

}  // namespace dravik::microjoints
