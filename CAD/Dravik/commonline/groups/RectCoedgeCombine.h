#pragma once

#include "CAD/Dravik/commonline/groups/CommonResult.h"
#include "CAD/Dravik/commonline/groups/RectCoedgeSnakeStrategy.h"

namespace dravik::commonline::groups {

struct TRectCoedgeParam {
  TRectCoedgeCorner StartCorner = TRectCoedgeCorner::rcTopLeft;
  TRectCoedgeStrategyClass Strategy = NewStrategy<TRectCoedgeSnakeStrategy>;
  /// Limited to a little less than the shorter side of a cell.
  double BridgeSize = 0;
};

/// Makes one cutting path of a regular grid of equal rectangles that touch. Call Prepare and, if that succeeds,
/// RectCoedgeCombine once. The source shapes stay as they are.
class TRectCoedgeCombine {
 public:
  /// Answers whether the shapes, two or more in any order, are such a grid.
  bool Prepare(const TZorShapeList& shapes);
  /// Appends the one result, whose RefShapes name the cells row by row.
  void RectCoedgeCombine(const TRectCoedgeParam& param, TCommonResults& results);
  void Clear() { FShapes.clear(); }

 private:
  bool CheckRects(const TZorShapeList& shapes);
  bool SortRects();
  /// The cell lies in line with the one before it in its row, or with the start of the last row, and touches it.
  bool IsInPlace(int index) const;

  TRectShapes FShapes;
  int FRow = 0;
  int FCol = 0;
};

}  // namespace dravik::commonline::groups
