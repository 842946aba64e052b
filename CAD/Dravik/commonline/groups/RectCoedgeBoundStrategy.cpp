/*
 * Draws the grid's outline as one closed polyline and the inner lines as separate ones. The two
 * BlockResult methods differ in which comes first, and FNewRowPierce tells the inner walk whether
 * the outline is already there to start on.
 */
#include "CAD/Dravik/commonline/groups/RectCoedgeBoundStrategy.h"

#include <array>

#include "host/kernel/ZorLwPolyline.h"

namespace dravik::commonline::groups {

void TRectCoedgeBoundStrategy::GenerateBound() {
  // Listed in the corner order of CornerOf, so one number picks both the cell and its corner. With
  // 2 rows and 3 columns the cells are 0, 2, 5 and 3.
  const std::array cornerUnits{0, FCol - 1, FRow * FCol - 1, (FRow - 1) * FCol};
  fastPierce = false;
  CreateEdge();
  for (int i = 0; i < 4; ++i) {
    const int corner = (i + BoundStartIdx()) % 4;
    edgeCurr->AddPoint(CornerOf(FShapes.at(cornerUnits.at(corner)).Rect, static_cast<TRectCoedgeCorner>(corner)));
  }
  edgeCurr->SetClosed(true);
}

void TRectCoedgeBoundStrategy::GenerateInner() {
  for (int r = 0; r < FRow - 1; ++r) GenerateInnerRow(r == 0);
  GenerateLastRow();
}

void TRectCoedgeBoundStrategy::GenerateInnerRow(bool isFirst) {
  for (int c = 0; c < FCol - 1; ++c) {
    BeginUnit();
    AddEdges({TEdge::Bottom, TEdge::Right});
    // With the boundary still uncut, the row starts on the line that the last one left.
    if (!isFirst && c == 0 && !FNewRowPierce) edgeCurr->ReverseDir();
    EndUnit();
  }
  BeginUnit();
  AddEdges({TEdge::Bottom});
  // EndUnit is not used here because it would move col out of the grid. The next row starts in
  // this same column and runs back.
  posCurr = edgeCurr->GetEndPoint();
  ofstX = -ofstX;
  row += ofstY;
}

void TRectCoedgeBoundStrategy::GenerateLastRow() {
  for (int c = 0; c < FCol - 1; ++c) {
    // In a single row the lines touch nothing but the outline. EndUnit sets fastPierce, so it is
    // reset for each unit.
    if (FRow == 1) fastPierce = FNewRowPierce;
    BeginUnit();
    AddEdges({TEdge::Right});
    edgeCurr->ReverseDir();
    EndUnit();
  }
  // The last unit has no line of its own left.
  CalcIdx();
  AddInnerShapes();
}

TBlockPtr TRectCoedgeBoundFirstStrategy::BlockResult() {
  FNewRowPierce = true;
  GenerateBound();
  fastPierce = true;
  GenerateInner();
  return FBlockResult;
}

TBlockPtr TRectCoedgeBoundLastStrategy::BlockResult() {
  FNewRowPierce = false;
  GenerateInner();
  GenerateBound();
  return FBlockResult;
}

int TRectCoedgeBoundLastStrategy::BoundStartIdx() const {
  const int opposite = (static_cast<int>(FStartCorner) + 2) % 4;
  // An odd number of rows ends diagonally opposite the start, an even number on the starting side.
  // From corner 0, three rows give 2 and two rows give 5 - 2 = 3.
  return FRow % 2 == 1 ? opposite : (5 - opposite) % 4;
}

}  // namespace dravik::commonline::groups
