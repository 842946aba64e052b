/*
 * Turns and orders the paths of an outline by the distances that Hulls() reports, in place of the
 * base's order around the reference point. Each outline is added to the hulls once the base has
 * walked and completed it, so that the next one is scored against it. CalcAPtScore feeds the
 * distances into the inherited scoring, and ReOrder, which the base calls from CompleteOutline,
 * acts on the result.
 */
#include "CAD/Dravik/commonline/variants/SinglePathWithMainAfterForMulti.h"

#include <algorithm>

#include "CAD/Dravik/commonline/generator/Sweeps.h"
#include "CAD/Dravik/commonline/variants/ScoreGroups.h"
#include "host/kernel/ZorConnear.h"

namespace dravik::commonline {
namespace {

constexpr double kMinEpsilon = 10;
constexpr double kMaxEpsilon = 100;
constexpr double kLeadsIntoDistance = 1;

/// The open path ends where the closed one after it starts, so that the two are one stroke.
bool LeadsInto(const TZorCurve& path, const TZorCurve& next) {
  return !path.GetIsClosed() && next.GetIsClosed() &&
         path.GetEndPoint().DistanceTo(next.GetPathStart()) < kLeadsIntoDistance;
}

}  // namespace

// The limits are applied to FParam, since `param` has been moved into the base by then. A gap
// distance of 4 gives 10, one of 250 gives 100.
TSinglePathWithMainAfterForMulti::TSinglePathWithMainAfterForMulti(TCoedgeParam param)
    : TSinglePathWithMainAfter(std::move(param)),
      FPlateEdgeEpsilon(std::clamp(FParam.Cuts.FGapDis, kMinEpsilon, kMaxEpsilon)) {
  FMainAfterForMulti = true;
}

void TSinglePathWithMainAfterForMulti::SetCuttedPolygon(const TVHPolygon* polygon) {
  // Hulls() computes a bound just when none is set, and builds the hulls once, so the polygon has
  // to come before their first use.
  if (polygon) FBoundWithCuttedShape = *polygon;
}

void TSinglePathWithMainAfterForMulti::AddOneCurve(const TCurvePtr& curve) {
  if (FAllIsoCurvesDic.empty()) JoinIsoParts();
  FIsoCurves.clear();
  TSinglePathWithMainAfter::AddOneCurve(curve);
  // Entered only after the walk, so that the outline is not scored against its own hull.
  Hulls().CalcCuttedCurveConvexHull(*curve);
  for (const TCurvePtr& iso : FIsoCurves) Hulls().CalcCuttedCurveConvexHull(*iso);
}

void TSinglePathWithMainAfterForMulti::AddOneCurveIsoFirst(const TCurvePtr& curve) {
  TSinglePathWithMainAfter::AddOneCurveIsoFirst(curve);
  Hulls().CalcCuttedCurveConvexHull(*curve);
  for (const TCurvePtr& path : PathsFrom(FCountCur)) {
    if (FIsoPartDic.contains(path)) Hulls().CalcCuttedCurveConvexHull(*path);
  }
}

double TSinglePathWithMainAfterForMulti::CalcAPtScore(TPoint2D point) { return Hulls().DistanceTo(point); }

TCuttedHulls& TSinglePathWithMainAfterForMulti::Hulls() {
  if (!FBoundWithCuttedShape) FBoundWithCuttedShape = CalcBoundWithCuttedShape();
  if (!FHulls) FHulls.emplace(*FBoundWithCuttedShape, FPlateEdgeEpsilon);
  return *FHulls;
}

/// The plate, or else the box of the parts.
TVHPolygon TSinglePathWithMainAfterForMulti::CalcBoundWithCuttedShape() const {
  if (FParam.AlgParams.Plate) return {{*FParam.AlgParams.Plate}};
  return {{TVPolyline2D::FromRect(BoxOf(FSrcShapes))}};
}

void TSinglePathWithMainAfterForMulti::JoinIsoParts() {
  for (const TCurveLoop& isoPart : FIsoPart) {
    const TCurveList sides = CurvesOf(isoPart);
    const std::vector<TJoinedCurve> joined = TZorConnear::Join(sides, kJoinTol);
    if (joined.empty()) continue;
    // The sides of a part share one joined curve. A part whose sides do not join gets no entry, so
    // a look-up must test for the key.
    for (const TCurvePtr& side : sides) FAllIsoCurvesDic[side] = joined.back().Curve;
  }
}

void TSinglePathWithMainAfterForMulti::ReOrder(int from) {
  const TCurveList paths = PathsFrom(from);
  if (paths.empty()) return;
  if (paths.size() > 1) return ReOrderSeveral(from, paths);
  const TCurvePtr& path = paths.front();
  // A lone path keeps the walk's start and direction if it is an iso cut, begins at an iso part's
  // last side, or there is no free piece near the reference point.
  if (!FIsoPartDic.contains(path) && !IsSetFor(FPathSPtIsLastEdgeOnIsoDic, path) && FNearRefPtIslCurve) {
    ChooseACurveSPtAndDir(path);
  }
}

void TSinglePathWithMainAfterForMulti::ReOrderSeveral(int from, const TCurveList& paths) {
  std::vector<TScoredPath> scored;
  TCurveList balanced;
  for (int i = 0; i < CountOf(paths); ++i) {
    const TCurvePtr& path = paths[i];
    if (IsLastEdgeOnIso(path) && FAllIsoCurvesDic.contains(path)) FIsoCurves.push_back(FAllIsoCurvesDic.at(path));
    const TCurveScore score = CalcACurveScore(*path, path->PathStartParam());
    // The last path has no successor, so the comparison with paths.back() must stand before the
    // access to paths[i + 1].
    const bool keepsDirection = FIsoPartDic.contains(path) || (path != paths.back() && LeadsInto(*path, *paths[i + 1]));
    if (score.Reverse && !keepsDirection) ReversePath(path);
    if (score.Balanced) balanced.push_back(path);
    scored.push_back({path, score.Score, IsPinned(path)});
  }

  const TCurveList sorted = QuickSortCurves(scored);
  // The block is emptied from `from` on and refilled path by path, so that LastPathEnd() below
  // gives the end of the path just placed in the new order.
  TakeResultShapesFrom(from);
  for (const TCurvePtr& path : sorted) {
    // Where the score leaves the choice, the shorter travel decides.
    const bool isFree = ResultCount() >= 2 && !path->GetIsClosed() && Holds(balanced, path);
    if (isFree && EndIsNearer(*path, LastPathEnd())) ReversePath(path);
    AddToResult(path);
  }
  // The outline must not end with the side that lets an iso part drop.
  if (IsSetFor(FPathEPtIsLastEdgeOnIsoDic, sorted.back())) sorted.back()->ReverseDir();
}

/// It is the last side of an iso part, or has such a side at both ends.
bool TSinglePathWithMainAfterForMulti::IsPinned(const TCurvePtr& path) const {
  return IsLastEdgeOnIso(path) ||
         (IsSetFor(FPathSPtIsLastEdgeOnIsoDic, path) && IsSetFor(FPathEPtIsLastEdgeOnIsoDic, path));
}

}  // namespace dravik::commonline
