#pragma once

#include <vector>

#include "host/kernel/Handles.h"

namespace dravik::commonline {

struct TScoredPath {
  TCurvePtr Path;
  double Score = 0;
  /// It is a group of its own, which keeps its place among the groups.
  bool Fixed = false;
};

/// Gathers successive paths of similar score into groups, and answers the paths with the groups in ascending order of
/// score. Within a group they keep their order, which spares the head needless travel.
TCurveList QuickSortCurves(const std::vector<TScoredPath>& paths);

}  // namespace dravik::commonline
