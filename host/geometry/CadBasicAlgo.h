#pragma once

#include <vector>

#include "host/types/LABSegline.h"

namespace dravik {

struct TCadBasicAlgo {
  /// The area of the polygon through `points`, positive when it runs counter-clockwise.
  static double CalcArea(const std::vector<TPoint2D>& points);

  /// The arcs, in order, that follow `bezier` within `tolerance`; straight stretches give none. The usual cubic
  /// stand-in for an arc of up to a quarter turn gives that one arc back, even where it strays from it by more.
  static std::vector<TArc2D> Bezier2Arcs(const TBezierSegment2D& bezier, double tolerance);
};

}  // namespace dravik
