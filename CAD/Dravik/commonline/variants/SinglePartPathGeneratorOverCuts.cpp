// The over-cuts of an outline and of its iso cuts.
#include <algorithm>

#include "CAD/Dravik/commonline/variants/SinglePartPathGenerator.h"

namespace dravik::commonline {
namespace {

constexpr double kLightLineTol = 0.001;

std::array<TPoint2D, 2> EndsOf(const TZorCurve& curve) { return {curve.GetStartPoint(), curve.GetEndPoint()}; }

}  // namespace

/// Also without over-cuts this is where the outline takes its common edges from the neighbours.
void TSinglePartPathGenerator::SetCurveOverCutLength(const TCurvePtr& curve) {
  const TCurveList edges = ListOf(FCoedgeListDic, curve);
  TCurveCurveDic longerEdges;
  for (const TCurvePtr& edge : edges) {
    for (const TCurvePtr& owner : ListOf(FCoedgeCurveDic, edge)) {
      if (TCurveList* theirs = FCoedgeListDic.TryGetValue(owner); theirs && owner != curve) std::erase(*theirs, edge);
    }
    if (IsSliver(edge)) continue;
    for (const TPoint2D end : EndsOf(*edge)) SetOneEdge(edge, curve, end, edges, longerEdges);
  }

  TCurveList crossed;
  for (const TCurvePtr& edge : edges) {
    if (IsSliver(edge)) continue;
    for (const TPoint2D end : EndsOf(*edge)) {
      SetCurveCoedgePtOverCut(FIslCrossCurves, end, curve, edge, crossed, longerEdges);
    }
  }
  const TCurveList pieces = ListOf(FIslListDic, curve);
  TCurveCurveDic longerPieces;
  for (const TCurvePtr& piece : pieces) {
    for (const TPoint2D end : EndsOf(*piece)) {
      SetCurveIslEdgePtOverCut(FIslCrossCurves, end, curve, piece, pieces, crossed, longerPieces);
    }
  }
  PutInPlace(FIslListDic, curve, longerPieces);
  PutInPlace(FCoedgeListDic, curve, longerEdges);
}

/// Over-cuts from one end of a common edge into the other outlines that meet there.
void TSinglePartPathGenerator::SetOneEdge(const TCurvePtr& edge, const TCurvePtr& curve, TPoint2D point,
                                          const TCurveList& edges, TCurveCurveDic& replace) {
  // There the iso cut makes the over-cuts.
  if (FIsoOverCut && IsOnIsoOf(point, curve)) return;
  TCurveList passOver = edges;
  for (const TCurvePtr& other : ListOf(FPointCurveDic, GetIntPointC(point))) {
    if (other == curve) continue;
    OverCutCommonSegments(FPointCurveDic, edge, other, point, passOver, replace);
    OverCutFreePieces(FPointCurveDic, edge, other, point, replace);
  }
}

/// The lengthened copies go to the end of the outline's list, for the curves that they were made from.
void TSinglePartPathGenerator::PutInPlace(TCurveAttachDic& lists, const TCurvePtr& curve,
                                          const TCurveCurveDic& replace) {
  for (const auto& [plain, lengthened] : replace) {
    FBeforeOverCutCoEdgeDic[lengthened] = ChordOf(*plain);
    ReplaceIsoCurve(plain, lengthened);
    std::erase(lists.at(curve), plain);
    lists.at(curve).push_back(lengthened);
  }
}

/// AddIso with over-cuts at the ends of all sides, but none into `lastCo`, by which the head has come, or where `first`
/// starts. Null when the sides do not join.
TCurvePtr TSinglePartPathGenerator::AddIsoByOverCut(const TCurvePtr& iso, const TCurvePtr& curve,
                                                    const TCurvePtr& first, TPoint2D& lastPt, const TCurvePtr& lastCo) {
  // The over-cuts shorten the neighbours, so none may be placed for a cut that will not be made.
  const int isoIdx = IsoPartOf(iso).value();
  if (!JoinIsoCurves(CurvesOf(FIsoPart[isoIdx]))) return nullptr;
  const int firstOverCut = FOverCurEndPosList.Count();
  const int firstLightPt = CountOf(FLightPts);

  if (iso->GetEndPoint().Equals(lastPt)) iso->ReverseDir();
  const TSortedIsoCurves sides = FindSortedIsoCurves(iso);
  TCurvePtr cut = SetOverCutForIsoCurves(sides.Curves, curve, lastCo, first);
  if (!cut) return nullptr;
  FHaveCuted[isoIdx] = true;
  lastPt = iso->GetEndPoint();

  cut->SetIsFill(!sides.Mixed && iso->GetIsFill());
  cut->SetPathStart(iso->GetStartPoint());
  const auto lengthTo = [&](TPoint2D point) {
    return cut->LengthBetween(cut->PathStartParam(), cut->ParamAtPoint(point));
  };
  if (lengthTo(lastPt) < lengthTo(ParamMidPoint(*iso))) cut->ReverseDir();

  std::vector<TPoint2D>& tips = FIsoOverCutPtDic[cut];
  for (int i = firstOverCut; i < FOverCurEndPosList.Count(); ++i) tips.push_back(FOverCurEndPosList[i].EndPt);
  FIsoOverLightPtDic[cut].assign(FLightPts.begin() + firstLightPt, FLightPts.end());
  return cut;
}

TCurvePtr TSinglePartPathGenerator::SetOverCutForIsoCurves(const TCurveList& isos, const TCurvePtr& curve,
                                                           const TCurvePtr& lastCo, const TCurvePtr& first) {
  TCurveCurveDic replace;
  TCurveList sides;
  for (const TCurvePtr& side : isos) {
    TPoint2D start = SnapToEnd(side->GetStartPoint(), ListOf(FCoedgeListDic, curve));
    start = SnapToEnd(start, ListOf(FIslListDic, curve));
    const TCurvePtr skip = side == isos.front() ? lastCo : nullptr;
    SetOneEdgeOverCut(FPointCurveDic, side, skip, first, start, replace, false);
    SetOneEdgeOverCut(FIslCrossCurves, side, skip, first, start, replace, true);
    sides.push_back(replace.contains(side) ? replace.at(side) : side);
  }
  return JoinIsoCurves(sides);
}

/// Where the cut of `curve` begins or ends near `param`, if an over-cut since light line `index` has taken that end.
double TSinglePartPathGenerator::NextNotIsoPtParam(int index, const TZorCurve& curve, double param) const {
  const TPoint2D point = curve.PointAtParam(param);
  for (; index < FOverCurLightEndPosList.Count(); ++index) {
    const TLine2D& line = FOverCurLightEndPosList[index];
    if (line.StartPt.Equals(point, kLightLineTol) && curve.IsOn(line.EndPt, kLightLineTol)) {
      return curve.ParamAtPoint(line.EndPt);
    }
  }
  return param;
}

}  // namespace dravik::commonline
