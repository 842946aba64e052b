#pragma once

#include <vector>

#include "host/types/BezierSegment2D.h"

namespace dravik {

struct TParamPair {
  double A = 0;
  double B = 0;
};

/// Where two cubics come close. These are suggestions, with repeats, for the caller to measure and weed out.
struct TCubicApproaches {
  std::vector<TParamPair> Crossings;
  std::vector<TParamPair> Tangencies;
  /// Parameters on the first cubic: at least one in each stretch that lies within the tolerance of the second.
  std::vector<double> Nearby;
};

/// Searches the stretch `from` to `to` of the finite cubic `a`. It is slow where the two coincide: leave that out.
TCubicApproaches FindApproaches(const TBezierSegment2D& a, double from, double to, const TBezierSegment2D& b,
                                double tol);

}  // namespace dravik
