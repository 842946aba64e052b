#pragma once

#include <vector>

#include "host/geometry/VPolyline2D.h"

namespace dravik {

enum class TScanMarkMode { OneWay = 0, BackAndForth = 1 };

/// The strokes of one pass of the head, in their order and direction.
using TScanMarkRow = std::vector<TLine2D>;

/// Marks areas by hatching them.
struct TScanMarkAlgo {
  /// The horizontal strokes that fill what an odd number of the closed loops enclose; open loops enclose nothing.
  ///
  /// Rows lie at whole multiples of `step` from `origin` and come from the bottom up, empty ones left out. The first
  /// starts at its end nearer to `origin`. A row along a lower edge is marked, one along an upper edge is not.
  /// Throws ERangeError, before any row is made, for a step that is not positive, or too small for the size of the
  /// areas: rows that would cross the edges more than two million times, which is a million strokes.
  static std::vector<TScanMarkRow> Calc(const std::vector<TVHPolygon>& polygons, TPoint2D origin, double step,
                                        TScanMarkMode mode);
};

}  // namespace dravik
