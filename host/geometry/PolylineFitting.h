#pragma once

#include "host/geometry/LABPolyline.h"

namespace dravik {

/// Converts between Beziers and chains of lines and arcs. Tolerances are in millimetres; one that is finer than doubles
/// resolve is raised, and input that is not finite throws ERangeError.
struct TPolylineFitting {
  /// `chain` with each Bezier replaced by lines and arcs within `tolerance`, which meet without a kink and keep the
  /// Bezier's ends and its tangents there.
  static TLABPolyline FitBezierSmoothly(const TLABPolyline& chain, double tolerance);

  /// A smooth chain within `tolerance` of `chain`, with the same ends and corners and never more segments. Runs of
  /// segments become cubics that share their tangents; a segment that no cubic improves on stays as it is.
  static TLABPolyline FitCubics(const TLABPolyline& chain, double tolerance);
};

}  // namespace dravik
