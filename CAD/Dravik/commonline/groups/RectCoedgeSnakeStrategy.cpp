#include "CAD/Dravik/commonline/groups/RectCoedgeSnakeStrategy.h"

namespace dravik::commonline::groups {

TBlockPtr TRectCoedgeSnakeStrategy::BlockResult() {
  for (int r = 0; r < FRow; ++r) {
    for (int c = 0; c < FCol; ++c) {
      BeginUnit();
      if (c == 0) AddEdges({TEdge::Left});
      AddEdges({TEdge::Bottom, TEdge::Right});
      if (r == 0) AddEdges({TEdge::Top});

      // The bridge leaves the far corner, into the next unit of this row or the first of the next.
      if (r > 0 || c > 0) AddGap();
      const bool endsRow = c == FCol - 1;
      if (!endsRow || r < FRow - 1) AddBridge(r == 0 ? 1 : 0, endsRow ? TBridge::Aside : TBridge::Ahead);
      EndUnit();
    }
    ofstX = -ofstX;
    col += ofstX;
    row += ofstY;
  }
  return FBlockResult;
}

}  // namespace dravik::commonline::groups
