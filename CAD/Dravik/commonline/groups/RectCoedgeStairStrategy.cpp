/*
 * Walks the grid in diagonals that change direction each time, drawing one unit per cell. Step
 * moves along the diagonal and Turn moves to the next one, so row and col may lie outside the grid
 * between units. That does no harm as long as they are back inside before BeginUnit, which looks
 * up the cell.
 */
#include "CAD/Dravik/commonline/groups/RectCoedgeStairStrategy.h"

#include "host/kernel/ZorLwPolyline.h"

namespace dravik::commonline::groups {

TBlockPtr TRectCoedgeStairStrategy::BlockResult() {
  BeginUnit();
  AddEdges({TEdge::Left, TEdge::Bottom, TEdge::Right, TEdge::Top});
  Step();
  AddBridge(FCol <= 1 ? 1 : 0, TBridge::Aside);
  EndUnit();
  Turn(false);

  WalkGrowingDiagonals();
  // On a grid of 2 rows and 3 columns the growing part ends at row 2, column 0, just outside. This
  // step leads to row 1, column 1, where the full diagonal starts.
  if (LeavesAtUncutSide()) Step();
  WalkFullDiagonals();
  if ((FRow >= FCol) != FIsRunningUp) Step();
  WalkShrinkingDiagonals();
  return FBlockResult;
}

void TRectCoedgeStairStrategy::WalkGrowingDiagonals() {
  for (int diagonal = 1; diagonal < ShortSide(); ++diagonal) {
    AddUnit(TUnitPlace::First);
    AddGap();
    for (int i = 1; i < diagonal; ++i) AddUnit(TUnitPlace::Mid);
    AddUnit(TUnitPlace::Last);
    const bool endsInCorner = diagonal == ShortSide() - 1 && (FRow == FCol || EntersAtUncutSide());
    AddBridge(endsInCorner ? 1 : 0, TBridge::Aside);
    Turn(false);
  }
}

void TRectCoedgeStairStrategy::WalkFullDiagonals() {
  // Zero for a square grid, where the shrinking diagonals follow the growing ones directly.
  const int count = std::abs(FRow - FCol);
  for (int diagonal = 0; diagonal < count; ++diagonal) {
    for (int i = 0; i < ShortSide(); ++i) {
      if (i == 0 && EntersAtUncutSide()) {
        AddUnit(TUnitPlace::First);
      } else {
        AddUnit(i == ShortSide() - 1 && LeavesAtUncutSide() ? TUnitPlace::Last : TUnitPlace::Mid);
      }
      if (i == 0) AddGap();
    }
    const bool isLast = diagonal == count - 1;
    // When the short side is 1, no shrinking diagonal follows, so the last unit has nothing to
    // bridge to.
    if (!isLast || ShortSide() > 1) AddBridge(isLast && LeavesAtUncutSide() ? 1 : 0, TBridge::Aside);
    Turn(EntersAtUncutSide());
  }
}

void TRectCoedgeStairStrategy::WalkShrinkingDiagonals() {
  for (int units = ShortSide() - 1; units > 0; --units) {
    for (int i = 0; i < units; ++i) {
      AddUnit(TUnitPlace::Mid);
      if (i == 0) AddGap();
    }
    if (units > 1) AddBridge(0, TBridge::Aside);
    Turn(true);
  }
}

void TRectCoedgeStairStrategy::AddUnit(TUnitPlace place) {
  BeginUnit();
  // Each unit cuts its Bottom and Right, which also serve the neighbours beyond. Left and Top are
  // needed only along the walk's first column and first row, and the direction decides which end
  // of the diagonal lies there.
  if (place == (FIsRunningUp ? TUnitPlace::Last : TUnitPlace::First)) AddEdges({TEdge::Left});
  AddEdges({TEdge::Bottom, TEdge::Right});
  if (place == (FIsRunningUp ? TUnitPlace::First : TUnitPlace::Last)) AddEdges({TEdge::Top});
  Step();
  EndUnit();
}

void TRectCoedgeStairStrategy::EndUnit() {
  if (FIsRunningUp) edgeCurr->ReverseDir();
  posCurr = edgeCurr->GetEndPoint();
  fastPierce = true;
}

void TRectCoedgeStairStrategy::Step() {
  col += FStepX;
  row += FStepY;
}

void TRectCoedgeStairStrategy::Turn(bool skipsUnit) {
  FStepX = -FStepX;
  FStepY = -FStepY;
  // The last Step went one cell too far, so after the reversal one axis is enough to reach the
  // next diagonal. From the top left cell, Step gives column 1, row -1, and this brings row back
  // to 0.
  if (FIsRunningUp) {
    col += FStepX;
  } else {
    row += FStepY;
  }
  if (skipsUnit) Step();
  FIsRunningUp = !FIsRunningUp;
}

}  // namespace dravik::commonline::groups
