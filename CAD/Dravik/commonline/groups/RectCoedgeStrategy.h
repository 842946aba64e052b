#pragma once

#include <initializer_list>

#include "CAD/Dravik/commonline/groups/RectShape.h"
#include "host/types/Line2D.h"

namespace dravik::commonline::groups {

/// The top is the side of minimum y.
enum class TRectCoedgeCorner { rcTopLeft, rcTopRight, rcBottomRight, rcBottomLeft };

/// A grid, and how its walk begins.
struct TRectGridWalk {
  /// Row by row from the minimum corner. They outlive the strategy.
  const TRectShapes& Shapes;
  int Rows;
  int Columns;
  TRectCoedgeCorner StartCorner;
  /// How far (mm) the cut of a unit runs on into the next one before the unit is cut free; 0 for not at all.
  double BridgeSize;
};

/// Walks a rectangle grid unit by unit and draws each line of it once. One object serves one call of BlockResult.
///
/// The edges of a unit are named as the walk sees them: left and top lie towards where it comes from. Drawn in the
/// order left, bottom, right, top they make one loop.
class TRectCoedgeStrategy {
 public:
  explicit TRectCoedgeStrategy(const TRectGridWalk& walk);
  virtual ~TRectCoedgeStrategy() = default;

  virtual TBlockPtr BlockResult() = 0;

 protected:
  enum class TEdge { Left, Bottom, Right, Top };
  /// Where a bridge leaves its corner: straight on, or against the side that follows the corner.
  enum class TBridge { Ahead, Aside };

  static TPoint2D CornerOf(const TRect2D& rect, TRectCoedgeCorner corner);

  /// Makes the unit at `col` and `row` the current one.
  void CalcIdx();
  void AddInnerShapes();
  /// Starts a new contour.
  void CreateEdge();
  /// Adds the inner shapes of the unit at `col` and `row`, and starts its contour.
  void BeginUnit();
  void AddEdges(std::initializer_list<TEdge> edges);
  virtual void EndUnit();
  /// Ends the contour with a bridge at the corner that `back` + 1 edges follow. Those become a contour of their own.
  void AddBridge(int back, TBridge direction);
  /// Takes off the start of the contour what the last bridge has cut.
  void AddGap();

  const TRectShapes& FShapes;
  int FRow;
  int FCol;
  TRectCoedgeCorner FStartCorner;
  TBlockPtr FBlockResult;

  // The state of the walk: its unit, its directions as +1 or -1, the contour being drawn and where the cut stands.
  int col = 0;
  int row = 0;
  int ofstX = 1;
  int ofstY = 1;
  TPolylinePtr edgeCurr;
  TPoint2D posCurr;
  /// For the next contour.
  bool fastPierce = false;

 private:
  void CornerParams();
  TLine2D LineOf(TEdge edge) const;

  double BridgeSize;
  const TRectShape* rectCurr = nullptr;
};

/// Makes a strategy of one class, as NewStrategy<TRectCoedgeSnakeStrategy> does.
using TRectCoedgeStrategyClass = std::unique_ptr<TRectCoedgeStrategy> (*)(const TRectGridWalk& walk);

template <class TStrategy>
std::unique_ptr<TRectCoedgeStrategy> NewStrategy(const TRectGridWalk& walk) {
  return std::make_unique<TStrategy>(walk);
}

}  // namespace dravik::commonline::groups
