// What each piece gets on its way into the block: its direction, its gaps and its pierce.
#include "CAD/Dravik/commonline/generator/OpenCutGap.h"
#include "CAD/Dravik/commonline/variants/CTypePathGenerator.h"

namespace dravik::commonline {
namespace {

/// With a wider gap than this, a cut that starts on a common edge gets no lead-in.
constexpr double kMaxGapForLeadOnEdge = 0.015;
constexpr double kMinAvoidance = 0.01;

/// A point of the curve near one of its ends, but clear of the other curves that meet there.
TPoint2D ProbeNearEnd(const TZorCurve& curve, bool atStart) {
  constexpr double kFirstStep = 0.4;
  constexpr double kStep = 0.5;
  constexpr double kClearance = 0.03;
  const auto pointAt = [&](double depth) { return curve.PointAtParam(atStart ? depth : curve.EndParam() - depth); };
  double depth = kFirstStep;
  while (pointAt(depth).Equals(pointAt(0), kClearance) && depth <= curve.EndParam() - 1) depth += kStep;
  return pointAt(depth);
}

void RemovePtInList(std::vector<TPoint2D>& points, TPoint2D point) {
  std::erase_if(points, [&](TPoint2D other) { return other.Equals(point, kJoinTol); });
}

/// A gap that reaches past the end segment leaves the vertices there uncut.
void RemoveVerticesOutside(std::vector<TPoint2D>& points, const TZorCurve& curve, TSegInterval cut) {
  for (int vertex = 1; vertex <= cut.Start; ++vertex) RemovePtInList(points, curve.PointAtParam(vertex));
  if (curve.EndParam() - cut.End < 1) return;
  for (int vertex = Trunc(cut.End); vertex < curve.EndParam(); ++vertex) {
    RemovePtInList(points, curve.PointAtParam(vertex));
  }
}

}  // namespace

/// Answers the stretch of the piece that lies between its gaps.
TCurvePtr TCTypePathGenerator::AddPiece(TRun& run, const TCurvePtr& piece, const TGapPlan& plan) {
  // An iso cut keeps its own fill flag, which puts its lead-in into the scrap that it goes round.
  const bool isIsoCut = run.IsoCuts.contains(piece);
  if (!isIsoCut) piece->SetIsFill(run.Outline->GetIsFill());
  piece->SetChannelPort(run.Outline->GetChannelPort());
  CalcClockwiseWhenNotClosed(*piece, *run.Outline);

  auto [gapped, gaps] = isIsoCut ? TGappedCurve{} : SetCutGapByCreateNew(*piece, run.Points, plan.Ends, false);
  if (gapped) {
    RemovePtInList(run.Points, piece->GetStartPoint());
    RemovePtInList(run.Points, piece->GetEndPoint());
    run.Points.insert(run.Points.end(), {gapped->GetStartPoint(), gapped->GetEndPoint()});
  } else {
    gapped = CloneOf(piece);
  }

  JudgePathOnCoEdge(*gapped, run.Coedges);
  if (plan.Reverse == true) ReverseJudgedCurve(*gapped);
  const bool reversed = plan.Reverse ? *plan.Reverse : !run.IsCPath && ResetCurveStartPos(*gapped);
  if (reversed) piece->ReverseDir();
  if (piece->GetIsClosed() && !run.IsCPath && !isIsoCut) ChoseCurveStartPoint(piece, run.Outline);

  CheckPierceAndSetLeadIn(run, piece, *gapped);
  if (!LeadInAvoidStartPt(*piece, run.Coedges, reversed, gaps)) {
    SetMicroConnectAndCutGap(piece, reversed ? gaps.Swapped() : gaps);
    AddToResult(piece);
  }
  return gapped;
}

void TCTypePathGenerator::JudgePathOnCoEdge(const TZorCurve& curve, const TCurveList& coedges) {
  FStartIsOnCoEdge = IsOnAny(coedges, ProbeNearEnd(curve, /*atStart=*/true));
  FEndIsOnCoEdge = IsOnAny(coedges, ProbeNearEnd(curve, /*atStart=*/false));
}

void TCTypePathGenerator::JudgePathOnIso(const TZorCurve& curve) {
  FStartIsOnIso = IsOnIso(curve.GetStartPoint());
  FEndIsOnIso = IsOnIso(curve.GetEndPoint());
}

/// Turns the curve that has just been judged to its better direction, and answers whether it reversed it.
bool TCTypePathGenerator::ResetCurveStartPos(TZorCurve& curve) {
  const bool reverse = StartsBetterAtEnd(curve);
  if (reverse) ReverseJudgedCurve(curve);
  return reverse;
}

/// A good start is, in this order: off the common edges, on an earlier cut, off the iso parts, near the last cut.
bool TCTypePathGenerator::StartsBetterAtEnd(const TZorCurve& curve) const {
  if (curve.GetIsClosed()) return false;
  if (FStartIsOnCoEdge != FEndIsOnCoEdge) return FStartIsOnCoEdge;
  const TPoint2D start = curve.GetStartPoint();
  const TPoint2D end = curve.GetEndPoint();
  if (HaveCuted(start) != HaveCuted(end)) return HaveCuted(end);
  if (FStartIsOnIso != FEndIsOnIso) return FStartIsOnIso;
  return ResultCount() > 0 && EndIsNearer(curve, LastPathEnd());
}

void TCTypePathGenerator::ReverseJudgedCurve(TZorCurve& curve) {
  curve.ReverseDir();
  std::swap(FStartIsOnCoEdge, FEndIsOnCoEdge);
  std::swap(FStartIsOnIso, FEndIsOnIso);
}

/// A closed curve gets its gap at once. An open one stays as it is; the vertices in its gaps leave `points`.
TCTypePathGenerator::TGappedCurve TCTypePathGenerator::SetCutGapByCreateNew(TZorCurve& curve,
                                                                            std::vector<TPoint2D>& points,
                                                                            TGapEnds ends, bool dryRun) {
  const TCutParams& cuts = FParam.Cuts;
  if (cuts.FGapDis < kMinGap) return {};
  if (curve.GetIsClosed()) {
    SetClosedCutGap(curve);
    return {};
  }

  const TPoint startKey = GetIntPointC(curve.GetStartPoint());
  const TPoint endKey = GetIntPointC(curve.GetEndPoint());
  const auto gapAt = [&](bool isWanted, TPoint key) {
    return isWanted && !(cuts.FOneGap && FGapDict.contains(key)) ? cuts.FGapDis : 0;
  };
  const TGaps gaps{gapAt(ends.AtStart, startKey), gapAt(ends.AtEnd, endKey)};
  const TSegInterval range{curve.ParamAtLength(gaps.Start), curve.ParamAtLength(-gaps.End, curve.EndParam())};
  const TCurvePtr rest = curve.Sub(range.Start, range.End);

  if (rest && fGreat(curve.Length() - rest->Length(), kMinGap)) {
    Hook();
    if (!dryRun && gaps.Start > 0) FGapDict.insert(startKey);
    if (!dryRun && gaps.End > 0) FGapDict.insert(endKey);
    RemoveVerticesOutside(points, curve, range);
  }
  return {rest, gaps};
}

/// The gap at the start of an open piece is a joint.
void TCTypePathGenerator::SetMicroConnectAndCutGap(const TCurvePtr& curve, TGaps gaps) {
  if (curve->GetIsClosed()) return;
  if (fGreat(gaps.Start, 0)) curve->AddMicroConnect(0, gaps.Start);
  if (fGreat(gaps.End, 0)) SetUnClosedCutGap(curve, gaps.End);
}

void TCTypePathGenerator::CheckPierceAndSetLeadIn(const TRun& run, const TCurvePtr& curve,
                                                  const TZorCurve& gapped) const {
  const bool isClosed = curve->GetIsClosed();
  curve->SetFastPierce(HaveCuted(isClosed ? curve->GetPathStart() : gapped.GetPathStart()));
  if (curve->GetFastPierce()) return;
  if (!isClosed && FStartIsOnCoEdge && FParam.Cuts.FGapDis > kMaxGapForLeadOnEdge) return;
  if (run.IsoCuts.contains(curve)) JudgeAndModifyStart(*curve);
  if (FIslListDic.contains(run.Outline)) SetCurveLeadIn(*curve);
}

/// Whether an open piece with a lead-in has gone into the block in two halves, to be pierced away from its end.
bool TCTypePathGenerator::LeadInAvoidStartPt(const TZorCurve& curve, const TCurveList& coedges, bool reversed,
                                             TGaps gaps) {
  if (curve.GetIsClosed() || curve.GetLeadIn().Kind == TLeadKind::None) return false;
  const double length = FParam.LeadIns.IsAvoidStartPtLength;
  if (reversed && length > gaps.End) return IsAvoidStartPt(curve, length, coedges, gaps.Swapped());
  return length > gaps.Start && IsAvoidStartPt(curve, length, coedges, gaps);
}

/// Cuts from `length` along the curve back to its start, and then from there on to its end.
bool TCTypePathGenerator::IsAvoidStartPt(const TZorCurve& curve, double length, const TCurveList& coedges, TGaps gaps) {
  const double distance = std::min(length, curve.Length() / 2);
  if (distance < kMinAvoidance) return false;
  const double pierce = curve.ParamAtLength(distance);
  if (IsOnAny(coedges, curve.PointAtParam(pierce))) return false;
  const TCurvePtr back = SubWithJoints(curve, 0, pierce);
  const TCurvePtr onward = SubWithJoints(curve, pierce, curve.EndParam());
  if (!back || !onward) return false;

  back->ReverseDir();
  SetUnClosedCutGap(back, gaps.Start);
  onward->SetLeadIn(TZorLeadParam::Default());
  onward->SetFastPierce(true);
  SetUnClosedCutGap(onward, gaps.End);
  AddToResult(back);
  AddToResult(onward);
  return true;
}

}  // namespace dravik::commonline
