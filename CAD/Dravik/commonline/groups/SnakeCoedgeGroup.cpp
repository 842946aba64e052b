#include "CAD/Dravik/commonline/groups/SnakeCoedgeGroup.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/Sweeps.h"
#include "CAD/Dravik/sequence/SortStyle.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyCurve.h"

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

/// The chain of `segments` with `way` put in after the first `count` of them.
TLABPolyline Spliced(const std::vector<TLABSegline>& segments, int count, const TLABPolyline& way) {
  TLABPolyline chain;
  for (int i = 0; i < count; ++i) chain.Add(segments[i]);
  for (const TLABSegline& segment : way.Segments()) chain.Add(segment);
  for (int i = count; i < CountOf(segments); ++i) chain.Add(segments[i]);
  return chain;
}

/// Makes `run` cut `piece` too, with its joints: on from its start, where the piece ends there, or else out along the
/// piece and back over its own kerf, from a vertex where the piece starts or ends, or last on from its end. False where
/// the run meets no end of the piece.
bool CutOnTheWay(TZorCurve& run, const TZorCurve& piece) {
  auto* const poly = dynamic_cast<TZorPolyCurve*>(&run);
  if (!poly) return false;
  const std::vector<TLABSegline> segments = run.Geometry().Segments();
  const int count = CountOf(segments);
  const TLABPolyline forward = piece.Geometry();
  const TLABPolyline backward = forward.Reversed();
  const auto reshape = [&](int at, const TLABPolyline& way) {
    poly->Reshape(Spliced(segments, at, way));
    run.CopyMicroConnects(piece, /*replace=*/false);
    return true;
  };
  // A way and the other way: out along the piece and back.
  const std::pair<const TLABPolyline*, const TLABPolyline*> ways[] = {{&forward, &backward}, {&backward, &forward}};
  if (!run.GetIsClosed()) {
    for (const auto& [way, _] : ways) {
      if (way->EndPoint().Equals(run.GetStartPoint(), kPointTol)) return reshape(0, *way);
    }
  }
  // A loop may turn out and back at its seam too.
  for (int at = run.GetIsClosed() ? 0 : 1; at < count; ++at) {
    for (const auto& [way, back] : ways) {
      if (!way->StartPoint().Equals(segments[at].StartPoint(), kPointTol)) continue;
      TLABPolyline outAndBack = *way;
      for (const TLABSegline& segment : back->Segments()) outAndBack.Add(segment);
      return reshape(at, outAndBack);
    }
  }
  for (const auto& [way, _] : ways) {
    if (way->StartPoint().Equals(run.GetEndPoint(), kPointTol)) return reshape(count, *way);
  }
  return false;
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
  const std::unordered_set<TCurvePtr> isPiece(between.begin(), between.end());
  TCurveList lonePieces;
  std::erase_if(FCommonSegs, [&](const TCurvePtr& run) {
    if (holdsCommon.contains(run)) return false;
    (isPiece.contains(run) ? lonePieces : FIsoSegs).push_back(run);
    return true;
  });
  // Where runs already pass both ends of a piece, as at the junctions of touching parts staggered by under 1 mm, the
  // piece joins none of them, and one of them takes it on its way instead.
  for (const TCurvePtr& piece : lonePieces) {
    if (std::ranges::none_of(FCommonSegs, [&](const TCurvePtr& run) { return CutOnTheWay(*run, *piece); }))
      FIsoSegs.push_back(piece);
  }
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
