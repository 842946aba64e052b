#pragma once

#include "host/cutpath/CutDataBase.h"

// Between the kernel's shapes and the engine's model of them.

namespace dravik::newcut {

TCutEnds EndsOf(const TZorShape& shape);

/// The geometry of a curve; the rectangle of its box for any other shape.
TLABPolyline GetLABPolyline(const TZorShape& shape);

/// The shape as the engine is told of it. One that is no curve counts as clockwise.
TCutCurveInfo CutInfoOf(const TShapePtr& shape);

/// The curve behind an ori curve or a path; other data fails an assertion.
TCurvePtr CurveOf(const TCutCurveItem& item);
TCurveList CurvesOf(const TCutPathList& paths);

/// Leads from curves back to the paths that hold them.
class TPathsByCurve {
 public:
  explicit TPathsByCurve(const TCutPathList& paths);
  TCutPathList operator()(const TCurveList& curves) const;

 private:
  std::unordered_map<const TZorShape*, TCutPath*> FPaths;
};

/// Makes `curve` the item's data, and reports its ends.
void UpdateCutPathInfo(TCutCurveItem& item, const TCurvePtr& curve);
/// Reports the ends of the item's own curve after a change.
void Refresh(TCutCurveItem& item);

/// Copies the settings of the inner sort between the package's record and the engine's, which name them alike.
template <class TTo, class TFrom>
TTo ConvertSortParams(const TFrom& from) {
  return {.InnerSort = from.InnerSort,
          .SortType = from.SortType,
          .ModifyInnerStart = from.ModifyInnerStart,
          .SPtType = from.SPtType,
          .CanReverse = from.CanReverse,
          .RegionDivide = from.RegionDivide,
          .GridVertical = from.GridVertical,
          .GridRegionGap = from.GridRegionGap,
          .GridIsSnake = from.GridIsSnake,
          .GridDivide = from.GridDivide,
          .HeatUniformType = from.HeatUniformType,
          .HeatSkipDist = from.HeatSkipDist,
          .HeatDistributedRowCount = from.HeatDistributedRowCount,
          .HeatDistributedColCount = from.HeatDistributedColCount,
          .HeatDistributedDispersionDegree = from.HeatDistributedDispersionDegree,
          .TinyFirst = from.TinyFirst,
          .FindTinyStyle = from.FindTinyStyle,
          .TinyMaxWidth = from.TinyMaxWidth,
          .TinyMaxHeight = from.TinyMaxHeight};
}

}  // namespace dravik::newcut
