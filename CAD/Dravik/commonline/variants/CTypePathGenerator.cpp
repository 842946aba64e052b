// The pieces that an outline is cut as, and their order.
#include "CAD/Dravik/commonline/variants/CTypePathGenerator.h"

#include "host/kernel/ZorConnear.h"

namespace dravik::commonline {
namespace {

/// A common edge must be longer than this to hold a part (mm).
constexpr double kMinHoldingLength = 2.0;

// How fit a free piece is to be cut last; the lowest is best.
constexpr int kOnSkeleton = 0;
constexpr int kOnHeldScrap = 1;
constexpr int kOnLooseScrap = 3;

}  // namespace

void TCTypePathGenerator::AddOneCurve(const TCurvePtr& curve) {
  TRun run = BeginRun(curve);
  int best = kOnLooseScrap;
  for (const TCurvePtr& island : run.Islands) {
    if (const int priority = LastCurvePriority(island); priority < best) {
      best = priority;
      run.LastCurve = island;
    }
  }
  run.IsCPath = AddCoedgeCurve(run);

  const std::vector<TJoinedCurve> joined = TZorConnear::Join(run.Pieces, kJoinTol);
  run.Pieces = LoneCurves(run.Pieces, joined);
  for (const TJoinedCurve& chain : joined) run.Pieces.push_back(chain.Curve);
  ConnectLastCurve(run);

  for (const TCurvePtr& piece : run.Pieces) AddPiece(run, piece, {});
  FCutedPt.Add(run.Points);
}

TCTypePathGenerator::TRun TCTypePathGenerator::BeginRun(const TCurvePtr& curve) const {
  TRun run;
  run.Outline = curve;
  run.Coedges = ListOf(FCoedgeListDic, curve);
  run.Islands = ListOf(FIslListDic, curve);
  run.Pieces = run.Islands;
  return run;
}

int TCTypePathGenerator::LastCurvePriority(const TCurvePtr& island) const {
  if (!IsoPartOf(island)) return kOnSkeleton;
  return IsLastEdgeOnIso(island) ? kOnLooseScrap : kOnHeldScrap;
}

/// Adds the common segments that this part cuts to the pieces, and answers whether the run is a C-path. The last curve
/// of a C-path leaves the pieces, for ConnectLastCurve to bring back.
bool TCTypePathGenerator::AddCoedgeCurve(TRun& run) {
  if (run.Coedges.empty()) return false;
  bool comesFree = true;
  bool hasUncutEdge = false;
  for (const TCurvePtr& edge : run.Coedges) {
    if (FTakenCoEdges.contains(edge)) continue;
    hasUncutEdge = hasUncutEdge || edge->GetIsFill();
    const bool canHold = edge->Length() > kMinHoldingLength;
    if (IsOnNextshape(edge)) {
      LastCoEdgeCurve.insert(edge);
      if (canHold) comesFree = false;
      continue;
    }
    FTakenCoEdges.insert(edge);
    run.Pieces.push_back(edge);
    const bool wasDeferred = LastCoEdgeCurve.erase(edge) > 0;
    if (!wasDeferred && canHold && !run.LastCurve) run.LastCurve = edge;
  }
  for (const TCurvePtr& piece : run.Pieces) {
    run.Points.insert(run.Points.end(), {piece->GetStartPoint(), piece->GetEndPoint()});
  }

  const auto isIsoCurve = [&](const TCurvePtr& island) { return FIsoReflect.contains(island); };
  const bool isCPath = hasUncutEdge ? comesFree : std::ranges::any_of(run.Islands, isIsoCurve);
  if (isCPath) std::erase(run.Pieces, run.LastCurve);
  return isCPath;
}

/// Ends a C-path with its last curve, joined to the first piece that it meets.
void TCTypePathGenerator::ConnectLastCurve(TRun& run) const {
  if (!run.IsCPath || !run.LastCurve) return;
  TCurvePtr path = run.LastCurve;
  for (auto piece = run.Pieces.begin(); piece != run.Pieces.end(); ++piece) {
    const std::vector<TJoinedCurve> joined = TZorConnear::Join({run.LastCurve, *piece}, kJoinTol);
    if (joined.empty()) continue;
    path = joined.front().Curve;
    if (EndsAt(*run.LastCurve, path->GetStartPoint(), kJoinTol)) path->ReverseDir();
    if (path->GetIsClosed()) StartInLastCurve(*path, *run.LastCurve);
    run.Pieces.erase(piece);
    break;
  }
  run.Pieces.push_back(path);
}

void TCTypePathGenerator::StartInLastCurve(TZorCurve& loop, const TZorCurve& lastCurve) const {
  const int vertex = Trunc(lastCurve.EndParam() / 2);
  const bool atVertex = FParam.LeadIns.LeadInPosType == 0;
  loop.SetPathStart(lastCurve.PointAtParam(atVertex ? vertex : vertex + 0.5));
  // From an end of the last curve the cut must go the other way round, to reach that curve last.
  if (atVertex && vertex == 0 && lastCurve.IsOn(loop.PointAtParam(loop.PathStartParam() + 0.5), kPointTol)) {
    loop.ReverseDir();
  }
}

}  // namespace dravik::commonline
