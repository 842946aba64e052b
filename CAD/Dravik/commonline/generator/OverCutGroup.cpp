/*
 * Extends a cut into the curves that it meets and shortens those curves to match. The operations
 * for edges and crossings pick the neighbours from the outline lists and pass each one to
 * SetOverCut, which limits the length, builds the extended cut, records it and trims the neighbour
 * in place. A neighbour that is used up is dropped from its list. The records made on the way are
 * read later, when DivideCurve splits the finished curves or marks them with logic points, and
 * when JudgeAndModifyStart moves a start.
 */
#include "CAD/Dravik/commonline/generator/OverCutGroup.h"

#include <algorithm>

#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/StartPointSearch.h"
#include "host/kernel/Cadcfg.h"
#include "host/runtime/Finally.h"

namespace dravik::commonline {
namespace {

constexpr double kWholeCurveTol = 0.001;
constexpr double kContinuationTol = 0.001;

/// What a logic point tells the machine.
struct TLogicPoint {
  bool Retrace = true;
  double AfterDis = 0;
  double BeforeDis = 0;
  DRAVIK_FIELDS(Retrace, AfterDis, BeforeDis)
};

/// The range of `length` at the end of the curve that is nearer to `point`.
TSegInterval StretchAt(const TZorCurve& curve, TPoint2D point, double length) {
  // The result always touches one end of the curve: for a length of 5 on a curve of 100 it covers
  // the last 5 or the first 5, and a point equally far from both ends selects the last.
  const double end = curve.EndParam();
  // A length within the tolerance of the whole curve takes all of it, so that no sliver remains
  // outside the stretch.
  if (fEqual(curve.Length(), length, kWholeCurveTol)) return {0, end};
  if (point.DistanceTo(curve.GetEndPoint()) <= point.DistanceTo(curve.GetStartPoint())) {
    return {curve.ParamAtLength(-length, end), end};
  }
  return {0, curve.ParamAtLength(length)};
}

/// The outlines that met at an old end of the curve are found at its new ends too.
void RegisterNewEnds(TPointCurveDic& ptCurves, const TLine2D& oldChord, const TZorCurve& curve) {
  const TCurveList* outlines = ptCurves.TryGetValue(GetIntPointC(oldChord.StartPt));
  if (!outlines) outlines = ptCurves.TryGetValue(GetIntPointC(oldChord.EndPt));
  if (!outlines) return;
  // An entry that exists keeps its list, as for the end that has not moved.
  ptCurves.try_emplace(GetIntPointC(curve.GetStartPoint()), *outlines);
  ptCurves.try_emplace(GetIntPointC(curve.GetEndPoint()), *outlines);
}

/// Offers each curve in the list of `outline` to `isUsedUp`, last first, and drops those for which it holds.
template <class TIsUsedUp>
void DropUsedUp(TCurveAttachDic& lists, const TCurvePtr& outline, const TIsUsedUp& isUsedUp) {
  TCurveList* curves = lists.TryGetValue(outline);
  if (!curves) return;
  // Running backwards keeps the indices of the curves still to be offered valid when one is
  // erased.
  for (int i = CountOf(*curves) - 1; i >= 0; --i) {
    if (isUsedUp((*curves)[i])) curves->erase(curves->begin() + i);
  }
}

}  // namespace

// FIsoOverCut is worked out from FParam, which the base class has filled by then; `param` itself
// has been moved from.
TOverCutGroup::TOverCutGroup(TCoedgeParam param)
    : TIsoPartGroup(std::move(param)),
      FIsoOverCut(FParam.Cuts.FIsoFirst && FParam.Cuts.IsoOverCut && fGreat(FParam.Cuts.FOverCutLength, 0)) {}

// Only this list is emptied. The lines in FOverCurEndPosList stay, and JudgeAndModifyStart still
// needs them.
void TOverCutGroup::FreeOverCutCurveList(bool /*isFinal*/) { FOverCutCurveList.Clear(); }

bool TOverCutGroup::SetOverCut(TPointCurveDic& ptCurves, const TCurvePtr& curve, const TCurvePtr& next, TPoint2D point,
                               TCurveCurveDic& extended) {
  TCutParams& cuts = FParam.Cuts;
  // Set up before LimitOverCutTo lowers the two values, so that each way out of this method
  // restores them for the next neighbour.
  const Finally restoreLimits([&cuts, length = cuts.FOverCutLength, lightDis = cuts.FLightDis] {
    cuts.FOverCutLength = length;
    cuts.FLightDis = lightDis;
  });
  // LimitOverCutTo comes last because it writes to FParam; the stretch, the hooks and the
  // shortening below all use the lowered values.
  if (!fGreat(cuts.FOverCutLength, 0) || !EndsAt(*next, point, FMinMergeTol) || !LimitOverCutTo(next)) return false;

  const TSegInterval stretch = StretchAt(*next, point, cuts.FOverCutLength);
  // Building on the version so far lets several over-cuts of one curve add up in a single extended
  // curve.
  const TCurvePtr* soFar = extended.TryGetValue(curve);
  const auto overCut = MakeOverCut(soFar ? **soFar : *curve, *next, stretch, cuts.FOverCutLength, FMinMergeTol);
  if (!overCut) return false;
  FOverCurEndPosList.Add(overCut->Line);
  FOverCutCurveList.Add(overCut->Record);
  extended[curve] = overCut->Extended;
  Hook();

  // Must be read before the neighbour is trimmed, since its old ends are the keys under which its
  // outlines are found.
  const TLine2D oldChord = ChordOf(*next);
  // With an over-cut of 5 and a light distance of 1 at the start of a neighbour of 100, the range
  // left begins at 4, so both cuts cover the stretch from 4 to 5.
  const bool isAnyLeft =
      ShortenNeighbour(*next, RangeAfterOverCut(*next, stretch, cuts.FOverCutLength, cuts.FLightDis));
  Hook2();
  RegisterNewEnds(ptCurves, oldChord, *next);
  return !isAnyLeft;
}

/// Reduces the over-cut and the light distance in FParam, where the hooks read them, to what `next` has room for.
/// False when it has room for none.
bool TOverCutGroup::LimitOverCutTo(const TCurvePtr& next) {
  TCutParams& cuts = FParam.Cuts;
  // A lengthened copy is measured by the curve that it replaces, or its added length would allow
  // too long an over-cut.
  const TLine2D* before = FBeforeOverCutCoEdgeDic.TryGetValue(next);
  const auto size = LimitOverCut({cuts.FOverCutLength, cuts.FLightDis}, before ? before->Length() : next->Length());
  if (!size) return false;
  cuts.FOverCutLength = size->Length;
  cuts.FLightDis = size->LightDis;
  return true;
}

/// Trims the curve to `range`. False, with the curve as it was, when that is empty.
bool TOverCutGroup::ShortenNeighbour(TZorCurve& next, TSegInterval range) {
  // At most one end is trimmed: a range that does not start at 0 has lost the front of the curve,
  // otherwise it can only have lost the back.
  if (!fEqual(range.Start, 0)) {
    FOverCurLightEndPosList.Add({next.GetStartPoint(), next.PointAtParam(range.Start)});
  } else if (range.End < next.EndParam()) {
    FOverCurLightEndPosList.Add({next.GetEndPoint(), next.PointAtParam(range.End)});
  }
  const TCurvePtr rest = SubWithJoints(next, range.Start, range.End);
  if (!rest) return false;
  // The range is in parameters of the untrimmed curve, so the light points must be found before
  // Assign.
  for (const TPoint2D point : LightPointsOf(*rest, next, range)) FLightPts.push_back(point);
  // Assigned in place, so that each list that holds this curve sees the shorter one.
  next.Assign(*rest);
  return true;
}

void TOverCutGroup::OverCutCommonSegments(TPointCurveDic& ptCurves, const TCurvePtr& curve, const TCurvePtr& outline,
                                          TPoint2D point, TCurveList& passOver, TCurveCurveDic& extended) {
  DropUsedUp(FCoedgeListDic, outline, [&](const TCurvePtr& segment) {
    if (Holds(passOver, segment)) return false;
    if (SetOverCut(ptCurves, curve, segment, point, extended)) return true;
    // SetOverCut also answers false when it refuses, so a refused segment is not tried again
    // through another outline either.
    passOver.push_back(segment);
    return false;
  });
}

void TOverCutGroup::OverCutFreePieces(TPointCurveDic& ptCurves, const TCurvePtr& curve, const TCurvePtr& outline,
                                      TPoint2D point, TCurveCurveDic& extended, const TCurvePtr& skip) {
  DropUsedUp(FIslListDic, outline, [&](const TCurvePtr& piece) {
    // SetOverCut has to be the last condition: it changes the piece as soon as it is reached.
    return piece != skip && !IsKeptForIsoCut(piece) && SetOverCut(ptCurves, curve, piece, point, extended);
  });
}

TCurvePtr TOverCutGroup::SetOneEdgeOverCut(TPointCurveDic& ptCurves, const TCurvePtr& curve, const TCurvePtr& skip,
                                           const TCurvePtr& nextCurve, TPoint2D point, TCurveCurveDic& extended,
                                           bool laterOnly) {
  const TCurveList* outlines = ptCurves.TryGetValue(GetIntPointC(point));
  if (!outlines) return nullptr;
  // When the next curve carries on from this point, no outline is over-cut, but the result below
  // is still delivered.
  const bool isContinued = nextCurve && nextCurve->GetStartPoint().Equals(point, kContinuationTol);
  TCurveList passOver{skip};
  for (const TCurvePtr& outline : *outlines) {
    if (isContinued || (laterOnly && GetIsoCurveIndex(outline) < FCurShapeIdx)) continue;
    std::vector<std::pair<TCurvePtr, TLine2D>> chords;
    // The segments and their chords are saved first, because the over-cuts shorten the segments in
    // place and may drop some from the list.
    for (const TCurvePtr& segment : ListOf(FCoedgeListDic, outline)) chords.emplace_back(segment, ChordOf(*segment));
    OverCutCommonSegments(ptCurves, curve, outline, point, passOver, extended);
    for (const auto& [segment, chord] : chords) {
      // try_emplace keeps the first chord: a straight segment that goes from 50 to 46 and later to
      // 42 stays recorded with 50.
      if (fSmall(segment->Length() + kMinOverCut, chord.Length())) FCoEdgeOverCutDic.try_emplace(segment, chord);
    }
    if (OverCutsFreePieces()) OverCutFreePieces(ptCurves, curve, outline, curve->GetStartPoint(), extended, skip);
  }
  const TCurvePtr* result = extended.TryGetValue(curve);
  // The copy lets the caller change the result without touching `curve`.
  return result ? *result : CloneOf(curve);
}

void TOverCutGroup::SetCurveCoedgePtOverCut(TPointCurveDic& ptCurves, TPoint2D point, const TCurvePtr& outline,
                                            const TCurvePtr& curve, TCurveList& visited, TCurveCurveDic& extended) {
  const TPoint key = GetIntPointC(point);
  for (const TCurvePtr& other : ListOf(FIslCrossCurves, key)) {
    if (other == outline || Holds(ListOf(FPointCurveDic, key), other)) continue;
    AddOnce(visited, other);
    OverCutFreePieces(ptCurves, curve, other, point, extended);
  }
}

void TOverCutGroup::SetCurveIslEdgePtOverCut(TPointCurveDic& ptCurves, TPoint2D point, const TCurvePtr& outline,
                                             const TCurvePtr& curve, const TCurveList& done, TCurveList& visited,
                                             TCurveCurveDic& extended) {
  const TCurveList& crossing = ListOf(FIslCrossCurves, GetIntPointC(point));
  if (crossing.empty() || (FParam.Cuts.FIsoFirst && IsOnIsoOf(point, outline))) return;
  // A copy, so that segments passed over at this crossing do not end up in the caller's list.
  TCurveList passOver = done;
  for (const TCurvePtr& other : crossing) {
    // The current part is left out too, unlike with `laterOnly` in SetOneEdgeOverCut, which keeps
    // it.
    if (other == outline || GetIsoCurveIndex(other) <= FCurShapeIdx) continue;
    AddOnce(visited, other);
    OverCutCommonSegments(ptCurves, curve, other, point, passOver, extended);
    OverCutFreePieces(ptCurves, curve, other, point, extended);
  }
}

std::vector<TOverCutCurve> TOverCutGroup::OverCutsNear(const TZorCurve& curve) const {
  // A coarse choice by bounding box; the callers still have to check with WayBackOf that an
  // over-cut is part of the curve.
  return FOverCutCurveList.Near(curve.GetBoundBox(), kPointTol);
}

void TOverCutGroup::AddLogicPoint(const TCurveList& curves) const {
  if (!CADConfig().Coedge.LogicPoints || FParam.Cuts.FCloseLight || FParam.Cuts.FOverCutLength == 0) return;
  for (const TCurvePtr& curve : curves) {
    for (const TOverCutCurve& overCut : OverCutsNear(*curve)) {
      // The way back starts at the tip. For a junction at length 60 of an open curve and an
      // over-cut of 5, the stop point sits at 55 and AfterDis is 5.
      if (const auto wayBack = WayBackOf(overCut, *curve)) {
        curve->AddMicroConnect(wayBack->Start, 0, TZorMicroConnect::kStopPoint, std::nullopt,
                               RecordToText(TLogicPoint{.AfterDis = overCut.OverCutLength}));
      }
    }
  }
}

TCurveList TOverCutGroup::DivideCurve(const TCurveList& curves, bool /*isFinal*/, const TCurveShapeDic* keepWhole) {
  if (!FParam.Cuts.FCloseLight) {
    AddLogicPoint(curves);
    return curves;
  }
  // With nothing to divide, the list goes back as it came, deleted curves included.
  if (FParam.Cuts.FOverCutLength == 0 || FOverCutCurveList.IsEmpty()) return curves;
  TCurveList result;
  for (const TCurvePtr& curve : curves) {
    if (curve->IsDeleted()) continue;
    const bool staysWhole = keepWhole && keepWhole->contains(curve);
    const TCurveList pieces = staysWhole ? TCurveList{} : DivideAtOverCuts(*curve, OverCutsNear(*curve));
    // No pieces means that the curve is to stay whole or that none of the over-cuts nearby belongs
    // to it.
    if (pieces.empty()) result.push_back(curve);
    result.insert(result.end(), pieces.begin(), pieces.end());
    // The pieces are new curves and no keys of FIsoPartDic, so those that come from an iso cut are
    // remembered separately.
    if (FIsoPartDic.contains(curve))
      FIsoCloseLightCurves.insert(FIsoCloseLightCurves.end(), pieces.begin(), pieces.end());
  }
  return result;
}

void TOverCutGroup::JudgeAndModifyStart(TZorCurve& curve) const {
  // The lines of the whole run are searched, so a start is also kept off over-cuts whose records
  // in FOverCutCurveList are gone.
  MoveStartOffSpike(curve, [&](TPoint2D point) {
    return std::ranges::any_of(FOverCurEndPosList.Near(point, kPointTol),
                               [&](const TLine2D& line) { return line.IsOn(point); });
  });
}

}  // namespace dravik::commonline
