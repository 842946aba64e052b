// The walk of one outline.
#include "CAD/Dravik/commonline/variants/SinglePartPathGenerator.h"

#include <algorithm>
#include <typeinfo>

#include "CAD/Dravik/commonline/generator/OpenCutGap.h"
#include "host/geometry/PolyOffsetter.h"
#include "host/kernel/ZorConnear.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::commonline {
namespace {

/// Widens the band a little, so that a contour at exactly AlgParams.GapDist from the edge reaches into it.
constexpr double kBandMargin = 0.01;
constexpr double kBandAngleStep = 2 * kPi / 180;

}  // namespace

TSinglePartPathGenerator::TSinglePartPathGenerator(TCoedgeParam param) : TCoedgePathGenerator(std::move(param)) {
  const TCoedgeAlgoParams& surroundings = FParam.AlgParams;
  // The offset is negative to go inwards: a GapDist of 5 puts the border 5.01 inside the edge.
  if (FParam.Cuts.EdgeFirst && surroundings.Plate) {
    FOffsetedPlatePolylines = TPolyOffsetter::OffsetPolyline(*surroundings.Plate, -kBandMargin - surroundings.GapDist,
                                                             TOffsetJoin::Miter, kBandAngleStep);
  }
}

void TSinglePartPathGenerator::BuildPath() {
  // The exact dynamic type counts, so even a derived class that adds nothing, such as
  // TSinglePartChecker, gets BuildResult.
  if (typeid(*this) == typeid(TSinglePartPathGenerator)) {
    BuildResultEx();
  } else {
    BuildResult();
  }
}

// Collects the free pieces and common edges of a split outline, joins them, settles start,
// direction and pierce path by path, and only then divides the paths and adds them. An outline
// that is not split goes to the result as it is.
void TSinglePartPathGenerator::AddOneCurve(const TCurvePtr& curve) {
  if (!IsSplit(curve)) return AddToResult(curve);
  BeginWalk(curve);
  // Taken now, because joined edges leave the list further down while EndWalk still needs their
  // ends.
  const std::vector<TPoint2D> edgeEnds = CommonEdgeEnds(curve);

  TCurveList paths;
  for (const TCurvePtr& piece : ListOf(FIslListDic, curve)) {
    // Pieces that are the last side of an iso part go to the front, so that they are not cut last.
    // Each is put before the earlier ones: a, B, c, D with B and D as such sides gives D, B, a, c.
    paths.insert(IsLastEdgeOnIso(piece) ? paths.begin() : paths.end(), piece);
  }
  std::ranges::copy(ListOf(FCoedgeListDic, curve), std::back_inserter(paths));
  TCurveList removed;
  ComBineCurve(paths, removed, curve);
  // Slivers are dropped only after the joining, since a short piece may belong to a longer path.
  std::erase_if(paths, IsSliver);

  for (const TCurvePtr& path : paths) {
    if (!FEdgeFirst || !CheckAPathIsOnEdge(*path)) {
      // A last path that starts with the last side of an iso part keeps its direction, as turning
      // it would make the outline end with that side.
      ReSetOrder(path, curve);
    } else if (path != paths.back() || !IsSetFor(FPathSPtIsLastEdgeOnIsoDic, path)) {
      ChooseACurveSPtAndDir(path);
    }
    // Needs the final start and direction, and sets FLastPt, from which the next path may choose
    // its start.
    SetPierce(*path, curve);
    CalcClockwiseWhenNotClosed(*path, *curve);
  }

  // Read before the first path is added, so that it marks where this outline begins in the result.
  const int firstOfOutline = ResultCount();
  for (const TCurvePtr& path : DivideCurve(paths, false, nullptr)) AddPathToResult(path, firstOfOutline);
  if (TCurveList* edges = FCoedgeListDic.TryGetValue(curve)) {
    // The joined paths have replaced these edges, so they must not stay listed as common edges to
    // cut.
    std::erase_if(*edges, [&](const TCurvePtr& edge) { return Holds(removed, edge); });
  }
  EndWalk(edgeEnds);
}

void TSinglePartPathGenerator::BeginWalk(const TCurvePtr& curve) {
  FCanReVerseLast = true;
  FOverCutCurveList.Clear();
  FLightPts.clear();
  FEdgeFirst = CheckACurveIsOnEdge(*curve);
  // Must come before SetCurveOverCutLength, or the copies would show the edges with their
  // over-cuts.
  if (FEdgeFirst || FMainAfterForMulti) RecordPartCoEdgeList(curve);
  SetCurveOverCutLength(curve);
}

void TSinglePartPathGenerator::EndWalk(const std::vector<TPoint2D>& cutPoints) {
  // Reads the over-cuts and the light points, so it has to run before both are cleared.
  AddCuted(cutPoints);
  FreeOverCutCurveList(false);
  FLightPts.clear();
  // The next outline must not take FLastPt for a point of its own.
  FEnableLast = false;
}

void TSinglePartPathGenerator::RecordPartCoEdgeList(const TCurvePtr& curve) {
  const auto nearest = NearestOf(ListOf(FIslListDic, curve), FParam.AlgParams.FRefPt);
  // A copy, so that turning or lengthening the piece during the walk does not change it.
  FNearRefPtIslCurve = nearest ? CloneOf(nearest->Curve) : nullptr;
  FCoEdgeList.clear();
  for (const TCurvePtr& edge : ListOf(FCoedgeListDic, curve)) FCoEdgeList.push_back(CloneOf(edge));
}

std::vector<TPoint2D> TSinglePartPathGenerator::CommonEdgeEnds(const TCurvePtr& curve) const {
  std::vector<TPoint2D> ends;
  for (const TCurvePtr& edge : ListOf(FCoedgeListDic, curve)) {
    ends.insert(ends.end(), {edge->GetStartPoint(), edge->GetEndPoint()});
  }
  return ends;
}

void TSinglePartPathGenerator::ComBineCurve(TCurveList& paths, TCurveList& removed, const TCurvePtr& /*curve*/) {
  const auto endsIsoPart = [&](const TJoinedCurve& path, int index) { return IsLastEdgeOnIso(path.Sources[index]); };
  std::vector<TJoinedCurve> joined = TZorConnear::Join(paths, kJoinTol);

  // The outline must not end with the side that lets an iso part drop, so that side stays a path of its own.
  if (!joined.empty() && !joined.back().Curve->GetIsClosed()) {
    // The index refers to Sources, and depends on the direction that the joined curve has now.
    const int last = GetLastSeg(*joined.back().Curve, joined.back().Sources);
    if (endsIsoPart(joined.back(), last)) {
      FCanReVerseLast = false;
      TCurveList others = std::move(joined.back().Sources);
      // The other pieces are joined anew without that side, since taking it out may split the
      // path. From a, b and c with c as the iso side come the path ab and the lone piece c, which
      // is listed before ab.
      others.erase(others.begin() + last);
      joined.pop_back();
      std::ranges::move(TZorConnear::Join(others, kJoinTol), std::back_inserter(joined));
    }
  }

  paths = LoneCurves(paths, joined);
  for (const TJoinedCurve& path : joined) {
    // A closed path has no ends to flag; IsSetFor answers false for it.
    if (!path.Curve->GetIsClosed()) {
      FPathSPtIsLastEdgeOnIsoDic[path.Curve] = endsIsoPart(path, GetFirstSeg(*path.Curve, path.Sources));
      FPathEPtIsLastEdgeOnIsoDic[path.Curve] = endsIsoPart(path, GetLastSeg(*path.Curve, path.Sources));
    }
    removed.insert(removed.end(), path.Sources.begin(), path.Sources.end());
    paths.push_back(path.Curve);
  }
}

/// For a path whose start and direction are settled. An outline without free pieces has no scrap for a lead-in.
void TSinglePartPathGenerator::SetPierce(TZorCurve& path, const TCurvePtr& curve) {
  // A start on an earlier cut gets a fast pierce, and then no lead-in.
  path.SetFastPierce(HaveCuted(path.GetPathStart()));
  if (!path.GetFastPierce() && FIslListDic.contains(curve)) SetCurveLeadIn(path);
  FEnableLast = true;
  FLastPt = path.GetPathEnd();
}

// The gap comes first because it can shorten the path, and the pierce is judged on the path as it
// will be cut.
void TSinglePartPathGenerator::AddPathToResult(const TCurvePtr& path, int firstOfOutline) {
  SetCutGap(path, false);
  CheckAndSetFastPierce(*path, firstOfOutline);
  AddToResult(path);
}

void TSinglePartPathGenerator::SetCutGap(const TCurvePtr& path, bool /*isFinal*/) {
  const TCutParams& cuts = FParam.Cuts;
  if (cuts.FGapDis < kMinGap) return;
  // Closed paths return here, so they add nothing to FTakenLightDis.
  if (path->GetIsClosed()) return SetClosedCutGap(*path);
  const double lightDis = LeastLightDis({cuts.FOverCutLength, cuts.FLightDis});
  const double length = path->Length();
  SetOpenCutGap(path, cuts.FGapDis, lightDis, {FOverCurEndPosList, FCutGapList, FCutedPt, FTempCuted});
  // A path that goes from 100 to 98.5 adds 1.5, which TOverCutChecker takes off the excess it
  // allows. A gap that leaves the length alone adds 0.
  FTakenLightDis += length - path->Length();
}

void TSinglePartPathGenerator::AddCuted(const std::vector<TPoint2D>& points) {
  AddCutedToList(points, FCutedPt);
  // The light points are entered here and not in AddCutedToList, so a list filled through that
  // method alone lacks them.
  FCutedPt.Add(FLightPts);
}

void TSinglePartPathGenerator::AddCutedToList(const std::vector<TPoint2D>& points, TCutPoints& list) const {
  list.Add(points);
  for (const TOverCutCurve& overCut : FOverCutCurveList) {
    list.Add(overCut.OverCutCurve->GetStartPoint());
    list.Add(overCut.OverCutCurve->GetEndPoint());
  }
}

void TSinglePartPathGenerator::AddIsoCuted(const TCurvePtr& piece, const TCurveShapeDic& isoCuts) {
  AddIsoCutedToList(piece, isoCuts, FCutedPt);
}

void TSinglePartPathGenerator::AddIsoCutedToList(const TCurvePtr& piece, const TCurveShapeDic& isoCuts,
                                                 TCutPoints& points) const {
  // A piece that is no key of `isoCuts` stands for itself.
  const TZorShape& source = isoCuts.contains(piece) ? *isoCuts.at(piece) : *piece;
  points.Add(source.GetStartPoint());
  points.Add(source.GetEndPoint());
  for (const TCurvePointsDic* recorded : {&FIsoOverCutPtDic, &FIsoOverLightPtDic}) {
    // A piece without over-cuts has no entry in either dictionary and adds just its two ends.
    if (const auto* ofPiece = recorded->TryGetValue(piece)) points.Add(*ofPiece);
  }
}

}  // namespace dravik::commonline
