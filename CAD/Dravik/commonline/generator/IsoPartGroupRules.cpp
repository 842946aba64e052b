// Whether an iso part may be cut before the parts round it. It may not when that leaves a part with nothing to hold it
// while it still has something to be cut.
#include <algorithm>

#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/IsoPartGroup.h"

namespace dravik::commonline {
namespace {

constexpr double kDegenerateLoopTol = 0.001;

}  // namespace

void TIsoPartGroup::CalcCoedgeCurveCanIsoFirst(const TCurvePtr& outline, const TCurvePtr& work) {
  FCurrPartHaveCuted.clear();
  FCurrCurveIsoPartDict.clear();
  for (const TCurvePtr& piece : ListOf(FIslListDic, work)) {
    const auto isoIdx = IsoPartOf(piece);
    if (!isoIdx || FCurrCurveIsoPartDict.contains(*isoIdx)) continue;
    FCurrPartHaveCuted.push_back(*isoIdx);
    FCurrCurveIsoPartDict.Add(*isoIdx, IsIsoPartCanFirst(*isoIdx, outline));
  }
}

bool TIsoPartGroup::IsIsoPartCanFirst(int isoIdx, const TCurvePtr& outline) {
  if (FNoOneCutIsoList.at(isoIdx)) return false;
  // The containment test comes first: it stores the polygon that the other needs.
  FNoOneCutIsoList[isoIdx] = IsIsoPartContainPart(isoIdx) || WouldFreeAPart(isoIdx, outline);
  return !FNoOneCutIsoList[isoIdx];
}

/// A part that is cut later lies in the scrap, and would drop out with it.
bool TIsoPartGroup::IsIsoPartContainPart(int isoIdx) {
  if (!FIsoInnerCurveList.contains(isoIdx)) FIsoInnerCurveList.Add(isoIdx, CalcIsoPartContainPart(isoIdx));
  return FParam.AlgParams.FDeepEdit &&
         std::ranges::any_of(FIsoInnerCurveList.at(isoIdx), [&](int partIdx) { return partIdx > FCurShapeIdx; });
}

bool TIsoPartGroup::WouldFreeAPart(int isoIdx, const TCurvePtr& outline) const {
  TOrderedMap<int, TCurvePtr> noHole;
  for (const TTaggedCurve& member : FIsoPart[isoIdx]) {
    const int partIdx = member.second;
    const TCurvePtr other = OutlineAtStake(member);
    if (!other || other == outline || !FIslListDic.contains(other)) continue;
    if (!IsPartHasHoles(partIdx)) {
      noHole[partIdx] = other;
    } else if (WouldFreePartWithHoles(isoIdx, partIdx, other)) {
      return true;
    }
  }
  return !IsNoHoleIslPartCanFirst(isoIdx, noHole);
}

/// The outline that a curve of an iso part lies on. Null when the part has none, or is held by another one.
TCurvePtr TIsoPartGroup::OutlineAtStake(const TTaggedCurve& member) const {
  const TCurvePtr& curve = member.first;
  const TCurveList& outlines = GetOutCurveByIndex(member.second);
  if (outlines.empty()) return nullptr;
  if (outlines.size() == 1) return outlines.front();
  if (IsPartOutlineHasUnCutCurve(outlines, curve)) return nullptr;
  const auto carrier = std::ranges::find_if(outlines, [&](const TCurvePtr& outline) {
    return outline->IsOn(curve->GetStartPoint()) && outline->IsOn(curve->GetEndPoint());
  });
  return carrier == outlines.end() ? outlines.front() : *carrier;
}

bool TIsoPartGroup::WouldFreePartWithHoles(int isoIdx, int partIdx, const TCurvePtr& outline) const {
  const TCurveList& pieces = FIslListDic.at(outline);
  int closedByThisPart = 0;
  for (const TCurvePtr& piece : pieces) {
    const auto other = IsoPartOf(piece);
    if (!other) return false;
    const bool isCutByThen =
        *other == isoIdx || FHaveCuted[*other] || (Holds(FCurrPartHaveCuted, *other) && !FNoOneCutIsoList[*other]);
    if (isCutByThen || IsIsoCurveInIsoPart(*piece, isoIdx)) continue;
    if (!IsCurrPartLastCutInIsoPart(*other, partIdx)) return false;
    ++closedByThisPart;
  }
  // No free piece holds the part until its turn, so a common edge with a later part must.
  if (closedByThisPart == CountOf(pieces) && IsCurrPartLastCutInCommon(outline, partIdx)) return true;
  return !IsOnlyCommonEdgePartCanIsoFirst(partIdx, outline);
}

/// A lone part without holes is finished when it comes free. Two or more may come free still joined to each other.
bool TIsoPartGroup::IsNoHoleIslPartCanFirst(int isoIdx, const TOrderedMap<int, TCurvePtr>& noHole) const {
  const auto isInIsoPart = [&](const TCurvePtr& piece) { return FIsoReflect.contains(piece); };
  std::vector<std::pair<int, TCurvePtr>> enclosed;
  TExemptParts exempt;
  for (const auto& [partIdx, outline] : noHole) {
    if (!std::ranges::all_of(FIslListDic.at(outline), isInIsoPart)) continue;
    enclosed.emplace_back(partIdx, outline);
    exempt.insert(partIdx);
  }
  if (enclosed.size() < 2) return true;

  for (const auto& [partIdx, outline] : enclosed) {
    if (!IsCurrPartLastCutInCommon(outline, partIdx, exempt)) exempt.erase(partIdx);
  }
  return std::ranges::none_of(enclosed, [&](const std::pair<int, TCurvePtr>& part) {
    const auto holdsNothing = [&](const TCurvePtr& piece) {
      const int other = FIsoReflect.at(piece);
      return other == isoIdx || IsCurrPartLastCutInIsoPart(other, part.first, exempt);
    };
    return IsCurrPartLastCutInCommon(part.second, part.first, exempt) &&
           std::ranges::all_of(FIslListDic.at(part.second), holdsNothing);
  });
}

/// The outline still shares a common edge with a later part.
bool TIsoPartGroup::IsOnlyCommonEdgePartCanIsoFirst(int partIdx, const TCurvePtr& outline) const {
  for (const TCurvePtr& segment : ListOf(FCoedgeListDic, outline)) {
    for (const TCurvePtr& other : ListOf(FPointCurveDic, GetIntPointC(segment->GetStartPoint()))) {
      if (other != outline && GetIsoCurveIndex(other) > partIdx && Holds(ListOf(FCoedgeListDic, other), segment)) {
        return true;
      }
    }
  }
  return false;
}

/// The outline has a list of common edges, and shares none of them with a later part.
bool TIsoPartGroup::IsCurrPartLastCutInCommon(const TCurvePtr& outline, int partIdx, const TExemptParts& exempt) const {
  const TCurveList* segments = FCoedgeListDic.TryGetValue(outline);
  return segments && std::ranges::all_of(*segments, [&](const TCurvePtr& segment) {
           const TCurveList& sides = ListOf(FCoedgeCurveDic, segment);
           if (sides.empty()) return true;
           const int otherIdx = GetIsoCurveIndex(sides.front() == outline ? sides.back() : sides.front());
           return otherIdx <= partIdx || exempt.contains(otherIdx);
         });
}

bool TIsoPartGroup::IsCurrPartLastCutInIsoPart(int isoIdx, int partIdx, const TExemptParts& exempt) const {
  return std::ranges::all_of(FIsoPart[isoIdx], [&](const TTaggedCurve& member) {
    return member.second <= partIdx || exempt.contains(member.second);
  });
}

/// The curve starts inside the convex hull of the iso part.
bool TIsoPartGroup::IsIsoCurveInIsoPart(const TZorCurve& curve, int isoIdx) const {
  const TVHPolygon* polygon = FIsoPartPolygonDict.TryGetValue(isoIdx);
  if (!polygon || polygon->Loops.empty()) return false;
  const TVPolyline2D& loop = polygon->Loops.front();
  if (loop.Count() == 3 && loop.IsClosed(kDegenerateLoopTol)) return false;
  return loop.ConvexHull().RelationWithPoint(curve.GetStartPoint()) == TPointRelation::Inside;
}

bool TIsoPartGroup::IsPartHasHoles(int partIdx) const {
  return std::ranges::any_of(MembersOf(FSrcShapes[partIdx]), [](const TShapePtr& member) {
    return !member->IsDeleted() && member->GetKind() != kOutlineKind;
  });
}

/// An outline other than `curve` has something to cut that is not in an iso part which is cut already.
bool TIsoPartGroup::IsPartOutlineHasUnCutCurve(const TCurveList& outlines, const TCurvePtr& curve) const {
  const auto isUncut = [&](const TCurvePtr& piece) {
    const auto isoIdx = IsoPartOf(piece);
    return !isoIdx || !FHaveCuted[*isoIdx];
  };
  return std::ranges::any_of(outlines, [&](const TCurvePtr& outline) {
    return outline != curve &&
           (!FCoedgeListDic.contains(outline) || std::ranges::any_of(ListOf(FIslListDic, outline), isUncut));
  });
}

bool TIsoPartGroup::IsCutFirstNow(const TCurvePtr& piece) const {
  const auto isoIdx = IsoPartOf(piece);
  const bool* isAllowed = isoIdx ? FCurrCurveIsoPartDict.TryGetValue(*isoIdx) : nullptr;
  return isAllowed && *isAllowed;
}

bool TIsoPartGroup::IsLastEdgeOnIso(const TCurvePtr& curve) const {
  const auto isoIdx = IsoPartOf(curve);
  return isoIdx && FLoop_MaxIdxDic[*isoIdx] == FCurShapeIdx;
}

bool TIsoPartGroup::IsOnNextshape(const TCurvePtr& segment) const {
  if (!FNextPiece) return false;
  return std::ranges::any_of(ListOf(FCoedgeCurveDic, segment), [&](const TCurvePtr& outline) {
    const int partsAhead = PartIndexOfMember(outline) - FCurShapeIdx;
    return (partsAhead == 1 || (partsAhead > 1 && FParam.Cuts.FAllAfterForC)) &&
           Holds(ListOf(FCoedgeListDic, outline), segment);
  });
}

}  // namespace dravik::commonline
