#include "host/cutpath/PartByPartPlanner.h"

#include <algorithm>

namespace dravik {
namespace {

/// Pieces whose ends lie this close (mm) are cut in one stroke.
constexpr double kStrokeJoinTol = 0.01;

bool IsCornerOf(const TIsoCutPath& iso, TPoint2D point) {
  return std::ranges::any_of(iso.Members, [&](const TCutPath* member) {
    return member->StartPt.Equals(point, kStrokeJoinTol) || member->EndPt.Equals(point, kStrokeJoinTol);
  });
}

}  // namespace

TPartByPartPlanner::TPartByPartPlanner(const TCutParam& param, const TCutInput& input, IZorCalculator& calculator)
    : FParam(param),
      FInput(input),
      FCalculator(calculator),
      FIsoRules(param, input, calculator),
      FOverCuts(param, input, calculator, FIsoRules),
      FCursor(param.AlgParams.StartPt) {}

bool TPartByPartPlanner::Plan() {
  OmitFirstCircles();
  for (TOriShape& shape : FInput.OriShapes) {
    FCalculator.SortOriShape(shape, FParam, FCursor);
    for (const TOriCurve* curve : shape.Curves) CutCurve(*curve);
  }
  return !FUsedAPathTwice && std::all_of(FInput.CutPaths.begin(), FInput.CutPaths.end(),
                                         [](const TCutPath& path) { return path.State.Excluded; });
}

void TPartByPartPlanner::OmitFirstCircles() {
  for (const TCircleCoedgeRec& pair : FInput.CircleCoedges) {
    pair.Second->Code = TCutOriCurveCode::SecondCircle;
    for (TCutPath* path : pair.First->CutPaths) {
      if (path->PathKind == TCutPathType::Whole) path->State.Excluded = true;
    }
  }
}

void TPartByPartPlanner::CutCurve(const TOriCurve& curve) {
  std::vector<TIsoCutPath*> isos = FIsoRules.AllowedAt(curve);
  FOverCuts.PlaceAlong(curve, isos);

  std::vector<TJoinedCutPath> strokes = JoinUnCutPieces(curve);
  while (!strokes.empty() || !isos.empty()) {
    const TEntry entry = NextEntry(strokes, isos);
    if (entry.Iso) {
      std::erase(isos, entry.Iso);
      FOverCuts.PlaceRound(*entry.Iso, curve, entry.Point);
      const bool isCut = CutIso(*entry.Iso, *entry.Path, entry.Point);
      // Its over-cuts have shortened pieces of the strokes, or its own pieces have fallen back to them.
      if (!isCut || FOverCuts.OverCutsIsoParts()) strokes = JoinUnCutPieces(curve);
    } else {
      const auto stroke = std::ranges::find(strokes, entry.Path, &TJoinedCutPath::Path);
      CutStroke(curve, *stroke, entry.Point);
      strokes.erase(stroke);
    }
  }
  if (curve.Kind == TCutOriCurveType::Split) return;
  for (TCutPath* path : curve.CutPaths) {
    if (!path->State.Excluded) CutWhole(*path);
  }
}

void TPartByPartPlanner::CutWhole(TCutPath& path) {
  const TOriCurve& curve = *path.OriCurve;
  if (path.PathKind != TCutPathType::Whole || curve.OriShape->OwnerKind == TCutPathOwnerType::Skeleton) {
    Exclude(path);
    return Emit(path);
  }
  if (curve.IsOutline() && path.IsClosed() && path.LeadInKind == TLeadKind::None &&
      curve.Code != TCutOriCurveCode::SecondCircle) {
    FCalculator.ChooseCutPathStartPt(curve, path, FCursor, TCutStartMode::Best);
    path.State.WantLeadIn = true;
  }
  path.State.Reverse = ShouldReverseInnerCurve(path);
  path.State.FastPierce = curve.IsOutline() && FCutPts.ContainsNear(path.State.PathStartPt);
  MarkAsCut(curve, {&path});
  Emit(path);
}

bool TPartByPartPlanner::ShouldReverseInnerCurve(const TCutPath& path) const {
  const TCutParam::TInnerSorts& sorts = FParam.InnerSorts;
  if (!sorts.InnerSort || !sorts.ModifyInnerStart || !sorts.CanReverse) return false;
  if (FInput.Result.Paths.empty() || path.OriCurve->IsOutline() || path.IsClosed()) return false;
  return fGreat(path.StartPt.DistanceTo(FCursor), path.EndPt.DistanceTo(FCursor));
}

/// A stroke takes its attributes from its first piece, so the free pieces, which have the outline's, come first.
std::vector<TJoinedCutPath> TPartByPartPlanner::JoinUnCutPieces(const TOriCurve& curve) const {
  TCutPathList pieces = curve.GetUnCutIslCutPath();
  std::erase_if(pieces, [&](const TCutPath* piece) { return FIsoRules.IsKeptForIsoCut(*piece); });
  std::ranges::copy(curve.GetUnCutCoedgeCutPath(), std::back_inserter(pieces));
  if (pieces.empty()) return {};
  return FCalculator.CutPathConnectNear(pieces, kStrokeJoinTol);
}

/// A start on an earlier cut is best. Failing that, a loop can be pierced in the scrap, where an open stroke would be
/// pierced between parts. Of equals the nearest wins.
TPartByPartPlanner::TEntry TPartByPartPlanner::NextEntry(const std::vector<TJoinedCutPath>& strokes,
                                                         const std::vector<TIsoCutPath*>& isos) const {
  TEntry best;
  const auto offerEnds = [&](TCutPath* path, TIsoCutPath* iso) {
    const auto fullPierce = iso || path->IsClosed() ? TEntry::TPierce::OnLoop : TEntry::TPierce::AtJunction;
    for (const TPoint2D end : {path->StartPt, path->EndPt}) {
      const TEntry entry{FCutPts.ContainsNear(end) ? TEntry::TPierce::Fast : fullPierce, end.DistanceTo(FCursor), end,
                         path, iso};
      if (!best.Path || entry.Pierce < best.Pierce ||
          (entry.Pierce == best.Pierce && fSmall(entry.Travel, best.Travel))) {
        best = entry;
      }
    }
  };
  // At a corner that both share the iso path goes first, as it comes back there and the stroke can then follow.
  for (TIsoCutPath* iso : isos) {
    for (TCutPath* member : iso->Members) offerEnds(member, iso);
  }
  for (const TJoinedCutPath& stroke : strokes) offerEnds(stroke.Path, nullptr);
  return best;
}

void TPartByPartPlanner::CutStroke(const TOriCurve& curve, const TJoinedCutPath& stroke, TPoint2D entry) {
  TCutPath& path = *stroke.Path;
  if (stroke.Members.empty() && FCalculator.CutPathLength(path) <= kSliverLength) return Exclude(path);
  if (path.IsClosed()) {
    if (path.GetIsClockwise() != curve.GetIsClockwise()) FCalculator.CutPathReverse(path);
    FCalculator.ChooseCutPathStartPt(curve, path, FCursor, TCutStartMode::Best);
  } else if (entry != path.StartPt) {
    FCalculator.CutPathReverse(path);
  }
  FCalculator.CalcClockwiseWhenNotClosed(curve, path);
  ChoosePierce(path);

  const TCutPathList members = stroke.Members.empty() ? TCutPathList{&path} : stroke.Members;
  FCutPts.UpdateCopy(FKeepPts);
  MarkAsCut(curve, members);
  for (TCutPath* piece : DivideAtOverCuts(path, members)) {
    SetGap(*piece, members);
    Emit(*piece);
  }
}

/// Cuts the loop from `entry`, along `first`. It gets no gap: the scrap is to drop out. False, with the iso path
/// refused, when its members do not join.
bool TPartByPartPlanner::CutIso(TIsoCutPath& iso, TCutPath& first, TPoint2D entry) {
  if (entry.DistanceTo(first.EndPt) < entry.DistanceTo(first.StartPt)) FCalculator.CutPathReverse(first);
  const TShapePtr withoutOverCuts = iso.Data;
  FCalculator.UpdateIsoPathShape(first, iso, FCalculator.GetIsoPathList(first, iso.Members));
  if (iso.Data == withoutOverCuts) {
    FIsoRules.Refuse(iso);
    return false;
  }
  if (FOverCuts.OverCutsIsoParts()) {
    FCalculator.CheckAndReSetIsoPathStartPt(iso, first);
  } else {
    TPoint2D start = first.StartPt;
    FCalculator.ReSetIsoPathSPt(iso, first, start);
  }
  if (!FCutPts.ContainsNear(iso.State.PathStartPt)) StartOnASide(iso, first);
  ChoosePierce(iso);

  MarkAsCut(*first.OriCurve, iso.Members);
  for (TCutPath* piece : DivideAtOverCuts(iso, iso.Members)) Emit(*piece);
  return true;
}

/// For a full pierce. The corners lie between parts, where the scrap may be too narrow for a lead-in.
void TPartByPartPlanner::StartOnASide(TIsoCutPath& iso, const TCutPath& side) {
  if (IsCornerOf(iso, FCalculator.ChooseCutPathStartPt(*side.OriCurve, iso, FCursor, TCutStartMode::Best))) {
    const auto lengthOf = [](const TLABSegline& segment) { return segment.Length(); };
    FCalculator.ReSetClosedCutPathSPtByPt(iso,
                                          std::ranges::max(iso.Polyline.Segments(), {}, lengthOf).PointByParam(0.5));
  }
  FCalculator.ChooseIsoPartStartPt(iso, FOverCuts.Lines());
}

void TPartByPartPlanner::ChoosePierce(TCutPath& path) {
  path.State.FastPierce = FCutPts.ContainsNear(path.State.PathStartPt);
  // Beside a path of common segments alone, a lead-in would cut into a part.
  path.State.WantLeadIn = !path.State.FastPierce && path.MemberMark;
  if (path.State.FastPierce) FCalculator.SetCutPathLeadIn(path);
}

TCutPathList TPartByPartPlanner::DivideAtOverCuts(TCutPath& path, const TCutPathList& members) const {
  if (!FParam.Cuts.FCloseLight) return {&path};
  TCutPathList pieces = FCalculator.OverCutPathCloseLight(path, FOverCuts.OverCutsOf(members));
  if (pieces.empty()) pieces.push_back(&path);
  return pieces;
}

void TPartByPartPlanner::SetGap(TCutPath& path, const TCutPathList& members) {
  const double gap = FParam.Cuts.FGapDis;
  if (gap <= 0 || fGreat(gap, FCalculator.CutPathLength(path))) return;
  const double lightDis = LeastLightDis({FParam.Cuts.FOverCutLength, FParam.Cuts.FLightDis});
  const int gapsBefore = FGapLines.Count();
  FCalculator.CutPathSetGap(path, FOverCuts.Lines(), FGapLines, FCutPts, FKeepPts, gap, lightDis);
  if (!path.IsClosed() && FGapLines.Count() == gapsBefore) return;
  // The calculator takes back the end of the path, but a short last piece leaves other starts in the gap too.
  for (const TPoint2D point : StartsOfferedBy(members)) {
    const bool isInGap = fSmall(point.DistanceTo(path.State.PathEndPt), gap);
    if (isInGap && !point.Equals(path.State.PathStartPt, MinFloar) && !FKeepPts.ContainsNear(point)) {
      FCutPts.Remove(GetIntPointC(point));
    }
  }
}

/// The points of these paths at which others may start.
std::vector<TPoint2D> TPartByPartPlanner::StartsOfferedBy(const TCutPathList& members) const {
  std::vector<TPoint2D> points;
  for (const TCutPath* member : members) {
    points.insert(points.end(), {member->StartPt, member->EndPt});
    std::ranges::copy(FOverCuts.LightPointsOf(*member), std::back_inserter(points));
  }
  return points;
}

void TPartByPartPlanner::MarkAsCut(const TOriCurve& curve, const TCutPathList& members) {
  for (TCutPath* member : members) Exclude(*member);
  if (curve.ChannelPort != kMarkPort) FCutPts.Add(StartsOfferedBy(members));
}

void TPartByPartPlanner::Exclude(TCutPath& path) { FUsedAPathTwice |= std::exchange(path.State.Excluded, true); }

void TPartByPartPlanner::Emit(TCutPath& path) {
  FInput.Result.Paths.push_back(&path);
  FCursor = path.State.Reverse ? path.State.PathStartPt : path.State.PathEndPt;
}

}  // namespace dravik
