/*
 * Builds a block in which each part's contour follows the last. AddContour claims the common
 * segments that are still free, lets them run out into the neighbours, and joins them with the
 * part's own pieces. The over-cuts shorten the neighbours' curves in place, so a later contour
 * works on what earlier ones left over. FTaken and FTrimmedOff carry this from part to part, which
 * makes the result depend on the order of the parts.
 */
#include "CAD/Dravik/commonline/groups/SinglePartCoedgeGroup.h"

#include <algorithm>

#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::commonline::groups {
namespace {

// A tie counts as the end, so a curve whose ends coincide is not turned.
bool StartsNearer(const TZorCurve& curve, TPoint2D point) {
  return point.DistanceTo(curve.GetStartPoint()) < point.DistanceTo(curve.GetEndPoint());
}

/// Lets `segment` run out along `spur` and back, at its end near `point`. The spur is left reversed.
void AddSpur(TZorPolyCurve& segment, TZorCurve& spur, TPoint2D point) {
  if (auto* polyline = dynamic_cast<TZorLwPolyline*>(&segment)) {
    const int last = polyline->GetPointCount() - 1;
    if (polyline->GetPoint(last).Point.Equals(polyline->GetPoint(last - 1).Point)) polyline->DeleteLastPoint();
  }
  const bool isAtStart = StartsNearer(segment, point);
  // ConnectWith is used to append at the end, so a segment met at its start is turned for the
  // joining and then turned back.
  if (isAtStart) segment.ReverseDir();
  segment.ConnectWith(spur);
  spur.ReverseDir();
  segment.ConnectWith(spur);
  if (isAtStart) segment.ReverseDir();
}

/// Continues `curve` with `stretch`, at the end where that starts.
void Extend(TZorPolyCurve& curve, const TZorCurve& stretch) {
  const bool isAtStart = StartsNearer(curve, stretch.GetStartPoint());
  if (isAtStart) curve.ReverseDir();
  curve.ConnectWith(stretch);
  if (isAtStart) curve.ReverseDir();
}

}  // namespace

TCommonResult TSinglePartCoedgeGroup::BuildResult(TPoint2D /*basePoint*/) {
  ResetLeads();
  ResetMicons();
  const auto block = std::make_shared<TZorBlock>();
  TZorShapes& path = block->GetShapes();
  for (const auto& [sourceIndex, refs] : FOriRefDic) {
    AddOtherShapes(refs.front(), path);
    for (const TRefShape& ref : refs) AddContour(ref, path);
    if (sourceIndex != 0) continue;

    // AddContour has just set fast pierce on all its curves; the last one of source 0 loses it
    // again.
    path.LastLive()->SetFastPierce(false);
    // AddContour marks only segments as taken, so the pieces of the contour just added still show
    // up here unless an over-cut used them up.
    if (!Uncut(GetCurves(refs.back(), FIslListDic)).empty())
      ResetFirstShapeStartPoint(path.LastLive(), refs.back(), TStartRule::IsoPiece);
  }
  return ResultOf(block);
}

void TSinglePartCoedgeGroup::AddContour(const TRefShape& ref, TZorShapes& path) {
  const TCurveList segments = Uncut(GetCurves(ref, FCoedgeListDic));
  // Must precede the over-cuts: a common segment is also listed for the neighbour, and would
  // otherwise be found there as a curve to trim for its own sake.
  FTaken.insert(segments.begin(), segments.end());
  if (fGreat(FParam.Cuts.FOverCutLength, 0)) SetRefShapeOverCutLength(ref, segments);

  const TCurveList pieces = Uncut(GetCurves(ref, FIslListDic));
  TCurveList contour = pieces;
  contour.insert(contour.end(), segments.begin(), segments.end());
  // Must precede ConnectSegs, which would close the gap between two trimmed ends.
  RestoreSpannedCorners(contour);
  for (const TJoinedCurve& joined : ConnectSegs(contour)) {
    TZorCurve& curve = *joined.Curve;
    // An open cut is to begin where one of the part's own pieces ends, not at the free end of a
    // common segment.
    if (!curve.GetIsClosed() && !AnyEndsNear(pieces, curve.GetStartPoint())) curve.ReverseDir();
  }
  for (const TCurvePtr& curve : contour) {
    curve->SetFastPierce(true);
    path.Add(curve);
  }
}

void TSinglePartCoedgeGroup::SetRefShapeOverCutLength(const TRefShape& ref, const TCurveList& segments) {
  for (const TCurvePtr& segment : segments) {
    for (const TPoint2D end : {segment->GetStartPoint(), segment->GetEndPoint()}) {
      for (const TCurvePtr& other : NeighbourCurvesAt(ref, end)) SetOverCutLength(segment, other, end);
      // With the entry gone, neither another segment of this part nor a later part cuts out from
      // this point again.
      FPointCurvesDic.erase(GetIntPoint(end));
    }
  }
}

TCurveList TSinglePartCoedgeGroup::NeighbourCurvesAt(const TRefShape& ref, TPoint2D point) {
  const auto neighbours = FPointCurvesDic.find(GetIntPoint(point));
  if (neighbours == FPointCurvesDic.end()) return {};
  TCurveList found;
  for (const TRefShape& neighbour : neighbours->second) {
    if (neighbour.Curve == ref.Curve) continue;
    for (TCurveDictionary* dictionary : {&FCoedgeListDic, &FIslListDic}) {
      const TCurveList curves = Uncut(GetCurves(neighbour, *dictionary));
      for (auto curve = curves.rbegin(); curve != curves.rend(); ++curve) {
        // A segment between two neighbours is listed for both, and must be trimmed only once.
        if (EndsNear(**curve, point)) AddOnce(found, *curve);
      }
    }
  }
  return found;
}

void TSinglePartCoedgeGroup::SetOverCutLength(const TCurvePtr& segment, const TCurvePtr& other, TPoint2D point) {
  if (!Is<TZorLwPolyline>(segment) && Is<TZorLwPolyline>(other)) return;

  // The work is done on a copy that starts at the point. With an over-cut of 3 mm and a neighbour
  // of 100 mm, the first 3 mm become the spur, the segment grows by 6 mm for the way out and back,
  // and 97 mm remain.
  const TCurvePtr outward = CloneOf(other);
  const bool isReversed = !StartsNearer(*outward, point);
  if (isReversed) outward->ReverseDir();
  const double reach = outward->ParamAtLength(FParam.Cuts.FOverCutLength);
  const TCurvePtr spur = outward->Sub(outward->StartParam(), reach);
  if (!spur) return;
  AddSpur(*As<TZorPolyCurve>(segment), *spur, point);

  const TCurvePtr rest = outward->Sub(reach, outward->EndParam());
  if (!rest || rest->IsTrivial(kDefaultEpsilon)) {
    // The spur has cut practically the whole curve, so no contour may take it later.
    FTaken.insert(other);
    return;
  }
  if (isReversed) rest->ReverseDir();
  // In place, as a common segment is listed for both its sides.
  other->Assign(*rest);
  // AddSpur has left the spur reversed, so it runs from the new end to the old one, as FTrimmedOff
  // requires.
  NoteTrim(other, spur);
}

void TSinglePartCoedgeGroup::NoteTrim(const TCurvePtr& curve, const TCurvePtr& stretch) {
  TCurveList& stretches = FTrimmedOff[curve];
  // A second trim at the same end finishes where the earlier stretch starts. The two become one,
  // so that a later Extend restores the end in one go.
  const auto earlier = std::ranges::find_if(
      stretches, [&](const TCurvePtr& known) { return known->GetStartPoint().Equals(stretch->GetEndPoint()); });
  if (earlier != stretches.end()) {
    As<TZorPolyCurve>(stretch)->ConnectWith(**earlier);
    stretches.erase(earlier);
  }
  stretches.push_back(stretch);
}

void TSinglePartCoedgeGroup::RestoreSpannedCorners(const TCurveList& contour) {
  std::vector<std::pair<TCurvePtr, TCurvePtr>> trims;
  for (const TCurvePtr& curve : contour) {
    for (const TCurvePtr& stretch : FTrimmedOff[curve]) trims.emplace_back(curve, stretch);
  }
  // The stretches were collected first and stay as they are while curves are extended, so both
  // ends of a pair find each other. With 3 mm off both sides of a square corner the tips are about
  // 4.24 mm apart.
  for (const auto& trim : trims) {
    const TPoint2D tip = trim.second->GetStartPoint();
    const auto isJoinedToIt = [&](const auto& other) {
      return other != trim && tip.DistanceTo(other.second->GetStartPoint()) <= kCommonSideDistance;
    };
    if (std::ranges::any_of(trims, isJoinedToIt)) Extend(*As<TZorPolyCurve>(trim.first), *trim.second);
  }
}

// Works on its own copy of the list; the dictionaries keep their entries.
TCurveList TSinglePartCoedgeGroup::Uncut(TCurveList curves) const {
  std::erase_if(curves, [&](const TCurvePtr& curve) { return FTaken.contains(curve); });
  return curves;
}

}  // namespace dravik::commonline::groups
