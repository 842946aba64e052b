// The walk that cuts each iso part whole where it meets it.
#include "CAD/Dravik/commonline/variants/CTypePathGenerator.h"
#include "host/kernel/ZorConnear.h"

namespace dravik::commonline {
namespace {

/// Before anything is cut, the head is taken to come from the lower left.
constexpr TPoint2D kFarCorner{-99999, -99999};

}  // namespace

void TCTypePathGenerator::AddOneCurveIsoFirst(const TCurvePtr& curve) {
  TRun run = BeginRun(curve);
  for (const TCurvePtr& island : run.Islands) {
    if (!IsoPartOf(island)) run.LastCurve = island;
  }
  run.IsCPath = AddCoedgeCurve(run);

  const std::vector<TJoinedCurve> joined = TZorConnear::Join(run.Pieces, kJoinTol);
  TCurveList loneIsoCurves;
  for (const TCurvePtr& lone : LoneCurves(std::exchange(run.Pieces, {}), joined)) {
    // An iso part that may not be cut first goes side by side with its parts, each side once.
    (IsCutFirstNow(lone) ? loneIsoCurves : run.Pieces).push_back(lone);
  }
  TPoint2D position = LastPathEnd();
  for (const TJoinedCurve& chain : joined) AddJoinedCurve(run, chain, position);

  TCurveList loneCuts;
  for (const TCurvePtr& island : loneIsoCurves) {
    if (TCurvePtr cut = CutIsoPart(run, island, position)) loneCuts.push_back(std::move(cut));
  }
  SortIsoPart(loneCuts, EndOfRun(run));
  run.Pieces.insert(run.Pieces.end(), loneCuts.begin(), loneCuts.end());
  ConnectLastCurve(run);

  for (const TCurvePtr& piece : run.Pieces) {
    const TCurvePtr gapped = AddPiece(run, piece, PlanGapsAtIsoParts(run, piece));
    const TCurvePtr* island = run.IsoCuts.TryGetValue(piece);
    const TZorCurve& cut = island ? **island : *gapped;
    FCutedPt.Add(cut.GetStartPoint());
    FCutedPt.Add(cut.GetEndPoint());
  }
  FCutedPt.Add(run.Points);
}

/// Appends the chain to the pieces, with the cut of the whole iso part in place of each side of one.
void TCTypePathGenerator::AddJoinedCurve(TRun& run, const TJoinedCurve& joined, TPoint2D& position) {
  TZorCurve& path = *joined.Curve;
  if (!run.IsCPath && !path.GetIsClosed()) {
    JudgePathOnCoEdge(path, run.Coedges);
    JudgePathOnIso(path);
    ResetCurveStartPos(path);
  }

  const std::vector<TIsoSide> sides = IsoSidesOn(path, joined.Sources);
  if (sides.empty()) return run.Pieces.push_back(joined.Curve);

  double from = 0;
  const auto cutUpTo = [&](double to) {
    if (fGreat(to, from)) run.Pieces.push_back(SubWithJoints(path, from, to));
    position = path.PointAtParam(to);
  };
  for (const TIsoSide& side : sides) {
    cutUpTo(side.From);
    if (TCurvePtr cut = CutIsoPart(run, side.Piece, position)) run.Pieces.push_back(std::move(cut));
    from = side.To;
  }
  if (fSmall(from, path.EndParam())) cutUpTo(path.EndParam());
}

/// Null when the cut for another side of that iso part has taken this one along.
TCurvePtr TCTypePathGenerator::CutIsoPart(TRun& run, const TCurvePtr& island, TPoint2D& position) {
  if (!Holds(ListOf(FIslListDic, run.Outline), island)) return nullptr;
  TCurvePtr cut = AddIso(island, run.Points, position);
  run.IsoCuts[cut] = island;
  return cut;
}

TPoint2D TCTypePathGenerator::EndOfRun(const TRun& run) const {
  if (!run.Pieces.empty()) return run.Pieces.back()->GetEndPoint();
  return ResultCount() > 0 ? LastPathEnd() : kFarCorner;
}

/// Nearest start first.
void TCTypePathGenerator::SortIsoPart(TCurveList& cuts, TPoint2D from) {
  for (auto next = cuts.begin(); next != cuts.end(); ++next) {
    const auto distance = [&](const TCurvePtr& cut) { return cut->GetStartPoint().DistanceTo(from); };
    const auto nearest = std::ranges::min_element(next, cuts.end(), {}, distance);
    std::rotate(next, nearest, nearest + 1);
    from = (*next)->GetEndPoint();
  }
}

TCTypePathGenerator::TGapPlan TCTypePathGenerator::PlanGapsAtIsoParts(const TRun& run, const TCurvePtr& piece) {
  JudgePathOnIso(*piece);
  if (run.IsCPath) return {{.AtStart = !FStartIsOnIso}, std::nullopt};
  const bool takesEndGaps = FParam.Cuts.FGapDis > 0 && !piece->GetIsClosed() && !run.IsoCuts.contains(piece);
  return takesEndGaps && (FStartIsOnIso || FEndIsOnIso) ? CheckIsNeedRevAndGapAdd(*piece, run.Coedges) : TGapPlan{};
}

/// For an open piece with an end on an iso part. A cut that starts on one needs no gap there, but which end it starts
/// at depends on the gaps, so they are tried.
TCTypePathGenerator::TGapPlan TCTypePathGenerator::CheckIsNeedRevAndGapAdd(const TZorCurve& curve,
                                                                           const TCurveList& coedges) {
  constexpr TGapEnds kBoth;
  constexpr TGapEnds kStartOnly{.AtEnd = false};
  constexpr TGapEnds kEndOnly{.AtStart = false};
  const auto reverses = [&](TGapEnds ends) {
    const TCurvePtr copy = CloneOf(curve);
    std::vector<TPoint2D> noPoints;
    const TCurvePtr gapped = SetCutGapByCreateNew(*copy, noPoints, ends, /*dryRun=*/true).Curve;
    const TZorCurve& trial = gapped ? *gapped : *copy;
    JudgePathOnCoEdge(trial, coedges);
    return StartsBetterAtEnd(trial);
  };

  if (!FEndIsOnIso) return reverses(kBoth) ? TGapPlan{kBoth, true} : TGapPlan{kEndOnly, false};
  if (!FStartIsOnIso)
    return reverses(kBoth) && reverses(kStartOnly) ? TGapPlan{kStartOnly, true} : TGapPlan{kBoth, false};
  return reverses(kStartOnly) && reverses(kEndOnly) ? TGapPlan{kStartOnly, true} : TGapPlan{kEndOnly, false};
}

}  // namespace dravik::commonline
