// The curves of the iso parts: where they lie, and the stroke round them.
#include <algorithm>

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/IsoPartGroup.h"

namespace dravik::commonline {
namespace {

constexpr double kStepIntoPiece = 0.01;
constexpr double kTangentParamStep = 0.001;
constexpr double kVertexSnapDistance = 0.013;
constexpr double kSeamParamTol = 0.0003;
constexpr double kCoverageProbe = 0.95;

bool IsMixed(const TCurveLoop& loop) {
  return std::ranges::any_of(loop, [&](const TTaggedCurve& member) { return member.second != loop.front().second; });
}

/// The parameter on `path` just inside an end of a piece. The end itself would not do where it has an over-cut, which
/// passes that point twice.
double ParamInsideEnd(const TZorCurve& path, TPoint2D end, TPoint2D inward) {
  const TPoint2D point = end + inward * kStepIntoPiece;
  const double param = path.ParamAtPoint(point);
  const double vertex = Round(param);
  return path.PointAtParam(vertex).DistanceTo(point) <= kVertexSnapDistance ? vertex : param;
}

/// The seam is parameter 0 for a piece that runs from there to `otherEnd`, and the end parameter for any other.
double ResolveSeam(const TZorCurve& path, const TZorCurve& piece, double param, double otherEnd) {
  if (!fEqual(param, 0, kSeamParamTol)) return param;
  for (const double probe : {otherEnd / 2, otherEnd - kCoverageProbe, kCoverageProbe}) {
    if (!piece.IsOn(path.PointAtParam(probe))) return path.EndParam();
  }
  return param;
}

}  // namespace

std::optional<int> TIsoPartGroup::IsoPartOf(const TCurvePtr& curve) const {
  const auto found = FIsoReflect.find(curve);
  return found == FIsoReflect.end() ? std::nullopt : std::optional(found->second);
}

void TIsoPartGroup::ReplaceIsoCurve(const TCurvePtr& curve, const TCurvePtr& replacement) {
  const auto isoIdx = IsoPartOf(curve);
  if (!isoIdx) return;
  // `curve` may refer to the very handle that is overwritten.
  const TCurvePtr old = curve;
  FIsoReflect.erase(old);
  FIsoReflect[replacement] = *isoIdx;
  FIsoCurves.Add(replacement);
  for (TTaggedCurve& member : FIsoPart[*isoIdx]) {
    if (member.first == old) member.first = replacement;
  }
}

bool TIsoPartGroup::IsOnIso(TPoint2D point) const {
  return std::ranges::any_of(FIsoCurves.Near(point, kPointTol),
                             [&](const TCurvePtr& curve) { return FIsoReflect.contains(curve) && curve->IsOn(point); });
}

TCurveList TIsoPartGroup::IsOnIsoWithFindCurves(TPoint2D point) const {
  for (const TCurvePtr& curve : FIsoCurves.Near(point, kPointTol)) {
    const auto isoIdx = IsoPartOf(curve);
    if (isoIdx && !FNoOneCutIsoList[*isoIdx] && CheckAPtIsOn(*curve, point, kPointTol)) {
      return CurvesOf(FIsoPart[*isoIdx]);
    }
  }
  return {};
}

bool TIsoPartGroup::IsOnIsoOf(TPoint2D point, const TCurvePtr& outline) const {
  const TCurveList& pieces = ListOf(FIslListDic, outline);
  return std::ranges::any_of(IsOnIsoWithFindCurves(point),
                             [&](const TCurvePtr& curve) { return Holds(pieces, curve); });
}

bool TIsoPartGroup::IsKeptForIsoCut(const TCurvePtr& piece) const {
  const auto isoIdx = IsoPartOf(piece);
  return FParam.Cuts.FIsoFirst && isoIdx && !FNoOneCutIsoList[*isoIdx];
}

TCurvePtr TIsoPartGroup::AddIso(const TCurvePtr& curve, std::vector<TPoint2D>& points, TPoint2D& endPt) {
  const bool runsBackwards = curve->GetEndPoint().Equals(endPt);
  const TPoint2D start = runsBackwards ? endPt : curve->GetStartPoint();
  endPt = runsBackwards ? curve->GetStartPoint() : curve->GetEndPoint();

  const auto isoIdx = IsoPartOf(curve);
  if (!isoIdx) return curve;
  TCurveLoop loop = FIsoPart[*isoIdx];
  std::rotate(loop.begin(), std::ranges::find(loop, curve, &TTaggedCurve::first), loop.end());
  TCurvePtr cut = JoinIsoCurves(CurvesOf(loop));
  if (!cut) return curve;

  cut->SetIsFill(!IsMixed(loop) && curve->GetIsFill());
  cut->SetPathStart(start);
  if (cut->ParamAtPoint(endPt) < cut->ParamAtPoint(ParamMidPoint(*curve))) cut->ReverseDir();

  FHaveCuted[*isoIdx] = true;
  for (auto member = loop.begin() + 1; member != loop.end(); ++member) {
    points.push_back(member->first->GetStartPoint());
    points.push_back(member->first->GetEndPoint());
    RemoveFreePiece(member->first, member->second);
  }
  return cut;
}

TSortedIsoCurves TIsoPartGroup::FindSortedIsoCurves(const TCurvePtr& curve) {
  // `curve` may refer into a list that is about to lose pieces.
  const TCurvePtr first = curve;
  const auto isoIdx = IsoPartOf(first);
  if (!isoIdx) return {{first}, false};
  TCurveList others;
  for (const auto& [member, partIdx] : FIsoPart[*isoIdx]) {
    if (member == first) continue;
    others.push_back(member);
    RemoveFreePiece(member, partIdx);
  }
  return {ChainEndToStart(first, std::move(others)), IsMixed(FIsoPart[*isoIdx])};
}

TIsoParams TIsoPartGroup::FindParamOfIso(const TZorCurve& path, const TCurveList& pieces) const {
  const bool mayHaveOverCuts = FParam.Cuts.FIsoFirst && fGreat(FParam.Cuts.FOverCutLength, 0);
  TIsoParams found;
  for (const TCurvePtr& piece : pieces) {
    const auto isoIdx = IsoPartOf(piece);
    const bool* isAllowed = isoIdx ? FCurrCurveIsoPartDict.TryGetValue(*isoIdx) : nullptr;
    if (!isAllowed || !*isAllowed || !path.IsOn(piece->GetStartPoint())) {
      found.Starts.push_back(TIsoParams::kNone);
      continue;
    }
    double from = path.ParamAtPoint(piece->GetStartPoint());
    double to = path.ParamAtPoint(piece->GetEndPoint());
    if (mayHaveOverCuts) {
      from = ParamInsideEnd(path, piece->GetStartPoint(), piece->TangentAfter(kTangentParamStep));
      to = ParamInsideEnd(path, piece->GetEndPoint(), -piece->TangentBefore(piece->EndParam() - kTangentParamStep));
    }
    from = ResolveSeam(path, *piece, from, to);
    to = ResolveSeam(path, *piece, to, from);
    found.Params.insert(found.Params.end(), {from, to});
    found.Starts.push_back(std::min(from, to));
  }
  return found;
}

}  // namespace dravik::commonline
