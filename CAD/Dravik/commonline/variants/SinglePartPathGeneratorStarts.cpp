// Where a path starts, and which way it runs.
#include <algorithm>

#include "CAD/Dravik/commonline/variants/EndSums.h"
#include "CAD/Dravik/commonline/variants/SinglePartPathGenerator.h"

namespace dravik::commonline {
namespace {

constexpr int kScoreSamples = 80;
/// The two directions are balanced when the worse has this share of the better one's score.
constexpr double kBalancedShare = 0.9;
constexpr double kBalancedShareOnEdge = 0.98;

constexpr double kNoScore = -999;
/// By so much must a vertex beat an earlier one, and the second visit of a vertex the first.
constexpr double kBetterVertex = 0.01;
constexpr double kBetterVisit = 1.0;
constexpr double kOnPieceTol = 0.01;
constexpr double kOnEdgeTol = 0.001;

/// The path comes to `point` at `param`, and again after the two segments of an over-cut.
bool HasOverCutAt(const TZorCurve& path, double param, TPoint2D point) {
  return param + 2 <= path.EndParam() && path.PointAtParam(param).Equals(point) &&
         path.PointAtParam(param + 2).Equals(point);
}

}  // namespace

void TSinglePartPathGenerator::ReSetOrder(const TCurvePtr& piece, const TCurvePtr& curve) {
  if (piece->GetIsClosed()) {
    ChoseCurveStartPoint(piece, curve);
  } else {
    ResetCurveStartPoint(piece);
  }
}

void TSinglePartPathGenerator::ResetCurveStartPoint(const TCurvePtr& path) {
  if (path->GetLeadIn().Kind > TLeadKind::None) return;
  if (EndIsNearer(*path, FEnableLast ? FLastPt : LastPathEnd())) ReversePath(path);
}

void TSinglePartPathGenerator::ReversePath(const TCurvePtr& path) {
  path->ReverseDir();
  bool* atStart = FPathSPtIsLastEdgeOnIsoDic.TryGetValue(path);
  bool* atEnd = FPathEPtIsLastEdgeOnIsoDic.TryGetValue(path);
  if (atStart && atEnd) std::swap(*atStart, *atEnd);
}

bool TSinglePartPathGenerator::IsSetFor(const TCurveFlagDic& flags, const TCurvePtr& path) {
  return flags.contains(path) && flags.at(path);
}

bool TSinglePartPathGenerator::CheckAPathIsOnEdge(const TZorCurve& path) const {
  if (FOffsetedPlatePolylines.empty()) return false;
  const TVHPolygon sampled = path.GetShape();
  return !sampled.Loops.empty() && std::ranges::any_of(FOffsetedPlatePolylines, [&](const TVPolyline2D& border) {
    return !sampled.Loops.front().CrossWith(border).Points.empty();
  });
}

void TSinglePartPathGenerator::ChooseACurveSPtAndDir(const TCurvePtr& path) {
  TStartChoice start;
  if (path->GetIsClosed()) {
    start = BestStartVertex(*path);
    path->SetPathStartParam(StartBesideVertex(*path, start));
  }
  const TCurveScore score = CalcACurveScore(*path, path->PathStartParam());
  bool reverse = score.Reverse && !start.KeepDirection;
  if (!path->GetIsClosed() && score.Balanced && ResultCount() >= 2) {
    reverse = EndIsNearer(*path, ResultShapesFrom(ResultCount() - 2).front()->GetPathEnd());
  }
  if (reverse) path->ReverseDir();
}

/// Of the vertices on the free piece nearest to the reference point, but for those where three outlines meet.
TSinglePartPathGenerator::TStartChoice TSinglePartPathGenerator::BestStartVertex(const TZorCurve& path) {
  TStartChoice best;
  double bestScore = kNoScore;
  for (double vertex = 0; FNearRefPtIslCurve && vertex < path.EndParam(); ++vertex) {
    const TPoint2D point = path.PointAtParam(vertex);
    if (!FNearRefPtIslCurve->IsOn(point, kOnPieceTol) || ListOf(FPointCurveDic, GetIntPointC(point)).size() > 2)
      continue;
    const TCurveScore candidate = CalcACurveScore(path, path.ParamAtPoint(point));

    // A path that is divided at its over-cuts has one piece less when it ends with one.
    if (FParam.Cuts.FCloseLight && vertex > 0 && HasOverCutAt(path, best.Param, point)) {
      if (best.Reverse && (candidate.Reverse || candidate.Score <= bestScore + kBetterVisit)) continue;
      best = {.Param = vertex, .KeepDirection = candidate.Reverse};
    } else {
      if (candidate.Score <= bestScore + kBetterVertex) continue;
      best = {.Param = vertex, .Reverse = candidate.Reverse};
    }
    bestScore = candidate.Score;
  }
  return best;
}

/// A lead-in that belongs on a side goes to the middle of the first one that is cut, unless that is a common edge.
double TSinglePartPathGenerator::StartBesideVertex(const TZorCurve& path, const TStartChoice& vertex) const {
  if (FParam.LeadIns.LeadInPosType != 1 || FParam.LeadIns.LeadInType <= 0) return vertex.Param;
  double middle = vertex.Param + (vertex.Reverse ? -0.5 : 0.5);
  if (middle < 0) middle += path.EndParam();
  return IsOnAny(FCoEdgeList, path.PointAtParam(middle), kOnEdgeTol) ? vertex.Param : middle;
}

TSinglePartPathGenerator::TCurveScore TSinglePartPathGenerator::CalcACurveScore(const TZorCurve& path,
                                                                                double startParam) {
  const auto [nearStart, nearEnd] =
      SumTowardsEnds(path, startParam, kScoreSamples, [&](TPoint2D point) { return CalcAPtScore(point); });
  const auto [worse, better] = std::minmax(nearStart, nearEnd);
  return {.Score = better / 100,
          .Reverse = nearStart > nearEnd,
          .Balanced = worse >= better * (FEdgeFirst ? kBalancedShareOnEdge : kBalancedShare)};
}

double TSinglePartPathGenerator::CalcAPtScore(TPoint2D point) {
  Assert(FParam.AlgParams.Plate != nullptr, "A point is scored by its distance from the plate.");
  const double distance = FParam.AlgParams.Plate->DistTo(point);
  for (const auto& [bandWidths, score] : {std::pair{0.5, 1.0}, {1.0, 1.1}, {1.5, 1.2}, {2.0, 1.3}}) {
    if (distance <= bandWidths * FParam.AlgParams.GapDist) return score;
  }
  return 1.4;
}

}  // namespace dravik::commonline
