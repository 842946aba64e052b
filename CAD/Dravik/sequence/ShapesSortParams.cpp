/*
 * Translates the user's sort options into the host's record. ShapesSortParamOf creates the record
 * and settles its style; AddExtSortParam must follow, because it reads that style.
 */
#include "CAD/Dravik/sequence/ShapesSortParams.h"

namespace dravik::sequence {
namespace {

constexpr int kHeatBySkipping = 0;

// Heat is spread either by a tour that skips a distance or by fields in rows and columns, so each
// choice sets a different style and only the fields belonging to it.
void ResolveHeatStyle(const TSortParam& options, TZorShapesSortParam& param) {
  if (options.HeatType == kHeatBySkipping) {
    param.SortStyle = TSortStyle::Tour;
    param.HeatSkipDist = options.HeatSkipDist;
  } else {
    param.SortStyle = TSortStyle::HeatDistributed;
    param.SetHeatDistributedParam(options.HeatDistributedRowNum, options.HeatDistributedColNum,
                                  options.HeatDistributedDegree);
  }
}

}  // namespace

TZorShapesSortParam ShapesSortParamOf(const TSortParam& options, TPoint2D startPt, TPoint2D endPt) {
  // An open line starts at one of its ends, so moving its start can mean reversing it; both
  // permissions are needed.
  TZorShapesSortParam param{.StartPt = startPt,
                            .EndPt = endPt,
                            .SortStyle = options.OuterSortType,
                            .CanChangeStartPt = options.OuterSortStartPt,
                            .CanChangeLineStartPt = options.OuterSortStartPt && options.OuterCanReverse};
  if (param.SortStyle == TSortStyle::Heat) ResolveHeatStyle(options, param);
  return param;
}

void AddExtSortParam(const TSortParam& options, TZorShapesSortParam& param) {
  param.AIFixDir = options.OuterAIFixDir;
  // Also true for heat by skipping, which has become a tour by now.
  param.AIOptimizeByThiessen = param.SortStyle == TSortStyle::Tour;
  param.RegionDivide = options.RegionDivide;
  param.GridIsVertical = options.GridIsVertical;
  param.GridRegionGap = options.GridRegionGap;
  param.GridIsSnake = options.GridIsSnake;
  param.GridDivide = options.GridDivide;
  param.SetTinyFirstParam(options.TinyFirst, options.FindTinyStyle, options.TinyMaxWidth, options.TinyMaxHeight);
}

}  // namespace dravik::sequence
