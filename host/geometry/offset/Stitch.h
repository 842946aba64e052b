#pragma once

#include <vector>

#include "host/geometry/offset/Slices.h"

namespace dravik::offset {

struct TStitchedLoops {
  /// Each starts with the piece that comes first along the source.
  std::vector<std::vector<TPiece>> Loops;
  /// The length of the slices that fit into no loop (mm).
  double LooseLength = 0;
};

/// Joins the slices of `pieces` end to start into loops, none of which passes a point twice.
TStitchedLoops Stitch(const std::vector<TSlice>& slices, const std::vector<TPiece>& pieces);

}  // namespace dravik::offset
