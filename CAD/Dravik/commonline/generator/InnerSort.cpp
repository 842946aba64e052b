/*
 * Carries the sort settings of a part over into the parameter object of the host's sort, and runs
 * that sort on the shapes of the part. InnerSortParam only builds the parameters and changes
 * nothing. SortInnerContours builds on it, adds two flags of its own, and guards the starts of the
 * closed outlines by noting them before the sort and writing them back after it.
 */
#include "CAD/Dravik/commonline/generator/InnerSort.h"

#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::commonline {

TZorShapesSortParam InnerSortParam(const TSortParams& settings, TPoint2D from) {
  TZorShapesSortParam param{.StartPt = from,
                            .SortStyle = settings.SortType,
                            .CanChangeStartPt = settings.ModifyInnerStart,
                            .CanChangeLineStartPt = settings.ModifyInnerStart && settings.CanReverse,
                            .CanReverse = settings.CanReverse,
                            .SPtType = settings.SPtType,
                            .HeatSkipDist = settings.HeatSkipDist};
  param.SetHeatDistributedParam(settings.HeatDistributedRowCount, settings.HeatDistributedColCount,
                                settings.HeatDistributedDispersionDegree);
  if (settings.RegionDivide) {
    param.SetGridParam(settings.GridVertical, settings.GridRegionGap, settings.GridIsSnake, settings.GridDivide, false);
  }
  param.SetTinyFirstParam(settings.TinyFirst, settings.FindTinyStyle, settings.TinyMaxWidth, settings.TinyMaxHeight);
  return param;
}

void SortInnerContours(TZorInsert& part, const TSortParams& settings, TPoint2D from) {
  // Each start is kept with the handle of its curve, not with a position in the list, because the
  // sort reorders the shapes.
  std::vector<std::pair<TCurvePtr, TPoint2D>> outlineStarts;
  for (const TCurvePtr& curve : part.GetShapes().LiveCurves()) {
    if (curve->GetKind() == kOutlineKind && curve->GetIsClosed()) {
      outlineStarts.emplace_back(curve, curve->GetPathStart());
    }
  }
  TZorShapesSortParam param = InnerSortParam(settings, from);
  param.StartCutPosImportant = true;
  param.InDraw = true;
  part.GetShapes().Sort(param);
  // This has to come after the sort, which may move the starts of curves when
  // settings.ModifyInnerStart is set.
  for (const auto& [outline, start] : outlineStarts) outline->SetPathStart(start);
}

}  // namespace dravik::commonline
