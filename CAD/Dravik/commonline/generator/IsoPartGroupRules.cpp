// Whether an iso part may be cut before the parts round it; host/cutpath/PartHolds.h has the rule.
#include <algorithm>

#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/IsoPartGroup.h"

namespace dravik::commonline {
namespace {

constexpr double kDegenerateLoopTol = 0.001;

}  // namespace

// The pieces are looked up under `work`, while the rule is asked about `outline`. The answers hold
// for this outline only and replace those for the one before.
void TIsoPartGroup::CalcCoedgeCurveCanIsoFirst(const TCurvePtr& outline, const TCurvePtr& work) {
  FCurrPartHaveCuted.clear();
  FCurrCurveIsoPartDict.clear();
  for (const TCurvePtr& piece : ListOf(FIslListDic, work)) {
    const auto isoIdx = IsoPartOf(piece);
    // An iso part that meets the outline with several pieces is judged at the first of them.
    if (!isoIdx || FCurrCurveIsoPartDict.contains(*isoIdx)) continue;
    // The order in this list matters to HoldAcross. If the outline meets iso parts 4 and 7, then 4
    // counts as cut first while 7 is judged, unless 4 was refused.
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
  // Filled even when FDeepEdit is off, because the call also stores the polygon for
  // IsInIsoPartHull. It is done once per iso part.
  if (!FIsoInnerCurveList.contains(isoIdx)) FIsoInnerCurveList.Add(isoIdx, CalcIsoPartContainPart(isoIdx));
  // With parts 2 and 6 inside and part 4 being added, 6 is still to come and the answer is yes.
  // Once part 6 is being added, it is no.
  return FParam.AlgParams.FDeepEdit &&
         std::ranges::any_of(FIsoInnerCurveList.at(isoIdx), [&](int partIdx) { return partIdx > FCurShapeIdx; });
}

// Collects what holds each of the other outlines round the iso part, and leaves the verdict to the
// shared rule.
bool TIsoPartGroup::WouldFreeAPart(int isoIdx, const TCurvePtr& outline) const {
  // Starts with `outline`, so the one being added is not asked about, and an outline with several
  // pieces in the loop is entered once.
  std::unordered_set<TCurvePtr> seen{outline};
  std::vector<TOutlineHolds> holds;
  for (const TTaggedCurve& member : FIsoPart[isoIdx]) {
    const TCurvePtr other = OutlineAtStake(member);
    // Null and outlines without an entry in FIslListDic are left out here, as HoldsOf needs that
    // entry. This is tested first, so they do not get into `seen` either.
    if (FIslListDic.contains(other) && seen.insert(other).second)
      holds.push_back(HoldsOf(other, member.second, isoIdx));
  }
  return dravik::WouldFreeAPart(holds, [&](TPoint2D point) { return IsInIsoPartHull(point, isoIdx); });
}

/// The outline that a curve of an iso part lies on. Null when the part has none, or is held by another one.
TCurvePtr TIsoPartGroup::OutlineAtStake(const TTaggedCurve& member) const {
  const TCurvePtr& curve = member.first;
  const TCurveList& outlines = GetOutCurveByIndex(member.second);
  if (outlines.empty()) return nullptr;
  if (outlines.size() == 1) return outlines.front();
  // The part has another outline that is still to be cut, and that one holds it in the sheet.
  if (IsPartOutlineHasUnCutCurve(outlines, curve)) return nullptr;
  // Both ends of the curve must lie on the outline. If no outline fits, the first one stands in.
  const auto carrier = std::ranges::find_if(outlines, [&](const TCurvePtr& outline) {
    return outline->IsOn(curve->GetStartPoint()) && outline->IsOn(curve->GetEndPoint());
  });
  return carrier == outlines.end() ? outlines.front() : *carrier;
}

TOutlineHolds TIsoPartGroup::HoldsOf(const TCurvePtr& outline, int partIdx, int isoIdx) const {
  TOutlineHolds holds{.PartIdx = partIdx, .HasHoles = IsPartHasHoles(partIdx)};
  if (const TCurveList* segments = FCoedgeListDic.TryGetValue(outline)) {
    // Set even if no neighbour follows, so an outline with a list of common segments differs from
    // one that has no such list.
    holds.Neighbours.emplace();
    for (const TCurvePtr& segment : *segments) {
      for (const TCurvePtr& side : ListOf(FCoedgeCurveDic, segment)) {
        // The outline is itself a side of the segment and is passed over. A part that shares
        // several segments is entered once for each.
        if (side != outline) holds.Neighbours->push_back(GetIsoCurveIndex(side));
      }
    }
  }
  for (const TCurvePtr& piece : FIslListDic.at(outline)) holds.Pieces.push_back(HoldAcross(piece, isoIdx));
  return holds;
}

TPieceHold TIsoPartGroup::HoldAcross(const TCurvePtr& piece, int isoIdx) const {
  using enum TPieceHold::TBeyond;
  const auto scrap = IsoPartOf(piece);
  // Without an iso part the plain sheet lies beyond the piece. These two cases need neither a
  // point nor a list of parts.
  if (!scrap || *scrap == isoIdx) return {scrap ? ThisScrap : Sheet};
  // Counts as cut first when it has been cut already, or when the current outline has met it and
  // it was not refused.
  const bool isCutFirst = FHaveCuted[*scrap] || (Holds(FCurrPartHaveCuted, *scrap) && !FNoOneCutIsoList[*scrap]);
  TPieceHold hold{isCutFirst ? ScrapCutFirst : OtherScrap, piece->GetStartPoint()};
  for (const auto& [curve, partIdx] : FIsoPart[*scrap]) hold.ScrapParts.push_back(partIdx);
  return hold;
}

// Goes by the convex hull, so a point in the notch of an L-shaped loop counts as inside. Without a
// stored polygon the answer is no.
bool TIsoPartGroup::IsInIsoPartHull(TPoint2D point, int isoIdx) const {
  const TVHPolygon* polygon = FIsoPartPolygonDict.TryGetValue(isoIdx);
  if (!polygon || polygon->Loops.empty()) return false;
  const TVPolyline2D& loop = polygon->Loops.front();
  // Three points whose ends meet run out and back along one line and enclose nothing.
  if (loop.Count() == 3 && loop.IsClosed(kDegenerateLoopTol)) return false;
  return loop.ConvexHull().RelationWithPoint(point) == TPointRelation::Inside;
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
    // An outline without an entry in FCoedgeListDic counts as uncut at once; for the others, the
    // free pieces decide. An outline that is itself `curve` does not speak for itself.
    return outline != curve &&
           (!FCoedgeListDic.contains(outline) || std::ranges::any_of(ListOf(FIslListDic, outline), isUncut));
  });
}

bool TIsoPartGroup::IsCutFirstNow(const TCurvePtr& piece) const {
  const auto isoIdx = IsoPartOf(piece);
  // An iso part that the current outline has not met has no entry, which counts as a no.
  const bool* isAllowed = isoIdx ? FCurrCurveIsoPartDict.TryGetValue(*isoIdx) : nullptr;
  return isAllowed && *isAllowed;
}

bool TIsoPartGroup::IsLastEdgeOnIso(const TCurvePtr& curve) const {
  const auto isoIdx = IsoPartOf(curve);
  // For a loop whose highest part index is 5, this is true only while part 5 is being added.
  return isoIdx && FLoop_MaxIdxDic[*isoIdx] == FCurShapeIdx;
}

bool TIsoPartGroup::IsOnNextshape(const TCurvePtr& segment) const {
  if (!FNextPiece) return false;
  return std::ranges::any_of(ListOf(FCoedgeCurveDic, segment), [&](const TCurvePtr& outline) {
    // With part 3 being added, an outline of part 4 is 1 ahead and counts, while one of part 6 is
    // 3 ahead and counts only with FAllAfterForC. The current part and earlier ones give 0 or less
    // and do not count.
    const int partsAhead = PartIndexOfMember(outline) - FCurShapeIdx;
    return (partsAhead == 1 || (partsAhead > 1 && FParam.Cuts.FAllAfterForC)) &&
           Holds(ListOf(FCoedgeListDic, outline), segment);
  });
}

}  // namespace dravik::commonline
