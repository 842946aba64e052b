/*
 * Looks for a snap point near the cursor by running up to four searches in a fixed order and
 * answering the first hit. Perpendicular and tangent snaps share FirstRoot, which solves a
 * polynomial for each nearby Bezier segment; they and the nearest search go through FirstFound,
 * while intersections compare pairs of curves in a loop of their own. Nothing is kept between
 * calls.
 */
#include "CAD/Dravik/editing/MetaSnap.h"

#include "host/runtime/Clock.h"
#include "host/types/CubicForm.h"

namespace dravik::editing {
namespace {

using TMetas = std::vector<TGeoWorldMeta>;
using TSnapPoint = std::optional<TPoint2D>;

/// Where a snap point may lie, with a margin for rounding.
TRect2D SearchBox(const TSnapRequest& request) {
  return TRect2D::Around(request.Point, request.Tolerance + kDefaultEpsilon);
}

/// The first point that `find(path)` answers, for as long as there is time.
template <class TFind>
TSnapPoint FirstFound(const TMetas& metas, const TSnapRequest& request, const TFind& find) {
  const auto stopwatch = TStopwatch::StartNew();
  for (const TGeoWorldMeta& meta : metas) {
    if (const TSnapPoint point = find(meta.Path)) return point;
    // The time is looked at after each path, so even a limit of zero lets the first one be
    // searched. Every search starts its own stopwatch: the limit holds for each kind and not for
    // their sum.
    if (stopwatch.ElapsedMilliseconds() > request.TimeLimit) break;
  }
  return std::nullopt;
}

/// The first point of a Bezier, near the cursor, where `condition` of the segment as seen from request.From is zero.
TSnapPoint FirstRoot(const TMetas& metas, const TSnapRequest& request, TPolynomial (*condition)(const TCubicForm&)) {
  return FirstFound(metas, request, [&](const TLABPolyline& path) -> TSnapPoint {
    for (const int index : path.SegmentsNear(SearchBox(request))) {
      if (!path[index].IsBezier()) continue;
      const TBezierSegment2D bezier = path[index].ToBezier();
      for (const double root : condition(TCubicForm(bezier, request.From)).RootsIn(0, 1)) {
        const TPoint2D point = bezier.EvalPoint(root);
        // A root says only that the direction fits. The point may still be far along the segment,
        // away from the cursor.
        if (point.DistanceTo(request.Point) <= request.Tolerance) return point;
      }
    }
    return std::nullopt;
  });
}

/// The dot product of position and velocity vanishes.
TSnapPoint CheckPependicular(const TMetas& metas, const TSnapRequest& request) {
  // The derivative is twice the dot product, which has the same roots. Seen from From, a path (1,
  // 2t - 1) has the squared distance 1 + (2t - 1)², whose derivative vanishes at t = 0.5, at the
  // foot (1, 0).
  return FirstRoot(metas, request, [](const TCubicForm& form) { return form.SquaredDistance().Derivative(); });
}

/// Their cross product vanishes.
TSnapPoint CheckTangent(const TMetas& metas, const TSnapRequest& request) {
  return FirstRoot(metas, request, [](const TCubicForm& form) {
    // The product is x·y' - y·x'; the direction (0, -1) supplies the minus sign.
    return form.X() * form.Y().Derivative() + form.Along({0, -1}) * form.X().Derivative();
  });
}

/// Only curves that come near the cursor can cross there.
std::vector<const TLABPolyline*> CurvesNear(const TMetas& metas, const TRect2D& box) {
  std::vector<const TLABPolyline*> curves;
  for (const TGeoWorldMeta& meta : metas) {
    // The list points into the metas, which have to outlive it.
    if (!meta.Path.SegmentsNear(box).empty() && meta.Path.Length() > 0) curves.push_back(&meta.Path);
  }
  return curves;
}

TSnapPoint CheckIntersection(const TMetas& metas, const TSnapRequest& request) {
  const auto stopwatch = TStopwatch::StartNew();
  const std::vector<const TLABPolyline*> curves = CurvesNear(metas, SearchBox(request));
  TSnapPoint best;
  double bestDistance = request.Tolerance;
  for (int i = 0; i < CountOf(curves); ++i) {
    // Each pair is crossed once, and no curve with itself.
    for (int j = i + 1; j < CountOf(curves); ++j) {
      for (const TCrossing& crossing : curves[i]->CrossWith(*curves[j]).Points) {
        const double distance = crossing.Point.DistanceTo(request.Point);
        // Written as a negation so that a NaN distance is skipped too. A crossing at exactly the
        // tolerance does not count, and of equally near ones the first stays.
        if (!(distance < bestDistance)) continue;
        best = crossing.Point;
        bestDistance = distance;
      }
    }
    // Running out of time keeps the best crossing so far, which is then the nearest only of the
    // pairs tested.
    if (stopwatch.ElapsedMilliseconds() > request.TimeLimit) break;
  }
  return best;
}

TSnapPoint CheckNearest(const TMetas& metas, const TSnapRequest& request) {
  return FirstFound(metas, request, [&](const TLABPolyline& path) {
    const TNearestPoint nearest = path.GetClosedPointTo(request.Point);
    return nearest.Distance <= request.Tolerance ? TSnapPoint(nearest.Point) : std::nullopt;
  });
}

struct TSearch {
  TZorKeyPointType Kind;
  TSnapPoint (*Run)(const TMetas&, const TSnapRequest&);
};

// The order is the priority. Nearest comes last because it succeeds wherever a path passes within
// the tolerance, and would hide the other kinds.
constexpr TSearch kSearches[] = {{TZorKeyPointType::Perpendicular, CheckPependicular},
                                 {TZorKeyPointType::Tangent, CheckTangent},
                                 {TZorKeyPointType::Intersection, CheckIntersection},
                                 {TZorKeyPointType::Nearest, CheckNearest}};

}  // namespace

std::optional<TZorKeyPoint> TMetaSnap::CheckSnap(const TMetas& metas, const TSnapRequest& request) const {
  for (const TSearch& search : kSearches) {
    if (!request.Kinds.contains(search.Kind)) continue;
    if (const TSnapPoint point = search.Run(metas, request)) return TZorKeyPoint{search.Kind, *point};
  }
  return std::nullopt;
}

}  // namespace dravik::editing
