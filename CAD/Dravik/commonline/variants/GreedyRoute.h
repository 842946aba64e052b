#pragma once

#include <optional>

#include "CAD/Dravik/commonline/graphs/UnVectorGraphWithIso.h"

// The first order that the one-stroke generator tries: in from the outer contour, and straight on for as long as it
// can.

namespace dravik::commonline {

/// A common segment that has an end on the outer contour.
struct TCurveInfo {
  TCurvePtr Curve;
  /// That end is its start.
  bool startOnOuter = false;
  /// Its place in the list of segments, which is its vertex in their graph.
  int IdxInit = 0;
  /// The parameter of that end on the contour, counted on across the seam from the end nearest to the head.
  double IdxOnOuter = 0;

  TPoint2D OuterEnd() const;
};

/// In order along the contour, beginning with the one that is nearest to `head`.
std::vector<TCurveInfo> FindCoedgeOnOuter(const TCurveList& segments, const TZorCurve& outer, TPoint2D head);

/// The runs over copies of all the graph's segments; nothing when some cannot be reached from the graph's FOuter.
/// With `haveArc`, sharper turns count as going straight on.
std::optional<TCurveList> TryBuild(const TUnVectorGraphWithIso& graph, const std::vector<TCurveInfo>& infos,
                                   bool haveArc);

}  // namespace dravik::commonline
