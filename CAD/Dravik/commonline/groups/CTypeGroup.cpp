/*
 * Builds the block part by part in ascending source index, each part's other shapes ahead of its
 * contours. A contour joins its iso pieces with the common segments left to it, and the resulting
 * curves get their gap, lead-in and direction. Old leads are cleared first, as clearing them later
 * would undo the new lead-ins.
 */
#include "CAD/Dravik/commonline/groups/CTypeGroup.h"

#include "CAD/Dravik/commonline/generator/CutTechnology.h"
#include "host/kernel/ZorBlock.h"

namespace dravik::commonline::groups {

TCommonResult TCTypeGroup::BuildResult(TPoint2D /*basePoint*/) {
  ResetLeads();
  ResetMicons();
  const auto block = std::make_shared<TZorBlock>();
  TZorShapes& path = block->GetShapes();
  for (const auto& [sourceIndex, refs] : FOriRefDic) {
    // Read before this part adds anything, so that its own holes cannot pass for the previous
    // part.
    const TCurvePtr previous = As<TZorCurve>(path.LastLive());
    AddOtherShapes(refs.front(), path);
    for (const TRefShape& ref : refs) AddContour(ref, previous, path);
    if (sourceIndex == CountOf(FSrcShapes) - 1)
      ResetFirstShapeStartPoint(path.LastLive(), refs.back(), TStartRule::IsoPiece);
  }
  return ResultOf(block);
}

void TCTypeGroup::AddContour(const TRefShape& ref, const TCurvePtr& previous, TZorShapes& path) {
  TCurveList contour = GetCurves(ref, FIslListDic);
  for (const TCurvePtr& segment : GetCurves(ref, FCoedgeListDic)) {
    // The selected mark says that the curve on the other side has left the segment to this one.
    if (segment->IsSelected()) contour.push_back(segment);
    // Both sides hold the same segment object: part 0 finds it unmarked and only marks it, and
    // part 1 later finds the mark and cuts it.
    segment->SetSelected(true);
  }
  // Joining comes before the gap, which would otherwise also open the corners between pieces.
  ConnectSegs(contour);
  for (const TCurvePtr& curve : contour) {
    SetCutGap(*curve);
    SetCurveLeadIn(*curve, FParam.LeadIns);
    ResetCurveStartPos(*curve, previous);
    path.Add(curve);
  }
}

void TCTypeGroup::SetCutGap(TZorCurve& curve) const {
  const double gap = FParam.Cuts.FGapDis;
  // With a gap of 3, a curve of length 10 keeps the stretch from 3 to 7, and one of length 6 stays
  // whole.
  if (curve.GetIsClosed() || gap <= 0 || !fSmall(gap, curve.Length() / 2)) return;
  if (const TCurvePtr middle = curve.Sub(curve.ParamAtLength(gap), curve.ParamAtLength(-gap, curve.EndParam())))
    curve.Assign(*middle);
}

void TCTypeGroup::ResetCurveStartPos(TZorCurve& curve, const TCurvePtr& previous) {
  if (!previous || curve.GetIsClosed()) return;
  const TPoint2D from = previous->GetStartPoint();
  if (from.DistanceTo(curve.GetEndPoint()) < from.DistanceTo(curve.GetStartPoint())) curve.ReverseDir();
}

}  // namespace dravik::commonline::groups
