#pragma once

#include <vector>

#include "host/types/LABSegline.h"

namespace dravik {

/// A point that two curves share, with its parameter on each.
struct TCrossing {
  TPoint2D Point;
  double ParamA = 0;
  double ParamB = 0;
  /// The curves have a common tangent here.
  bool IsTangent = false;
};

/// A stretch that two curves share. It ascends on the first curve and runs either way on the second.
struct TOverlap {
  TCrossing From;
  TCrossing To;
};

/// Both lists ascend along the first curve. No point lies in an overlap or at its ends.
struct TCrossings {
  std::vector<TCrossing> Points;
  std::vector<TOverlap> Overlaps;

  bool IsEmpty() const { return Points.empty() && Overlaps.empty(); }
};

/// Everything that two segments of any kind share within `tol`. Ends count, a tangency is one point, and a segment
/// without length is the point it is.
TCrossings CrossSegments(const TLABSegline& a, const TLABSegline& b, double tol = kDefaultEpsilon);

}  // namespace dravik
