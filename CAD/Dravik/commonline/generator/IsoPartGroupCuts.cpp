// The curves of the iso parts: where they lie, and the stroke round them.
#include <algorithm>

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/IsoPartGroup.h"
#include "host/kernel/SegIntervalList.h"

namespace dravik::commonline {
namespace {

/// Joining moves each end of a piece by up to the joining tolerance.
constexpr double kVertexSnapDistance = 2 * kJoinTol;

/// Where a piece lies on a path that was joined from it. It is measured off from its middle: the path passes an end
/// that has an over-cut twice, and an end at the seam has two parameters.
TSegInterval RangeOn(const TZorCurve& path, const TZorCurve& piece) {
  // With a piece 40 long whose middle lies at 130 along the path, the range runs from the
  // parameter at 110 to the one at 150.
  const double half = piece.Length() / 2;
  const double middle = path.LengthAtParam(path.ParamAtPoint(piece.PointAtParam(piece.ParamAtLength(half))));
  const auto paramAt = [&](double length) {
    const double param = path.Geometry().ParamOfLength(length);
    const double vertex = Round(param);
    // Lands on the whole parameter of a vertex when the length there is within the tolerance, so a
    // 2.9999 left by joining becomes 3. Otherwise the fraction is kept, as the piece ends within a
    // segment.
    return fEqual(path.Geometry().LengthAtParam(vertex), length, kVertexSnapDistance) ? vertex : param;
  };
  return {paramAt(middle - half), paramAt(middle + half)};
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
  const TCurvePtr old = curve;  // NOLINT(performance-unnecessary-copy-initialization)
  // The old entry goes first, so that the new one survives even if both handles are the same.
  FIsoReflect.erase(old);
  FIsoReflect[replacement] = *isoIdx;
  // The replaced curve is not taken out of this index, so whoever searches it must still look the
  // curve up in FIsoReflect.
  FIsoCurves.Add(replacement);
  for (TTaggedCurve& member : FIsoPart[*isoIdx]) {
    if (member.first == old) member.first = replacement;
  }
}

bool TIsoPartGroup::IsOnIso(TPoint2D point) const {
  // The index can still answer curves that were replaced, and the lookup in FIsoReflect weeds them
  // out.
  return std::ranges::any_of(FIsoCurves.Near(point, kPointTol),
                             [&](const TCurvePtr& curve) { return FIsoReflect.contains(curve) && curve->IsOn(point); });
}

TCurveList TIsoPartGroup::IsOnIsoWithFindCurves(TPoint2D point) const {
  for (const TCurvePtr& curve : FIsoCurves.Near(point, kPointTol)) {
    const auto isoIdx = IsoPartOf(curve);
    // A ruled-out iso part does not end the search, since another one may pass through the same
    // point.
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
  // For a curve from A to B with `endPt` at B, the stroke starts at B and `endPt` becomes A.
  const bool runsBackwards = curve->GetEndPoint().Equals(endPt);
  const TPoint2D start = runsBackwards ? endPt : curve->GetStartPoint();
  // Stands before the early returns, because the caller counts on the moved end even when it gets
  // `curve` back.
  endPt = runsBackwards ? curve->GetStartPoint() : curve->GetEndPoint();

  const auto isoIdx = IsoPartOf(curve);
  if (!isoIdx) return curve;
  TCurveLoop loop = FIsoPart[*isoIdx];
  // Puts `curve` at the front, where the join starts and where the loop below leaves it out. This
  // is done on a copy, so the order in FIsoPart stays as it was.
  std::rotate(loop.begin(), std::ranges::find(loop, curve, &TTaggedCurve::first), loop.end());
  TCurvePtr cut = JoinIsoCurves(CurvesOf(loop));
  if (!cut) return curve;

  cut->SetIsFill(!IsMixed(loop) && curve->GetIsFill());
  // The start is set while the path still runs along `curve` in its own direction, and the path is
  // turned round after that.
  cut->SetPathStart(start);
  if (runsBackwards) cut->ReverseDir();

  // From here on the lists change, which is why the join had to succeed first: a failed one leaves
  // the iso part unmarked and its pieces free.
  FHaveCuted[*isoIdx] = true;
  // Skips the first member, which is `curve` itself; its own entry in the lists of free pieces is
  // not touched here.
  for (auto member = loop.begin() + 1; member != loop.end(); ++member) {
    points.push_back(member->first->GetStartPoint());
    points.push_back(member->first->GetEndPoint());
    RemoveFreePiece(member->first, member->second);
  }
  return cut;
}

// Only the lists of free pieces lose curves: FIsoPart keeps its loop, and FHaveCuted is not set
// here as it is in AddIso.
TSortedIsoCurves TIsoPartGroup::FindSortedIsoCurves(const TCurvePtr& curve) {
  // `curve` may refer into a list that is about to lose pieces.
  const TCurvePtr first = curve;  // NOLINT(performance-unnecessary-copy-initialization)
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
  TIsoParams found;
  for (const TCurvePtr& piece : pieces) {
    if (!IsCutFirstNow(piece) || !path.IsOn(piece->GetStartPoint(), kJoinTol)) {
      // Keeps Starts in step with `pieces`, while Params gets nothing for this piece and so may be
      // shorter than two per piece.
      found.Starts.push_back(TIsoParams::kNone);
      continue;
    }
    auto [from, to] = RangeOn(path, *piece);
    found.Starts.push_back(from);
    // Params follow the direction of the piece, Starts that of the path. A piece that runs against
    // the path between 2 and 5 gives 5 and 2 in Params, and 2 in Starts.
    if (EndIsNearer(*piece, path.PointAtParam(from))) std::swap(from, to);
    found.Params.insert(found.Params.end(), {from, to});
  }
  return found;
}

std::vector<TIsoSide> TIsoPartGroup::IsoSidesOn(const TZorCurve& path, const TCurveList& pieces) const {
  std::vector<TIsoSide> sides;
  for (const TCurvePtr& piece : pieces) {
    // Asked one by one, so that Params holds either nothing or the two values of this piece, the
    // larger of which is its far end on the path.
    const TIsoParams found = FindParamOfIso(path, {piece});
    if (!found.Params.empty()) sides.push_back({piece, found.Starts.front(), std::ranges::max(found.Params)});
  }
  std::ranges::stable_sort(sides, {}, &TIsoSide::From);
  return sides;
}

}  // namespace dravik::commonline
