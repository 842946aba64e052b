/*
 * Orders the common segments by going from outline to outline over the edges they share.
 * NumberSides turns each edge into a pair of outline indices, Climb spreads from the outline
 * nearest to the corner and so sets the order, and EdgesByRung gives each edge to the earlier of
 * its two outlines. LadderRoute then sorts, joins and emits the segments of one outline after
 * another. Outlines, edges and segments are linked by index alone, so none of these lists may be
 * reordered on the way.
 */
#include "CAD/Dravik/commonline/variants/LadderRoute.h"

#include <algorithm>
#include <unordered_map>

#include "CAD/Dravik/commonline/generator/CurvePieces.h"
#include "host/kernel/ZorConnear.h"

namespace dravik::commonline {
namespace {

/// The places of an edge's two outlines in their list.
using TSides = std::pair<int, int>;

struct TRung {
  int Outline = 0;
  /// Its layer is taken from the upper left to the lower right.
  bool IsDescending = false;
};

std::optional<std::vector<TSides>> NumberSides(const TCurveList& outlines, const TCoedgeResults& edges) {
  std::unordered_map<TCurvePtr, int> numbers;
  // The count is read before the insertion, so the number is the outline's place in the list. This
  // holds only while no outline is listed twice.
  for (const TCurvePtr& outline : outlines) numbers.emplace(outline, CountOf(numbers));
  std::vector<TSides> sides;
  for (const TCoedgeLineArcResult& edge : edges) {
    const auto a = numbers.find(SidesOf(edge).CoedgeCurveA);
    const auto b = numbers.find(SidesOf(edge).CoedgeCurveB);
    if (a == numbers.end() || b == numbers.end()) return std::nullopt;
    sides.emplace_back(a->second, b->second);
  }
  return sides;
}

/// The outlines that can be reached from `first`, layer by layer.
std::vector<TRung> Climb(const TCurveList& outlines, const std::vector<TSides>& sides, int first) {
  std::vector<std::vector<int>> neighbours(outlines.size());
  for (const auto& [a, b] : sides) {
    neighbours[a].push_back(b);
    neighbours[b].push_back(a);
  }
  std::vector<TRung> rungs;
  std::vector<bool> isReached(outlines.size());
  isReached[first] = true;
  std::vector<int> layer{first};
  for (bool isDescending = false; !layer.empty(); isDescending = !isDescending) {
    std::ranges::sort(layer, {}, [&](int outline) {
      const TRect2D box = outlines[outline]->GetBoundBox();
      // For boxes with their upper left corners at (0, 10) and (10, 0), a layer that is not
      // descending has the keys 10 and -10 and takes the second box first; a descending one takes
      // the first. The index settles ties.
      return std::pair(isDescending ? box.Min.X - box.Max.Y : box.Max.Y - box.Min.X, outline);
    });
    for (const int outline : std::exchange(layer, {})) {
      rungs.push_back({outline, isDescending});
      for (const int next : neighbours[outline]) {
        if (!isReached[next]) layer.push_back(next);
        // Marked as soon as it is queued, so that an outline next to two of this layer is not
        // queued twice.
        isReached[next] = true;
      }
    }
  }
  return rungs;
}

/// For each rung, the edges that it shares with later ones.
std::vector<std::vector<int>> EdgesByRung(const std::vector<TRung>& rungs, const std::vector<TSides>& sides) {
  // The inverse of the rungs. It is indexed by outline, so the rungs must hold them all.
  std::vector<int> rungOf(rungs.size());
  for (int rung = 0; rung < CountOf(rungs); ++rung) rungOf[rungs[rung].Outline] = rung;
  std::vector<std::vector<int>> edges(rungs.size());
  for (int edge = 0; edge < CountOf(sides); ++edge) {
    // An edge between rungs 2 and 5 is listed under 2 only, so its segment is cut once.
    edges[std::min(rungOf[sides[edge].first], rungOf[sides[edge].second])].push_back(edge);
  }
  return edges;
}

TPoint2D MiddleOf(const TCoedgeLineArcResult& edge) {
  if (const auto* line = std::get_if<TCoedgeLineResult>(&edge)) return line->CoedgeLineA.MidPoint();
  return TLABSegline(std::get<TCoedgeArcResult>(edge).CoedgeArcA).PointByParam(0.5);
}

}  // namespace

std::optional<TCurveList> LadderRoute(const TCurveList& outlines, const TCoedgeResults& edges,
                                      const TCurveList& segments, TPoint2D corner) {
  const auto sides = NumberSides(outlines, edges);
  if (!sides || outlines.empty()) return std::nullopt;
  const auto first = std::ranges::min_element(outlines, {}, [&](const TCurvePtr& o) { return o->DistanceTo(corner); });
  const std::vector<TRung> rungs = Climb(outlines, *sides, static_cast<int>(first - outlines.begin()));
  // An outline that was not reached would also lead EdgesByRung past the end of its table.
  if (rungs.size() < outlines.size()) return std::nullopt;

  TCurveList route;
  std::vector<std::vector<int>> edgesByRung = EdgesByRung(rungs, *sides);
  for (int rung = 0; rung < CountOf(rungs); ++rung) {
    std::ranges::stable_sort(edgesByRung[rung], {}, [&](int edge) {
      const TPoint2D middle = MiddleOf(edges[edge]);
      return rungs[rung].IsDescending ? middle.X - middle.Y : middle.Y - middle.X;
    });
    TCurveList own;
    for (const int edge : edgesByRung[rung]) own.push_back(segments[edge]);
    // Joining stays within one outline. The runs come first and the lone segments after them,
    // wherever the sort had put those.
    const std::vector<TJoinedCurve> joined = TZorConnear::Join(own, kJoinTol);
    for (const TJoinedCurve& run : joined) route.push_back(run.Curve);
    std::ranges::copy(LoneCurves(own, joined), std::back_inserter(route));
  }
  return route;
}

}  // namespace dravik::commonline
