/*
 * Recognises a regular grid of touching, equal rectangles and hands it to a strategy that draws
 * the cutting path. Prepare fills FShapes, sorts it row by row and finds FRow and FCol;
 * RectCoedgeCombine relies on all three and clears the cells when done. The row-by-row order
 * matters to the strategies too, which find a cell at row * FCol + col.
 */
#include "CAD/Dravik/commonline/groups/RectCoedgeCombine.h"

#include "host/kernel/ZorBlock.h"
#include "host/runtime/Sorting.h"

namespace dravik::commonline::groups {
namespace {

/// How far (mm) the sizes of cells, and the pitch of the grid, may differ.
constexpr double kRectTol = 0.011;
/// What a bridge leaves of the side that it runs into.
constexpr double kBridgeMargin = 0.01;

bool CompareByPos(const TRectShape& a, const TRectShape& b) {
  if (!fEqual(a.Rect.Min.Y, b.Rect.Min.Y)) return a.Rect.Min.Y < b.Rect.Min.Y;
  return fSmall(a.Rect.Min.X, b.Rect.Min.X);
}

}  // namespace

bool TRectCoedgeCombine::Prepare(const TZorShapeList& shapes) {
  Clear();
  if (CheckRects(shapes) && SortRects()) return true;
  Clear();
  return false;
}

bool TRectCoedgeCombine::CheckRects(const TZorShapeList& shapes) {
  if (shapes.size() < 2) return false;
  for (const TShapePtr& shape : shapes) {
    TRectShape& cell = FShapes.emplace_back();
    if (!cell.SetByShape(shape)) return false;
    const TRect2D& first = FShapes.front().Rect;
    if (!fEqual(cell.Rect.Width(), first.Width(), kRectTol) || !fEqual(cell.Rect.Height(), first.Height(), kRectTol))
      return false;
  }
  return true;
}

bool TRectCoedgeCombine::SortRects() {
  TolerantSort(FShapes, CompareByPos);
  const int count = CountOf(FShapes);
  FCol = 1;
  while (FCol < count && fEqual(FShapes[FCol].Rect.Min.Y, FShapes.front().Rect.Min.Y)) ++FCol;
  FRow = count / FCol;
  // The first row sets the column count. Five cells with two in the first row give FRow = 2, and 2
  // * 2 is not 5, so they are no grid.
  if (FRow * FCol != count) return false;
  for (int i = 1; i < count; ++i) {
    if (!IsInPlace(i)) return false;
  }
  return true;
}

bool TRectCoedgeCombine::IsInPlace(int index) const {
  const TRect2D& first = FShapes.front().Rect;
  const TPoint2D corner = FShapes[index].Rect.Min;
  const int column = index % FCol;
  if (column == 0) {
    // The pitch is measured from the neighbouring cell with kRectTol, but alignment from the first
    // cell of the column or row with the default tolerance, so a slow sideways drift does not
    // pass.
    return fEqual(corner.X, first.Min.X) &&
           fEqual(corner.Y, FShapes[index - FCol].Rect.Min.Y + first.Height(), kRectTol);
  }
  return fEqual(corner.Y, FShapes[index - column].Rect.Min.Y) &&
         fEqual(corner.X, FShapes[index - 1].Rect.Min.X + first.Width(), kRectTol);
}

void TRectCoedgeCombine::RectCoedgeCombine(const TRectCoedgeParam& param, TCommonResults& results) {
  Assert(!FShapes.empty(), "No grid has been prepared");
  Assert(param.Strategy != nullptr, "No strategy for the grid");
  const TRect2D& cell = FShapes.front().Rect;
  // Keeps a bridge or gap shorter than any side, so that it cannot use up a whole segment. A cell
  // of 100 by 50 with a requested 80 gets 49.99.
  const double bridgeSize = std::min(param.BridgeSize, std::min(cell.Width(), cell.Height()) - kBridgeMargin);
  const TBlockPtr block = param.Strategy({FShapes, FRow, FCol, param.StartCorner, bridgeSize})->BlockResult();
  block->SetName("RectCoedgeBlock");

  TRefShapes refs;
  // Only OrgShape is filled in, so the curve fields of these refs stay null.
  for (const TRectShape& shape : FShapes) refs.emplace_back().OrgShape = shape.RefShape;
  results.push_back({std::move(refs), block, block->NewInsert(block->GetBasePoint())});
  Clear();
}

}  // namespace dravik::commonline::groups
