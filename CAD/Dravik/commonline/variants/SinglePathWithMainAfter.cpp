/*
 * Runs the base walk for one outline with its finishing steps held off, then turns and sorts the
 * paths that the walk put in the block and finishes them in their new order. Both entry points
 * note where the outline's paths and over-cuts begin, call the base, and go on to CompleteOutline.
 * That works on everything from FCountCur to the end of the block, so nothing else may be added
 * there in between.
 */
#include "CAD/Dravik/commonline/variants/SinglePathWithMainAfter.h"

#include <algorithm>
#include <limits>

#include "CAD/Dravik/commonline/variants/EndSums.h"

namespace dravik::commonline {
namespace {

constexpr int kPrioSamples = 99;

/// The harmonic mean of the distances from the two axes: small near either.
double CalcWei(TPoint2D offset) {
  // The addend keeps both quotients finite on an axis. An offset of (3, 6) weighs 2 / (1/3 + 1/6)
  // = 4, while (0, 100) weighs about 0.000002.
  constexpr double kOnAxis = 1e-6;
  return 2 / (1 / (std::abs(offset.X) + kOnAxis) + 1 / (std::abs(offset.Y) + kOnAxis));
}

}  // namespace

void TSinglePathWithMainAfter::AddOneCurve(const TCurvePtr& curve) {
  // Both counts must be read before the walk, which appends to the two lists; they part this
  // outline's paths and over-cuts from those of earlier outlines.
  FCountCur = ResultCount();
  const int firstOverCut = FOverCurEndPosList.Count();
  TSinglePartPathGenerator::AddOneCurve(curve);
  CompleteOutline(curve, firstOverCut);
}

void TSinglePathWithMainAfter::AddOneCurveIsoFirst(const TCurvePtr& curve) {
  FCountCur = ResultCount();
  const int firstOverCut = FOverCurEndPosList.Count();
  TSinglePartPathGenerator::AddOneCurveIsoFirst(curve);
  CompleteOutline(curve, firstOverCut);
}

// What the walk must leave for later

void TSinglePathWithMainAfter::FreeOverCutCurveList(bool isFinal) {
  // A call during the walk is dropped, because IsOnOverCut still searches FOverCutCurveList when
  // ReOrder picks a start.
  if (isFinal) TSinglePartPathGenerator::FreeOverCutCurveList(true);
}

TCurveList TSinglePathWithMainAfter::DivideCurve(const TCurveList& curves, bool isFinal,
                                                 const TCurveShapeDic* /*keepWhole*/) {
  AddLogicPoint(curves);
  if (!isFinal) return curves;
  if (FParam.Cuts.FCloseLight) {
    ReplacePathsFrom(FCountCur, TSinglePartPathGenerator::DivideCurve(PathsFrom(FCountCur), true, nullptr));
  }
  return {};
}

void TSinglePathWithMainAfter::AddCuted(const std::vector<TPoint2D>& points) {
  FTempCuted = {};
  AddCutedToList(points, FTempCuted);
  FTempLighted = FLightPts;
}

void TSinglePathWithMainAfter::AddIsoCuted(const TCurvePtr& piece, const TCurveShapeDic& isoCuts) {
  AddIsoCutedToList(piece, isoCuts, FTempCuted);
}

void TSinglePathWithMainAfter::SetCutGap(const TCurvePtr& path, bool isFinal) {
  if (isFinal) TSinglePartPathGenerator::SetCutGap(path, true);
}

// Completing an outline

void TSinglePathWithMainAfter::CompleteOutline(const TCurvePtr& curve, int firstOverCut) {
  // Sorting comes first, then the division, and the paths are read from the block only after both,
  // since either step may replace them.
  ReOrder(FCountCur);
  FIsoCloseLightCurves.clear();
  DivideCurve({}, true, nullptr);

  for (const TCurvePtr& path : PathsFrom(FCountCur)) {
    const bool isIsoCut = FIsoPartDic.contains(path);
    if (!isIsoCut && !Holds(FIsoCloseLightCurves, path)) SetCutGap(path, true);
    SettlePierce(*path, curve);
    if (isIsoCut) {
      AddIsoCutedToList(path, FIsoPartDic, FCutedPt);
    } else {
      FCutedPt.Add(path->GetPathStart());
      if (path->GetLeadOut().OffsetPos >= 0) FCutedPt.Add(path->GetPathEnd());
    }
    AddCuttedByOverCut(firstOverCut, *path);
  }
  // The walk's points go in last: they cover the whole outline, and inside the loop they could
  // mark a start as cut that only a later path reaches.
  FCutedPt.Add(FTempCuted);
  FCutedPt.Add(FTempLighted);
  FreeOverCutCurveList(true);
}

void TSinglePathWithMainAfter::SettlePierce(TZorCurve& path, const TCurvePtr& curve) const {
  if (HaveCuted(path.GetPathStart())) {
    SetFastPierceWithoutLead(path);
  } else if (path.GetFastPierce()) {
    // In the walk's order it needed no lead-in; without one it would now be pierced on the part's edge.
    path.SetFastPierce(false);
    if (FIslListDic.contains(curve)) SetCurveLeadIn(path);
  }
}

/// Enters the junctions of the outline's over-cuts, and its light points, as far as this path passes them.
void TSinglePathWithMainAfter::AddCuttedByOverCut(int firstOverCut, const TZorCurve& path) {
  const auto addIfPassed = [&](TPoint2D point) {
    if (path.IsOn(point, kPointTol)) FCutedPt.Add(point);
  };
  for (int i = firstOverCut; i < FOverCurEndPosList.Count(); ++i) addIfPassed(FOverCurEndPosList[i].StartPt);
  std::ranges::for_each(FTempLighted, addIfPassed);
}

// The order

void TSinglePathWithMainAfter::ReplacePathsFrom(int from, const TCurveList& paths) {
  TakeResultShapesFrom(from);
  for (const TCurvePtr& path : paths) AddToResult(path);
}

void TSinglePathWithMainAfter::ReOrder(int from) {
  TCurveList paths = PathsFrom(from);
  if (paths.size() == 1) {
    if (FCanReVerseLast) ChooseClosedStartPt(*paths.front());
    return;
  }

  std::vector<std::pair<double, TCurvePtr>> movable;
  for (const TCurvePtr& path : paths) {
    const TCurvePrio prio = CalcCurvePrio(*path);
    if (prio.Reverse && (FCanReVerseLast || path != paths.back())) path->ReverseDir();
    if (!IsLastEdgeOnIso(path)) movable.emplace_back(prio.Prio, path);
  }
  std::ranges::stable_sort(movable, {}, &std::pair<double, TCurvePtr>::first);

  auto next = movable.begin();
  // Slots held by last sides are skipped, the others filled by rising priority: A (5), L (last
  // side), B (2) becomes B, L, A. Each slot is tested before it is overwritten, by the test that
  // filled `movable`, so `next` does not run past the end.
  for (TCurvePtr& slot : paths) {
    if (!IsLastEdgeOnIso(slot)) slot = (next++)->second;
  }
  ReplacePathsFrom(from, paths);
}

TSinglePathWithMainAfter::TCurvePrio TSinglePathWithMainAfter::CalcCurvePrio(const TZorCurve& path) const {
  const TEndSums sums = SumTowardsEnds(path, path.PathStartParam(), kPrioSamples,
                                       [&](TPoint2D point) { return CalcWei(point - FParam.AlgParams.FRefPt); });
  // Low sums are good here: 300 near the start and 200 near the end give a priority of 2 and ask
  // for a reversal.
  return {.Prio = std::min(sums.NearStart, sums.NearEnd) / 100, .Reverse = sums.NearStart > sums.NearEnd};
}

void TSinglePathWithMainAfter::ChooseClosedStartPt(TZorCurve& path) const {
  double least = std::numeric_limits<double>::infinity();
  // An open path skips the loop and has just its direction chosen. If each vertex lies on an
  // over-cut, the start stays as it was.
  for (int vertex = 0; path.GetIsClosed() && vertex < path.EndParam(); ++vertex) {
    const TPoint2D point = path.PointAtParam(vertex);
    const double weight = CalcWei(point - FParam.AlgParams.FRefPt);
    if (weight >= least || IsOnOverCut(point)) continue;
    least = weight;
    path.SetPathStart(point);
  }
  if (CalcCurvePrio(path).Reverse) path.ReverseDir();
}

/// Beyond the junction, and so on the contour of a neighbour.
bool TSinglePathWithMainAfter::IsOnOverCut(TPoint2D point) const {
  return std::ranges::any_of(FOverCutCurveList, [&](const TOverCutCurve& overCut) {
    return overCut.OverCutCurve->IsOn(point, kPointTol) && !EndsAt(*overCut.OverCutCurve, point, FMinMergeTol);
  });
}

}  // namespace dravik::commonline
