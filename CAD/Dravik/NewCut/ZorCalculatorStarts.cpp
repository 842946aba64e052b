// Where paths start and which way they run; the iso paths.
#include <algorithm>

#include "CAD/Dravik/NewCut/CutInfo.h"
#include "CAD/Dravik/NewCut/ZorCalculator.h"
#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/StartPointSearch.h"

namespace dravik::newcut {

using commonline::ParamMidPoint;

TPoint2D TZorCalculator::ChooseCutPathStartPt(const TOriCurve& oriCurve, TCutPath& path, TPoint2D ref,
                                              TCutStartMode mode) {
  const TCurvePtr curve = CurveOf(path);
  const TCurvePtr whole = CurveOf(oriCurve);
  const bool runsRoundScrap = mode == TCutStartMode::Best && !curve->GetIsFill() && whole->GetIsFill();
  const TPoint2D start = mode == TCutStartMode::NearMinCorner
                             ? commonline::NearestToMinCorner(*curve)
                             : GetStartPoint(oriCurve, path, runsRoundScrap ? curve : whole, ref);
  curve->SetIsFill(whole->GetIsFill() && curve->GetIsFill());
  CutPathSetStartPos(path, start);
  return start;
}

TPoint2D TZorCalculator::GetStartPtClosedCurve(const TOriCurve& oriCurve, const TCutPath& path, TPoint2D ref) {
  return GetStartPoint(oriCurve, path, CurveOf(oriCurve), ref);
}

void TZorCalculator::ReSetClosedCutPathSPtByPt(TCutPath& path, TPoint2D point) { CutPathSetStartPos(path, point); }

/// On the free pieces of an outline that is split, else on all of `curve`.
TPoint2D TZorCalculator::GetStartPoint(const TOriCurve& oriCurve, const TCutPath& path, const TCurvePtr& curve,
                                       TPoint2D ref) const {
  commonline::TStartPointSearch search{
      .Pieces = {curve},
      .Edges = {},
      .Ref = ref,
      .PreferVertex = FParam.LeadIns.LeadInPosType == 0,
      .IsSingleMember = commonline::HasSingleMember(*oriCurve.OriShape->Data),
      .NeighbourPiecesAt = [&](TPoint2D point) { return NeighbourPiecesAt(point, curve); }};
  if (curve->GetIsFill()) {
    const bool hasPieces = oriCurve.UnCutIslCutPathCount() > 0;
    if (hasPieces != (oriCurve.UnCutCoedgeCutPathCount() > 0)) return curve->GetStartPoint();
    if (hasPieces) {
      search.Pieces = CurvesOf(oriCurve.GetUnCutIslCutPath());
      search.Edges = CurvesOf(oriCurve.GetUnCutCoedgeCutPath());
    }
  }
  return commonline::FindStartPoint(*CurveOf(path), search);
}

TCurveList TZorCalculator::NeighbourPiecesAt(TPoint2D point, const TCurvePtr& curve) const {
  const TCurveList& outlines = commonline::ListOf(FPointCurveDic, GetIntPointC(point));
  TCurveList pieces;
  if (outlines.size() < 2) return pieces;
  for (const TCurvePtr& other : outlines) {
    const TOriCurve* oriCurve = other == curve ? nullptr : FOriCurves.PointerBy(other);
    if (oriCurve) std::ranges::copy(CurvesOf(oriCurve->GetUnCutIslCutPath()), std::back_inserter(pieces));
  }
  return pieces;
}

void TZorCalculator::CalcClockwiseWhenNotClosed(const TOriCurve& oriCurve, TCutPath& path) {
  const TCurvePtr curve = CurveOf(path);
  commonline::CalcClockwiseWhenNotClosed(*curve, *CurveOf(oriCurve), MinFloar);
  path.SetIsClockwise(curve->IsClockwise());
}

void TZorCalculator::ChooseIsoPartStartPt(TIsoCutPath& iso, const TIndexedLines& lines) {
  const auto isOnOverCut = [&](TPoint2D point) {
    return std::ranges::any_of(lines.Near(point, MinFloar), [&](const TLine2D& line) { return line.IsOn(point); });
  };
  if (commonline::MoveStartOffSpike(*CurveOf(iso), isOnOverCut)) Refresh(iso);
}

void TZorCalculator::ReSetIsoPathSPt(TIsoCutPath& iso, const TCutPath& member, TPoint2D& point) {
  const TCurvePtr loop = CurveOf(iso);
  const TCurvePtr curve = CurveOf(member);
  const bool runsBackwards = curve->GetEndPoint().Equals(point);
  loop->SetPathStart(runsBackwards ? point : curve->GetStartPoint());
  point = runsBackwards ? curve->GetStartPoint() : curve->GetEndPoint();
  if (fSmall(loop->ParamAtPoint(point), loop->ParamAtPoint(ParamMidPoint(*curve)))) loop->ReverseDir();
  Refresh(iso);
}

void TZorCalculator::CheckAndReSetIsoPathStartPt(TIsoCutPath& iso, const TCutPath& member) {
  const TCurvePtr loop = CurveOf(iso);
  const TCurvePtr curve = CurveOf(member);
  loop->SetPathStart(curve->GetStartPoint());
  const auto fromStart = [&](TPoint2D point) {
    const double ahead = loop->ParamAtPoint(point) - loop->PathStartParam();
    return fSmall(ahead, 0) ? ahead + loop->EndParam() : ahead;
  };
  if (fromStart(curve->GetEndPoint()) < fromStart(ParamMidPoint(*curve))) loop->ReverseDir();
  Refresh(iso);
}

TCutPathList TZorCalculator::GetIsoPathList(TCutPath& first, TCutPathList pool) {
  std::erase(pool, &first);
  const TCurveList curves = commonline::ChainEndToStart(CurveOf(first), CurvesOf(pool));
  pool.push_back(&first);
  TCutPathList chain = TPathsByCurve(pool)(curves);
  for (TCutPath* path : chain) Refresh(*path);
  return chain;
}

void TZorCalculator::UpdateIsoPathShape(TCutPath& path, TIsoCutPath& iso, const TCutPathList& members) {
  const std::vector<TJoinedCurve> joined = TZorConnear::Join(CurvesOf(members), commonline::kJoinTol);
  if (joined.empty() || joined.front().Sources.size() != members.size()) return;
  const TCurvePtr& loop = joined.front().Curve;
  loop->SetIsFill(false);

  const bool wasClockwise = path.GetIsClockwise();
  AlignMembers(*loop, TPathsByCurve(members)(joined.front().Sources));
  if (path.GetIsClockwise() != wasClockwise) {
    for (TCutPath* member : members) CutPathReverse(*member);
  }
  UpdateCutPathInfo(iso, loop);
}

}  // namespace dravik::newcut
