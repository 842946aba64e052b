#pragma once

#include "host/kernel/ZorCurve.h"

namespace dravik {

/// A curve as a piece of a longer one.
struct TChainLink {
  TCurvePtr Curve;
  bool IsReversed = false;
};

/// One curve through the links, with the attributes of `style` and the joints of all. Gaps up to 0.01 mm are snapped,
/// larger ones spanned with a line. It is a polyline, or a poly-Bezier if any link is one.
TCurvePtr JoinLinks(const std::vector<TChainLink>& links, bool closed, const TChainLink& style);

}  // namespace dravik
