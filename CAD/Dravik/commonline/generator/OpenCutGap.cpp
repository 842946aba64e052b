/*
 * Decides where an open cut stops and keeps the shared records in step with it. The over-cuts at
 * the curve's end lead to a refusal, a shortening or a plain gap. The gap line is measured on the
 * unchanged curve and claimed, then the cut points are updated, and only after that is the curve
 * replaced in place.
 */
#include "CAD/Dravik/commonline/generator/OpenCutGap.h"

#include <algorithm>

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/CutTechnology.h"
#include "host/nesting/CoedgeError.h"

namespace dravik::commonline {
namespace {

constexpr double kTipReachMargin = 0.01;

/// Records the gap, and answers whether it is clear of the earlier ones.
bool ClaimGapLine(const TLine2D& line, TIndexedLines& gapLines) {
  // Stretched at both ends, so that gaps that merely meet end to end count as touching.
  const TLine2D stretched = line.BiStretch(CoedgeError);
  const bool isClear =
      fGreat(line.Length(), 0) &&
      std::ranges::all_of(gapLines.Near(stretched.GetBoundBox(), kDefaultEpsilon), [&](const TLine2D& earlier) {
        return stretched.RelationWithSegLine(earlier).Relation == TSegRelation::Apart;
      });
  // Added after the query, or the line would find itself and never be clear.
  gapLines.Add(line);
  return isClear;
}

}  // namespace

std::vector<TLine2D> OverCutsAtEnd(const TZorCurve& curve, double lightDis, const TIndexedLines& overCuts) {
  const TPoint2D end = curve.GetEndPoint();
  const double reach = lightDis + kTipReachMargin;
  std::vector<TLine2D> lines = overCuts.Near(end, reach);
  std::erase_if(lines, [&](const TLine2D& line) {
    return end.DistanceTo(line.EndPt) >= reach || !curve.IsOn(line.EndPt, kPointTol);
  });
  return lines;
}

bool SetOpenCutGap(const TCurvePtr& curve, double gap, double lightDis, const TGapRecords& records) {
  const std::vector<TLine2D> overCuts = OverCutsAtEnd(*curve, lightDis, records.OverCutLines);
  // Joining may have moved the junction.
  const auto isOwn = [&](const TLine2D& overCut) { return curve->IsOn(overCut.StartPt, kJoinTol); };
  if (std::ranges::any_of(overCuts, isOwn)) return false;

  const double shortening = overCuts.empty() ? 0 : std::max(lightDis, 0.0);
  // Both parameters are measured back from the end: with a gap of 2 and a light distance of 1, a
  // curve of 100 that ends on another cut's over-cut stops at 99, and its gap runs from 97 to 99.
  const double newEnd = curve->ParamAtLength(-shortening, curve->EndParam());
  const double gapStart = curve->ParamAtLength(-shortening - gap, curve->EndParam());
  // Taken before Assign moves the end.
  const TPoint endKey = GetIntPointC(curve->GetEndPoint());
  const TLine2D gapLine{gapStart > 0 ? curve->PointAtParam(gapStart) : curve->GetEndPoint(),
                        curve->PointAtParam(newEnd)};
  const bool isClear = ClaimGapLine(gapLine, records.GapLines);

  if (!records.KeepPts.Contains(endKey)) records.CutPts.Remove(endKey);
  records.CutPts.Add(gapLine.StartPt);

  if (shortening > 0) {
    const TCurvePtr shortened = SubWithJoints(*curve, 0, newEnd);
    if (!shortened) return false;
    curve->Assign(*shortened);
  }
  // A refused gap does not undo the shortening.
  if (isClear) SetUnClosedCutGap(curve, gap);
  return isClear;
}

}  // namespace dravik::commonline
