/*
 * Supplies the drawing steps that the grid strategies share. A unit starts with BeginUnit, which
 * looks up the cell from row and col, adds its inner shapes and opens a new polyline; edges, gaps
 * and bridges then work on edgeCurr, and EndUnit moves on. Sides are named relative to the walking
 * direction, so a strategy is written once and holds for all four start corners.
 */
#include "CAD/Dravik/commonline/groups/RectCoedgeStrategy.h"

#include <array>

#include "CAD/Dravik/commonline/groups/RectCoedgeBlock.h"
#include "host/kernel/SortParam.h"
#include "host/kernel/ZorLwPolyline.h"

namespace dravik::commonline::groups {

TRectCoedgeStrategy::TRectCoedgeStrategy(const TRectGridWalk& walk)
    : FShapes(walk.Shapes),
      FRow(walk.Rows),
      FCol(walk.Columns),
      FStartCorner(walk.StartCorner),
      FBlockResult(std::make_shared<TRectCoedgeBlock>()),
      BridgeSize(walk.BridgeSize) {
  FBlockResult->SetFlagBit(TZorBlock::kFlyScanBit, true);
  // The order counts: CornerParams sets row and col, CalcIdx turns them into rectCurr, and posCurr
  // is read from that cell.
  CornerParams();
  CalcIdx();
  posCurr = CornerOf(rectCurr->Rect, FStartCorner);
}

TPoint2D TRectCoedgeStrategy::CornerOf(const TRect2D& rect, TRectCoedgeCorner corner) {
  return std::array{rect.Min, rect.XMaxYMin(), rect.Max, rect.XMinYMax()}.at(static_cast<int>(corner));
}

void TRectCoedgeStrategy::CornerParams() {
  using enum TRectCoedgeCorner;
  if (FStartCorner == rcTopRight || FStartCorner == rcBottomRight) {
    col = FCol - 1;
    ofstX = -1;
  }
  if (FStartCorner == rcBottomLeft || FStartCorner == rcBottomRight) {
    row = FRow - 1;
    ofstY = -1;
  }
}

void TRectCoedgeStrategy::CalcIdx() { rectCurr = &FShapes.at(row * FCol + col); }

void TRectCoedgeStrategy::AddInnerShapes() {
  if (rectCurr->InnerShapes.empty()) return;
  TZorShapes inner(rectCurr->InnerShapes);
  // Sorting starts from posCurr, the end of the previous unit, so it has to be up to date before
  // BeginUnit.
  inner.Sort(posCurr, TZorShapesSortParam::kNearestStyle, /*fillStyle=*/0, /*modifyStartPt=*/true);
  for (const TShapePtr& shape : inner) FBlockResult->GetShapes().Add(shape);
}

void TRectCoedgeStrategy::CreateEdge() {
  if (edgeCurr) edgeCurr->CheckClosed();
  edgeCurr = std::make_shared<TZorLwPolyline>();
  edgeCurr->AssignStyle(*rectCurr->RefShape);
  edgeCurr->SetIsFill(true);
  edgeCurr->SetFastPierce(fastPierce);
  FBlockResult->GetShapes().Add(edgeCurr);
}

void TRectCoedgeStrategy::BeginUnit() {
  CalcIdx();
  AddInnerShapes();
  CreateEdge();
}

TLine2D TRectCoedgeStrategy::LineOf(TEdge edge) const {
  TPoint2D near = rectCurr->Rect.Min;
  TPoint2D far = rectCurr->Rect.Max;
  // Mirrors the cell for a walk that runs backwards. For a cell from (0,0) to (10,5) with ofstX =
  // -1, the loop starts at (10,0) and goes on to (10,5), (0,5) and (0,0).
  if (ofstX < 0) std::swap(near.X, far.X);
  if (ofstY < 0) std::swap(near.Y, far.Y);
  const std::array<TPoint2D, 5> loop{near, {near.X, far.Y}, far, {far.X, near.Y}, near};
  const int index = static_cast<int>(edge);
  return {loop.at(index), loop.at(index + 1)};
}

void TRectCoedgeStrategy::AddEdges(std::initializer_list<TEdge> edges) {
  for (const TEdge edge : edges) {
    const TLine2D line = LineOf(edge);
    edgeCurr->AddLine(line.StartPt, line.EndPt);
  }
}

void TRectCoedgeStrategy::EndUnit() {
  posCurr = edgeCurr->GetEndPoint();
  fastPierce = true;
  col += ofstX;
}

void TRectCoedgeStrategy::AddBridge(int back, TBridge direction) {
  std::vector<TZorPolyPoint> points = edgeCurr->Points();
  // Counts back from the end of the polyline. With four points and back = 0 the corner is point 2:
  // the first piece keeps points 0 to 2 and the second gets 2 and 3. Ahead also needs a point
  // before the corner, or at() throws.
  const int corner = CountOf(points) - back - 2;
  if (!fGreat(BridgeSize, 0) || corner < 0) return;
  const TLine2D side{points[corner].Point, points.at(direction == TBridge::Ahead ? corner - 1 : corner + 1).Point};
  if (!fGreat(side.Length(), 0)) return;

  std::vector<TZorPolyPoint> rest(points.begin() + corner, points.end());
  points.resize(corner + 1);
  // The negative length runs away from the chosen side, so the first piece overshoots the corner
  // by BridgeSize.
  points.push_back({side.EvalPoint(side.ParamOfLength(-BridgeSize))});
  edgeCurr->SetPoints(std::move(points));
  CreateEdge();
  // The second piece starts on the corner that the first has already cut through, whatever
  // fastPierce says.
  edgeCurr->SetFastPierce(true);
  edgeCurr->SetPoints(std::move(rest));
}

void TRectCoedgeStrategy::AddGap() {
  if (!fGreat(BridgeSize, 0)) return;
  const TLine2D first = edgeCurr->GetSegment(0).Line();
  // Moves the start inwards: a first segment of 50 with a size of 5 keeps 45. Call this before
  // AddBridge, which leaves edgeCurr on the second piece.
  edgeCurr->SetPoint(0, first.EvalPoint(first.ParamOfLength(BridgeSize)));
}

}  // namespace dravik::commonline::groups
