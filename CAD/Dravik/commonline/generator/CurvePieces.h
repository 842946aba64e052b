#pragma once

#include <algorithm>
#include <vector>

#include "host/kernel/ZorCurve.h"

// Taking pieces out of curves and putting them together again.

namespace dravik::commonline {

/// Pieces whose ends lie this close (mm) are joined into one path.
inline constexpr double kJoinTol = 0.01;

/// The piece between two parameters with the joints that lie on it; null when it is empty.
TCurvePtr SubWithJoints(const TZorCurve& curve, double from, double to);

/// The piece of a closed polyline or poly-Bezier from `fromParam` through its seam to `toParam`, both within its
/// range. Null when that is empty.
TCurvePtr SubCurvePassedOrigin(const TZorCurve& curve, double fromParam, double toParam);

/// The piece from `point` to the curve's end; null when it is empty.
TCurvePtr ClipCurveWithOverCut(const TZorCurve& curve, TPoint2D point);

/// The curve without its segments of up to 0.001 mm: the curve itself when it has none, a copy with the same cut start
/// when it has some, and null when it has no others.
TCurvePtr RemoveMicroSeg(const TCurvePtr& curve);

/// One new curve of all the members of an iso part, with their joints; a closed one starts with the first member,
/// unreversed. Null unless every member is in it.
TCurvePtr JoinIsoCurves(const TCurveList& members);

/// `first` and then the curves of `pool`, each continuing the one before and reversed in place where it must be. Gaps
/// up to 0.1 mm are bridged; at a wider one the first curve that is left follows as it is.
TCurveList ChainEndToStart(const TCurvePtr& first, TCurveList pool);

/// The index of the first of `pieces` that has an end at the start of `joined`, or at its end; 0 when none has.
int GetFirstSeg(const TZorCurve& joined, const TCurveList& pieces);
int GetLastSeg(const TZorCurve& joined, const TCurveList& pieces);

/// Joins each run of curves whose cut goes on without a break on one channel. A curve that is continued loses its
/// gap, even where a circle keeps it from being joined.
TZorShapeList InternalCheckAndConnectCurves(const TZorShapeList& shapes);

/// Reverses the items between two indices, both included.
template <class T>
void ReverseRange(std::vector<T>& list, int first, int last) {
  if (first < last) std::reverse(list.begin() + first, list.begin() + last + 1);
}

template <class T>
bool Holds(const std::vector<T>& list, const std::type_identity_t<T>& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

/// Appends the item unless the list holds it.
template <class T>
void AddOnce(std::vector<T>& list, const std::type_identity_t<T>& item) {
  if (!Holds(list, item)) list.push_back(item);
}

}  // namespace dravik::commonline
