// How a cut starts and ends.
#include <algorithm>

#include "CAD/Dravik/commonline/generator/CoedgePathGenerator.h"
#include "CAD/Dravik/commonline/generator/StartPointSearch.h"

namespace dravik::commonline {
namespace {

constexpr double kOnCutTol = 0.001;

}  // namespace

// Both stores the start on the curve and returns it. A null outline makes the curve its own
// source, and the mode decides whether the last cut's end plays a part in the choice.
TPoint2D TCoedgePathGenerator::ChoseCurveStartPoint(const TCurvePtr& curve, const TCurvePtr& outline, TStartMode mode,
                                                    const TCurveList* cuted) {
  const TCurvePtr& source = outline ? outline : curve;
  TPoint2D start;
  if (mode == TStartMode::NearMinCorner) {
    start = NearestToMinCorner(*curve);
  } else if (mode == TStartMode::AwayFromCuts) {
    start = GetStartPoint(*curve, source, LastPathEnd(), cuted);
  } else {
    start = GetStartPoint(*curve, !curve->GetIsFill() && source->GetIsFill() ? curve : source, LastPathEnd());
  }
  // Done only after the choice, which reads both flags. The curve stays a fill only if it and its
  // source are fills.
  curve->SetIsFill(source->GetIsFill() && curve->GetIsFill());
  curve->SetPathStart(start);
  return start;
}

TPoint2D TCoedgePathGenerator::GetStartPoint(const TZorCurve& curve, const TCurvePtr& outline, TPoint2D ref,
                                             const TCurveList* cuted) const {
  TStartPointSearch search{
      .Pieces = {outline},
      .Edges = cuted ? *cuted : TCurveList{},
      .Ref = ref,
      .PreferVertex = FParam.LeadIns.LeadInPosType == 0,
      .IsSingleMember = FCurShapeIdx >= CountOf(FSrcShapes) || HasSingleMember(*FSrcShapes[FCurShapeIdx]),
      .NeighbourPiecesAt = [&](TPoint2D point) { return NeighbourPiecesAt(point, outline); }};
  // A split fill outline is searched over its pieces and common edges instead of as a whole.
  // Passing a list of earlier cuts turns this off, and an outline missing from either dictionary
  // falls back to its own start point.
  if (outline->GetIsFill() && !cuted && IsSplit(outline)) {
    if (!FIslListDic.contains(outline) || !FCoedgeListDic.contains(outline)) return outline->GetStartPoint();
    search.Pieces = FIslListDic.at(outline);
    search.Edges = FCoedgeListDic.at(outline);
  }
  return FindStartPoint(curve, search);
}

TCurveList TCoedgePathGenerator::NeighbourPiecesAt(TPoint2D point, const TCurvePtr& outline) const {
  const TCurveList& outlines = ListOf(FPointCurveDic, GetIntPointC(point));
  TCurveList pieces;
  // A single outline at the point can only mean that no second part meets it there, so there are
  // no neighbours to collect.
  if (outlines.size() < 2) return pieces;
  for (const TCurvePtr& other : outlines) {
    if (other != outline) std::ranges::copy(ListOf(FIslListDic, other), std::back_inserter(pieces));
  }
  return pieces;
}

void TCoedgePathGenerator::CheckAndSetFastPierce(TZorCurve& curve, int fromIndex) const {
  if (curve.GetFastPierce()) return;
  const TPoint2D start = curve.GetPathStart();
  // The start may lie on a point in FTempCuted, on a curve added to the result since fromIndex, or
  // on an iso cut. Near merely narrows down the iso cuts, and this test decides. One hit is enough
  // to drop the lead-in.
  const auto passesStart = [&](const TCurvePtr& cut) { return cut->IsOn(start, kOnCutTol); };
  if (FTempCuted.ContainsNear(start) ||
      std::ranges::any_of(OfClass<TZorCurve>(ResultShapesFrom(fromIndex)), passesStart) ||
      std::ranges::any_of(FCutedIso.Near(start, kOnCutTol), passesStart)) {
    SetFastPierceWithoutLead(curve);
  }
}

void TCoedgePathGenerator::SetCurveLeadIn(TZorCurve& curve, bool zeroAngle) const {
  commonline::SetCurveLeadIn(curve, FParam.LeadIns, zeroAngle);
}

void TCoedgePathGenerator::SetClosedCutGap(TZorCurve& curve) const {
  commonline::SetClosedCutGap(curve, FParam.Cuts.FGapDis, "CAD\\Dravik\\commonline");
}

}  // namespace dravik::commonline
