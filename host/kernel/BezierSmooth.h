#pragma once

#include "host/kernel/Handles.h"

namespace dravik {

/// Replaces runs of short segments by few cubics that meet without a kink.
struct TBezierSmooth {
  /// A new curve within `tolerance` of a polyline or poly-Bezier, with its ends, corners and technology and never more
  /// segments. Null for other curves, and for one that smoothing does not improve.
  static TCurvePtr Smooth(const TZorCurve& curve, double tolerance);
};

}  // namespace dravik
