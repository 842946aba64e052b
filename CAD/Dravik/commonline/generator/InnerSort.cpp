#include "CAD/Dravik/commonline/generator/InnerSort.h"

#include "host/kernel/SortParam.h"
#include "host/kernel/ZorCurve.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::commonline {
namespace {

TZorShapesSortParam HostSortParam(const TSortParams& settings, TPoint2D from) {
  TZorShapesSortParam param{.StartPt = from,
                            .SortStyle = settings.SortType,
                            .CanChangeStartPt = settings.ModifyInnerStart,
                            .CanChangeLineStartPt = settings.ModifyInnerStart && settings.CanReverse,
                            .CanReverse = settings.CanReverse,
                            .SPtType = settings.SPtType,
                            .StartCutPosImportant = true,
                            .HeatSkipDist = settings.HeatSkipDist,
                            .InDraw = true};
  param.SetHeatDistributedParam(settings.HeatDistributedRowCount, settings.HeatDistributedColCount,
                                settings.HeatDistributedDispersionDegree);
  if (settings.RegionDivide) {
    param.SetGridParam(settings.GridVertical, settings.GridRegionGap, settings.GridIsSnake, settings.GridDivide, false);
  }
  param.SetTinyFirstParam(settings.TinyFirst, settings.FindTinyStyle, settings.TinyMaxWidth, settings.TinyMaxHeight);
  return param;
}

}  // namespace

void SortInnerContours(TZorInsert& part, const TSortParams& settings, TPoint2D from) {
  std::vector<std::pair<TCurvePtr, TPoint2D>> outlineStarts;
  for (const TCurvePtr& curve : part.GetShapes().LiveCurves()) {
    if (curve->GetKind() == kOutlineKind && curve->GetIsClosed()) {
      outlineStarts.emplace_back(curve, curve->GetPathStart());
    }
  }
  part.GetShapes().Sort(HostSortParam(settings, from));
  for (const auto& [outline, start] : outlineStarts) outline->SetPathStart(start);
}

}  // namespace dravik::commonline
