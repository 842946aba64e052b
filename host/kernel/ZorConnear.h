#pragma once

#include "host/kernel/ZorCurve.h"

namespace dravik {

/// A new curve, and the two or more curves that it was joined from, in order along it.
struct TJoinedCurve {
  TCurvePtr Curve;
  TCurveList Sources;
};

/// Joins open curves whose ends lie near each other. It skips closed curves and never changes an input.
///
/// A chain is seeded with the first unused curve, unreversed, and grows at its end, then at its start: the nearest
/// end within the distance wins, then the least turn, then the list order. It closes when its own other end is the
/// nearest. Gaps up to 0.01 mm are snapped, larger ones spanned with a line. The result is a polyline (a poly-Bezier
/// if any source is one) with the seed's attributes and the joints of all its sources.
class TZorConnear {
 public:
  /// In seed order. Curves that join nothing are absent.
  static std::vector<TJoinedCurve> Join(const TCurveList& curves, double distance);
};

/// The same, but it takes its seeds from the left, runs counter-clockwise, and where several curves meet follows the
/// outer boundary.
class TZorOuterConnear {
 public:
  static std::vector<TJoinedCurve> Join(const TCurveList& curves, double distance);
};

/// Those of `curves` that are the source of none of `joined`, in order.
TCurveList LoneCurves(const TCurveList& curves, const std::vector<TJoinedCurve>& joined);

}  // namespace dravik
