#pragma once

#include "CAD/Dravik/commonline/groups/RectCoedgeStrategy.h"

namespace dravik::commonline::groups {

/// "Stair": diagonal after diagonal, alternately down and up. The diagonals grow until they span the grid, keep that
/// length, and shrink towards the opposite corner.
class TRectCoedgeStairStrategy : public TRectCoedgeStrategy {
 public:
  using TRectCoedgeStrategy::TRectCoedgeStrategy;

  TBlockPtr BlockResult() override;

 protected:
  void EndUnit() override;

 private:
  /// Which outer side of the grid a unit closes: the one where its diagonal enters, where it leaves, or neither.
  enum class TUnitPlace { First, Mid, Last };

  void WalkGrowingDiagonals();
  void WalkFullDiagonals();
  void WalkShrinkingDiagonals();
  /// Draws the current unit and steps on.
  void AddUnit(TUnitPlace place);
  void Step();
  /// Turns into the next diagonal, and then steps along it if `skipsUnit`.
  void Turn(bool skipsUnit);

  int ShortSide() const { return FRow < FCol ? FRow : FCol; }
  /// Whether a full diagonal in the present direction enters, or leaves, the grid at an outer side that is still uncut.
  bool EntersAtUncutSide() const { return (FRow > FCol) != FIsRunningUp; }
  bool LeavesAtUncutSide() const { return (FRow < FCol) != FIsRunningUp; }

  bool FIsRunningUp = false;
  int FStepX = ofstX;
  int FStepY = -ofstY;
};

}  // namespace dravik::commonline::groups
