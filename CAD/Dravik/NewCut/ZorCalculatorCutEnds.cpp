// Over-cuts, the pieces between them, and gaps.
#include "CAD/Dravik/NewCut/CutInfo.h"
#include "CAD/Dravik/NewCut/ZorCalculator.h"
#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "CAD/Dravik/commonline/generator/CutTechnology.h"
#include "CAD/Dravik/commonline/generator/OpenCutGap.h"
#include "CAD/Dravik/commonline/generator/OverCutGeometry.h"

namespace dravik::newcut {

bool TZorCalculator::CutPathSetOverCut(TCutPath& path, TCutPath& other, TSegInterval range, TOverCutSize size,
                                       std::vector<TPoint2D>& lightPts, TIndexedLines& lines, TOverCutPaths& overCuts) {
  if (!fGreat(size.Length, 0)) return false;
  const TCurvePtr next = CurveOf(other);
  const auto overCut = commonline::MakeOverCut(*CurveOf(path), *next, range, size.Length, OverCutMinMergeTol, MinFloar);
  if (!overCut) return false;
  path.SetIsOverCurve(true);
  UpdateCutPathInfo(path, overCut->Extended);
  lines.Add(overCut->Line);
  overCuts.AddOverCutPath({&path, overCut->Record.OverCutCurve, overCut->Record.OverCutLength, overCut->Line.StartPt});

  const TSegInterval kept = commonline::RangeAfterOverCut(*next, range, size.Length, size.LightDis);
  if (const TCurvePtr rest = commonline::SubWithJoints(*next, kept.Start, kept.End)) {
    for (const TPoint2D point : commonline::LightPointsOf(*rest, *next, kept)) lightPts.push_back(point);
    UpdateCutPathInfo(other, rest);
  }
  return true;
}

TCutPathList TZorCalculator::OverCutPathCloseLight(TCutPath& path, const TOverCutPaths& overCuts) {
  std::vector<commonline::TOverCutCurve> records;
  for (const TOverCutPath& overCut : overCuts.Items) records.push_back({As<TZorCurve>(overCut.Data), overCut.Length});

  TCutPathList pieces;
  for (const TCurvePtr& curve : commonline::DivideAtOverCuts(*CurveOf(path), records, MinFloar)) {
    TCutPath* piece = GetNeedFreeCutPath(path, curve);
    piece->State.FastPierce = !pieces.empty() || path.State.FastPierce;
    piece->State.WantLeadIn = pieces.empty() && path.State.WantLeadIn;
    pieces.push_back(piece);
  }
  return pieces;
}

void TZorCalculator::CutPathSetGap(TCutPath& path, const TIndexedLines& overCutLines, TIndexedLines& gapLines,
                                   TCutPoints& cutPts, const TCutPoints& keepPts, double gap, double extra) {
  const TCurvePtr curve = CurveOf(path);
  if (gap < commonline::kMinGap || fGreat(gap, curve->Length())) return;
  if (curve->GetIsClosed()) {
    commonline::SetClosedCutGap(*curve, gap, "CAD\\Dravik\\NewCut\\cutManager");
  } else {
    commonline::SetOpenCutGap(curve, gap, extra, {overCutLines, gapLines, cutPts, keepPts});
  }
  Refresh(path);
}

}  // namespace dravik::newcut
