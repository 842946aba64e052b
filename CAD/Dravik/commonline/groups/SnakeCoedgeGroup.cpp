#include "CAD/Dravik/commonline/groups/SnakeCoedgeGroup.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/Sweeps.h"
#include "CAD/Dravik/sequence/SortStyle.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::commonline::groups {

namespace {

/// Pieces too short for a common side that make no contour: an open chain, or a loop that lies in the space between
/// neighbours and holds no slug of its own. They lie between common segments. A loop in a strip as wide as the gap is
/// on average at most that wide: twice its area over its length.
bool IsBetweenCommonSegments(const TZorCurve& curve, const TCurveList& pieces, double gap) {
  if (!std::ranges::all_of(pieces, [](const TCurvePtr& piece) { return TCoEdgeGroup::IsTooShortForASide(*piece); }))
    return false;
  return !curve.GetIsClosed() || 2 * std::abs(curve.Area()) <= curve.Length() * (gap + kJoinTol);
}

}  // namespace

void TSnakeCoedgeGroup::CoedgeCombine() {
  TCoEdgeGroup::CoedgeCombine();
  ConnectSegments();
}

TCurveList TSnakeCoedgeGroup::TakePiecesBetweenCommonSegments(const std::vector<TJoinedCurve>& joinedPieces) {
  std::unordered_map<TCurvePtr, const TCurveList*> sourcesOf;
  for (const TJoinedCurve& joined : joinedPieces) sourcesOf.emplace(joined.Curve, &joined.Sources);
  const double gap = WidestGap();
  TCurveList taken;
  std::erase_if(FIsoSegs, [&](const TCurvePtr& curve) {
    const auto sources = sourcesOf.find(curve);
    const TCurveList pieces = sources == sourcesOf.end() ? TCurveList{curve} : *sources->second;
    if (!IsBetweenCommonSegments(*curve, pieces, gap)) return false;
    taken.insert(taken.end(), pieces.begin(), pieces.end());
    return true;
  });
  return taken;
}

void TSnakeCoedgeGroup::ConnectSegments() {
  // A piece between common segments is cut on the way of one that ends beside it, not with a pierce of its own.
  const TCurveList between = TakePiecesBetweenCommonSegments(ConnectSegs(FIsoSegs));
  const std::unordered_set<TCurvePtr> isCommon(FCommonSegs.begin(), FCommonSegs.end());
  FCommonSegs.insert(FCommonSegs.end(), between.begin(), between.end());
  std::unordered_map<TCurvePtr, TCurvePtr> joinedInto;
  for (const TJoinedCurve& joined : ConnectSegs(FCommonSegs)) {
    for (const TCurvePtr& source : joined.Sources) joinedInto.emplace(source, joined.Curve);
  }
  // What holds no common segment is cut as the pieces are.
  std::unordered_set<TCurvePtr> holdsCommon = isCommon;
  for (const auto& [source, run] : joinedInto) {
    if (isCommon.contains(source)) holdsCommon.insert(run);
  }
  std::erase_if(FCommonSegs, [&](const TCurvePtr& run) {
    if (holdsCommon.contains(run)) return false;
    FIsoSegs.push_back(run);
    return true;
  });
  // A joined curve lies along every curve that one of its sources lay along.
  for (const TRefShape& ref : FRefShapes) {
    TCurveList& segments = GetCurves(ref, FCoedgeListDic);
    std::unordered_set<TCurvePtr> listed;
    for (const TCurvePtr& segment : std::exchange(segments, {})) {
      const auto joined = joinedInto.find(segment);
      const TCurvePtr& curve = joined == joinedInto.end() ? segment : joined->second;
      if (listed.insert(curve).second) segments.push_back(curve);
    }
  }
}

TCommonResult TSnakeCoedgeGroup::BuildResult(TPoint2D basePoint) {
  ResetLeads();
  ResetMicons();
  const auto block = std::make_shared<TZorBlock>();
  TZorShapes& path = block->GetShapes();
  AddExpandedInsert(basePoint, path);
  if (FCommonSegs.size() == 1 && FIsoSegs.size() == 1) {
    // The cut runs on from the segment into the outline.
    path.Add(FCommonSegs.front());
    path.Add(FIsoSegs.front());
    FIsoSegs.front()->SetPathStart(FCommonSegs.front()->GetEndPoint());
  } else {
    AddSwept(FIsoSegs, path);
    AddSwept(FCommonSegs, path);
    for (const TCurvePtr& segment : FCommonSegs) SetGapDis(FParam.Cuts.FGapDis, segment);
  }
  return ResultOf(block);
}

void TSnakeCoedgeGroup::AddSwept(const TCurveList& curves, TZorShapes& path) {
  for (const TCurvePtr& curve : SweptRightward(curves)) path.Add(curve);
}

void TSnakeCoedgeGroup::SetGapDis(double gap, const TCurvePtr& curve) {
  const auto polyline = As<TZorLwPolyline>(curve);
  if (!polyline || fEqual(gap, 0)) return;
  const TLine2D last = polyline->GetSegment(polyline->GetSemgentCount() - 1).Line();
  if (!fSmall(gap, last.Length())) return;

  const TPoint2D end = last.EndPt - last.Vector().Stretch(gap);
  if (polyline->GetIsClosed()) {
    // A loop ends at its first vertex, which must stay: it is opened there.
    polyline->SetClosed(false);
    polyline->AddPoint(end);
  } else {
    polyline->SetPoint(polyline->GetPointCount() - 1, end);
  }
}

void TSnakeCoedgeGroup::AddExpandedInsert(TPoint2D basePoint, TZorShapes& path) const {
  TZorShapeList parts;
  std::unordered_map<TShapePtr, const TRefShape*> refOfPart;
  for (const TRefShape& ref : FRefShapes) {
    if (!ref.AttatchShapes || !ref.AttatchShapes->FirstLive()) continue;
    if (refOfPart.emplace(ref.OrgShape, &ref).second) parts.push_back(ref.OrgShape);
  }
  for (const TShapePtr& part : Swept(parts, {sequence::TSortStyle::Rightward, basePoint})) {
    AddOtherShapes(*refOfPart.at(part), path);
  }
}

}  // namespace dravik::commonline::groups
