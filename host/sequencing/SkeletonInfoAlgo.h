#pragma once

#include <optional>
#include <vector>

#include "host/sequencing/SortElement.h"

namespace dravik {

/// A cut-up line and the caller's number for it.
struct TCutupLine {
  int Id = 0;
  TLine2D Line;
};

/// What a cut-up line connects. A is on the side of its start and B on the side of its end.
struct TSkeletonConnectInfo {
  int Id = 0;
  /// Both are the same contour for a line that spans it.
  std::optional<int> NeighbourA;
  std::optional<int> NeighbourB;
  /// Where on the line it meets each neighbour; the line's own end where it has none.
  TPoint2D PointA;
  TPoint2D PointB;
};

/// Finds the contours that the lines which cut up the skeleton run between.
class TSkeletonInfoAlgo {
 public:
  /// Cut-up lines stop a little short of the parts, so a contour within this distance counts as touched (mm).
  static constexpr double kContactGap = 2;

  /// One record for each line, in their order, with the first and the last of `others` that it touches.
  /// Costs nothing when there are no lines.
  static std::vector<TSkeletonConnectInfo> CalcSkeletonNeighbours(const std::vector<TCutupLine>& cutupLines,
                                                                  const std::vector<TNodePolygon>& others);
};

}  // namespace dravik
