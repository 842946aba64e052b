#pragma once

#include "host/types/Point2D.h"

namespace dravik {

class IVySorter;
class TShowProgressTool;

/// How TZorShapes::Sort orders a collection. Most fields reach the sorter as the parameter of the same name.
///
///   shapes.Sort({.StartPt = home, .SortStyle = 15, .CanChangeStartPt = true});
struct TZorShapesSortParam {
  static constexpr int kNearestStyle = 1;

  // The two points and the twelve options that every caller decides on, in their customary order.
  TPoint2D StartPt;
  TPoint2D EndPt;
  bool GroupInOutTest = true;
  bool BaseBack = false;
  /// The route must end near EndPt.
  bool EndPtValid = false;
  int SortStyle = kNearestStyle;
  /// 0 leaves the fill flags alone; 1 makes them alternate from the collection's outermost demand inwards.
  int FillStyle = 0;
  /// Closed contours may get a new cut start.
  bool CanChangeStartPt = false;
  /// Open contours may be cut from either end.
  bool CanChangeLineStartPt = false;
  bool CanReverse = false;
  int SPtType = 0;
  bool StartCutPosImportant = false;
  bool InCommon = false;
  double Tol = 1;

  /// Sorts region by region.
  bool RegionDivide = false;
  bool GridIsVertical = true;
  double GridRegionGap = 100;
  bool GridIsSnake = true;
  bool GridDivide = false;
  bool GridWithCutup = false;

  bool TinyFirst = false;
  int FindTinyStyle = 0;
  double TinyMaxWidth = 10;
  double TinyMaxHeight = 10;

  double HeatSkipDist = 0;
  int RowCount = 1;
  int ColCount = 1;
  int DispersionDegree = 2;

  int MarkGroupStyle = 0;
  int AIFixDir = 0;
  /// The travelling-salesman flag.
  bool AIOptimizeByThiessen = false;
  TShowProgressTool* ShowProgressTool = nullptr;
  /// The final option: cut starts are optimised once more after the inner contours are in order.
  bool InDraw = false;

  /// Also switches RegionDivide on.
  void SetGridParam(bool vertical, double regionGap, bool snake, bool divide, bool withCutup);
  void SetTinyFirstParam(bool tinyFirst, int findStyle, double maxWidth, double maxHeight);
  void SetHeatDistributedParam(int rowCount, int colCount, int dispersionDegree);

  /// Hands over everything but the points and the three values that the sorter was created with.
  void ApplyTo(IVySorter& sorter) const;
};

/// The style that sweeps a layout as `sortStyle` would once the layout is turned counter-clockwise by 90 degrees.
int SortTypeRotateCCW90(int sortStyle);

}  // namespace dravik
