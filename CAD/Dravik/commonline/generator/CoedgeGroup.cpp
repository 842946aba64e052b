/*
 * Enters the parts of a group and their common edges in the tables that the splitting and the path
 * building read. A part's index is the order of its AddSrcShape call. A line or arc edge hangs one
 * shared segment on both of its outlines, while a common circle is kept as a pair of curves. Once
 * CopyRelation has run, lookups in the lists and point tables must use the working copy instead of
 * the outline.
 */
#include "CAD/Dravik/commonline/generator/CoedgeGroup.h"

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::commonline {
namespace {

constexpr double kLastEdgeTol = 0.02;

void CheckSides(const TCoedgeResult& result) {
  Assert(result.CoedgeCurveA && result.CoedgeCurveB, "A common edge needs both of its curves.");
}

// Without an entry nothing is created, so IsSplit does not start to answer true for the copy; an
// empty list does move. The two curves must differ, or the final erase would drop the list just
// stored.
void MoveList(TCurveAttachDic& lists, const TCurvePtr& from, const TCurvePtr& to) {
  TCurveList* list = lists.TryGetValue(from);
  if (!list) return;
  lists.insert_or_assign(to, std::move(*list));
  lists.erase(from);
}

// May run twice for one key, as when two edges of an outline share an end: the second call finds
// `from` gone, and AddOnce keeps `to` single.
void ReplaceAtPoint(TPointCurveDic& table, TPoint key, const TCurvePtr& from, const TCurvePtr& to) {
  TCurveList& curves = table.at(key);
  std::erase(curves, from);
  AddOnce(curves, to);
}

}  // namespace

TZorShapeList MembersOf(const TShapePtr& part) {
  const auto insert = As<TZorInsert>(part);
  return insert ? insert->GetShapes().All() : TZorShapeList{};
}

void TCoedgeGroup::AddSrcShape(const TShapePtr& shape) {
  Assert(shape != nullptr, "A source shape must not be null.");
  const int partIdx = CountOf(FSrcShapes);
  FSrcShapes.push_back(shape);
  for (const TCurvePtr& curve : OfClass<TZorCurve>(MembersOf(shape))) {
    // Entered before the filter below, so deleted members and other kinds can be traced to their
    // part as well. A curve that is met again keeps its first index.
    FMemberIdxDict.emplace(curve, partIdx);
    if (curve->IsDeleted() || curve->GetKind() != kOutlineKind) continue;
    FCurveIdxDict.emplace(curve, partIdx);
    if (FParam.Cuts.FIsoFirst) {
      FIsoCurveIdxDict[partIdx].push_back(curve);
      FNotCommonGroupShape.try_emplace(partIdx, curve);
    }
  }
}

void TCoedgeGroup::AddLineResult(const TCoedgeLineArcResult& result) {
  const TCoedgeResult& sides = SidesOf(result);
  CheckSides(sides);
  const TCurvePtr segment = MakeCommonSegment(result);
  const TComLine place{segment->GetStartPoint(), segment->GetEndPoint(), ParamMidPoint(*segment), segment->Length()};

  FCurveShapeDic[sides.CoedgeCurveA] = sides.OriShapeA;
  FCurveShapeDic[sides.CoedgeCurveB] = sides.OriShapeB;
  for (const TCurvePtr& outline : {sides.CoedgeCurveA, sides.CoedgeCurveB}) {
    FCoedgeListDic[outline].push_back(segment);
    FCurveLineRecs[outline].push_back(place);
    FCoedgeCurveDic[segment].push_back(outline);
    // Two edges of one outline that meet end to end give the same key, hence AddOnce.
    AddOnce(FPointCurveDic[GetIntPointC(place.FStartPt)], outline);
    AddOnce(FPointCurveDic[GetIntPointC(place.FEndPt)], outline);
  }
  FCommonSegs.push_back(segment);
  FCoedgeLineArcResults.push_back(result);
  if (std::holds_alternative<TCoedgeArcResult>(result)) FHaveArc = true;
}

void TCoedgeGroup::AddCircleResult(const TCoedgeCircleResult& result) {
  CheckSides(result);
  FCoedgeCircleDict.Add(result.CoedgeCurveB, result.CoedgeCurveA);
  FCoedgeCircleResults.push_back(result.CoedgeCurveA);
  FCoedgeCirclesOther.push_back(result.CoedgeCurveB);
  FFirstCircles.insert(result.CoedgeCurveA);
}

// The answer 0 can mean the first part or an unknown curve; PartIndexOfMember tells the two apart.
int TCoedgeGroup::GetIsoCurveIndex(const TCurvePtr& curve) const {
  const auto found = FCurveIdxDict.find(curve);
  return found == FCurveIdxDict.end() ? 0 : found->second;
}

int TCoedgeGroup::PartIndexOfMember(const TCurvePtr& curve) const {
  const auto found = FMemberIdxDict.find(curve);
  return found == FMemberIdxDict.end() ? -1 : found->second;
}

TCurvePtr TCoedgeGroup::CalcLastCoEdgeCurve(TPoint2D point, const TCurvePtr& outline) const {
  // Common segments are searched first, so where a segment and a free piece touch at `point`, the
  // segment wins.
  for (const TCurveAttachDic* lists : {&FCoedgeListDic, &FIslListDic}) {
    for (const TCurvePtr& curve : ListOf(*lists, outline)) {
      if (CheckAPtIsOn(*curve, point, kLastEdgeTol)) return curve;
    }
  }
  return nullptr;
}

void TCoedgeGroup::CopyRelation(const TCurvePtr& outline, const TCurvePtr& copy) {
  MoveList(FCoedgeListDic, outline, copy);
  MoveList(FIslListDic, outline, copy);
  // The index is looked up by the outline, because the copy is not in FCurveIdxDict and would
  // count as part 0.
  if (FIslListDic.contains(copy)) FPieceHolders[GetIsoCurveIndex(outline)].push_back(copy);
  if (const auto* places = FCurveLineRecs.TryGetValue(outline)) {
    for (const TComLine& place : *places) {
      ReplaceAtPoint(FPointCurveDic, GetIntPointC(place.FStartPt), outline, copy);
      ReplaceAtPoint(FPointCurveDic, GetIntPointC(place.FEndPt), outline, copy);
    }
  }
  if (const auto* crossings = FIslCrossCurvePt.TryGetValue(outline)) {
    for (const TPoint key : *crossings) ReplaceAtPoint(FIslCrossCurves, key, outline, copy);
  }
}

// Holders whose list has moved to a copy have no entry any more and are passed over. A list that
// becomes empty stays, so its outline still counts as split.
void TCoedgeGroup::RemoveFreePiece(const TCurvePtr& piece, int partIdx) {
  for (const TCurvePtr& holder : ListOf(FPieceHolders, partIdx)) {
    TCurveList* pieces = FIslListDic.TryGetValue(holder);
    if (pieces && std::erase(*pieces, piece) > 0) return;
  }
}

void TCoedgeGroup::AddCoedgeLength() {
  FCommonLength = 0;
  for (const TCurvePtr& segment : FCommonSegs) FCommonLength += segment->Length();
  // A common circle is cut once, on its second side, so the first is no more to be cut than a common segment.
  for (const TCurvePtr& uncut : FCoedgeCircleResults) FCommonLength += uncut->Length();
}

}  // namespace dravik::commonline
