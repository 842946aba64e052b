/*
 * Joins the junctions of an odd number of ends in pairs. MakeRefToRuler gets one end for each such
 * junction from FindOddEnds and has Match settle all pairs before AddConnector changes the graph,
 * so no connector influences the pairing. Dangling ends are paired in their order along FOuter and
 * inner ones by cost, with one mixed pair where the dangling count is odd.
 */
#include <algorithm>
#include <array>
#include <limits>

#include "CAD/Dravik/commonline/graphs/RulerGraph.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik::commonline {
namespace {

constexpr double kCrossingPenalty = 100000;
/// A connector bows to its left by this share of its chord, so that it is told apart from a curve on the same line.
constexpr double kConnectorBow = 0.003;

/// Another end that an end could be paired with, by its position in the list of ends.
struct TCandidate {
  int End = 0;
  double Cost = 0;
};
/// Cheapest first.
using TCandidates = std::vector<TCandidate>;

// A link of length 50 that crosses two obstacles costs 200050. As long as links are shorter than
// the penalty, a free one is cheaper than a blocked one, and Urgency can tell them apart by cost
// alone. Merely touching an obstacle costs nothing, as a link begins and ends at junctions where
// curves do too.
double LinkCost(const TLine2D& link, const std::vector<TLine2D>& obstacles) {
  const auto isInTheWay = [&](const TLine2D& obstacle) {
    if (!link.IntersectWith(obstacle.GetBoundBox())) return false;
    const TSegMeeting meeting = link.IntersectWith(obstacle);
    return meeting == TSegMeeting::Cross || meeting == TSegMeeting::Overlap;
  };
  return link.Length() + kCrossingPenalty * static_cast<double>(std::ranges::count_if(obstacles, isInTheWay));
}

std::vector<TCandidates> RankCandidates(const std::vector<TPoint2D>& points, const std::vector<TLine2D>& obstacles) {
  std::vector<TCandidates> candidates(points.size());
  for (int a = 0; a < CountOf(points); ++a) {
    for (int b = a + 1; b < CountOf(points); ++b) {
      const double cost = LinkCost({points[a], points[b]}, obstacles);
      candidates[a].push_back({b, cost});
      candidates[b].push_back({a, cost});
    }
    // The list is complete here: earlier rounds have added the ends before `a`, this one those
    // after it, and later rounds only touch later lists.
    std::ranges::stable_sort(candidates[a], {}, &TCandidate::Cost);
  }
  return candidates;
}

/// The end that is hardest to pair chooses first: among obstacles the one with the fewest free links, else the one
/// that lies farthest out.
double Urgency(const TCandidates& candidates, bool amongObstacles) {
  // An end that is already paired has an empty list and must lose against every end still waiting.
  if (candidates.empty()) return -std::numeric_limits<double>::infinity();
  if (!amongObstacles) return candidates.back().Cost;
  // Needs the ascending order from RankCandidates. Costs of 40, 70 and 100030 give two free links
  // and an urgency of -2, so an end with one free link, at -1, goes first.
  const auto firstBlocked = std::ranges::lower_bound(candidates, kCrossingPenalty, {}, &TCandidate::Cost);
  return -static_cast<double>(firstBlocked - candidates.begin());
}

TPoint2D NearestVertex(const TVPolyline2D& polyline, TPoint2D point) {
  return std::ranges::min(polyline.Points, {}, [&](TPoint2D vertex) { return vertex.DistanceTo(point); });
}

TCurvePtr MakeConnector(TPoint2D from, TPoint2D to) {
  // A chord of 100 moves both control points 0.3 to the left, which puts the middle of the curve
  // 0.225 off the chord.
  const TPoint2D bow = (to - from).RotateCcw90() * kConnectorBow;
  auto connector = std::make_shared<TZorPolyBezier>();
  connector->AddSegment({from, Lerp(from, to, 0.25) + bow, Lerp(from, to, 0.75) + bow, to});
  return connector;
}

}  // namespace

void TRulerGraph::MakeRefToRuler() {
  Assert(FOuter != nullptr, "The ruler graph needs the outer contour of its group.");
  for (const auto& [from, to] : Match(FindOddEnds())) AddConnector(from, to);
}

TRulerGraph::TOddEnds TRulerGraph::FindOddEnds() const {
  TOddEnds odd;
  std::vector<std::array<bool, 2>> seen(VertexCount());
  for (int id = 0; id < VertexCount(); ++id) {
    for (const TEndRef end : {TEndRef{id, false}, TEndRef{id, true}}) {
      if (seen[id][end.IsEnd]) continue;
      const TEndRefs others = EndsMeeting(end);
      for (const TEndRef other : others) seen[other.Curve][other.IsEnd] = true;
      // `others` leaves out `end` itself, so an even count means an odd junction: three curves
      // meeting give two others and an inner end, a lone end gives none and is dangling.
      if (others.size() % 2 == 0) (others.empty() ? odd.Dangling : odd.Inner).push_back(end);
    }
  }
  return odd;
}

TRulerGraph::TEndPairs TRulerGraph::Match(TOddEnds odd) const {
  TEndPairs pairs;
  // Taking one end from each list makes the dangling count even, so that the pairing along the
  // outer contour leaves none over.
  if (odd.Dangling.size() % 2 != 0 && !odd.Inner.empty()) pairs.push_back(TakeNearestPair(odd));

  std::vector<std::pair<double, TEndRef>> onOuter;
  for (const TEndRef end : odd.Dangling) onOuter.emplace_back(FOuter->ParamAtPoint(GetPt(end)), end);
  std::ranges::stable_sort(onOuter, {}, [](const auto& entry) { return entry.first; });
  // Neighbours along the contour are paired: parameters 0.1, 0.3, 0.6 and 0.9 give 0.1 with 0.3
  // and 0.6 with 0.9. An odd last end stays unpaired.
  for (int i = 0; i + 1 < CountOf(onOuter); i += 2) pairs.emplace_back(onOuter[i].second, onOuter[i + 1].second);

  std::ranges::copy(InMatch(odd.Inner), std::back_inserter(pairs));
  return pairs;
}

// Both lists must hold an end, which Match checks before the call. The chosen ends are erased so
// that the later steps of Match cannot pair them again.
std::pair<TEndRef, TEndRef> TRulerGraph::TakeNearestPair(TOddEnds& odd) const {
  std::pair nearest{odd.Dangling.front(), odd.Inner.front()};
  double shortest = std::numeric_limits<double>::infinity();
  for (const TEndRef dangling : odd.Dangling) {
    for (const TEndRef inner : odd.Inner) {
      const double distance = GetPt(dangling).DistanceTo(GetPt(inner));
      if (distance >= shortest) continue;
      shortest = distance;
      nearest = {dangling, inner};
    }
  }
  std::erase(odd.Dangling, nearest.first);
  std::erase(odd.Inner, nearest.second);
  return nearest;
}

TRulerGraph::TEndPairs TRulerGraph::InMatch(const TEndRefs& ends) const {
  std::vector<TPoint2D> points;
  for (const TEndRef end : ends) points.push_back(GetPt(end));
  std::vector<TLine2D> obstacles;
  if (HasIsos()) {
    // Each curve counts as the straight line between its ends, however far it bows.
    for (const TCurvePtr& curve : FVertices) obstacles.push_back({curve->GetStartPoint(), curve->GetEndPoint()});
  }
  std::vector<TCandidates> candidates = RankCandidates(points, obstacles);

  TEndPairs pairs;
  while (pairs.size() < ends.size() / 2) {
    const auto urgency = [&](const TCandidates& ofEnd) { return Urgency(ofEnd, HasIsos()); };
    const int chooser = static_cast<int>(std::ranges::max_element(candidates, {}, urgency) - candidates.begin());
    // While two ends or more are waiting, each still lists the others, so the chooser has a front
    // entry, and that is its cheapest.
    const int partner = candidates[chooser].front().End;
    pairs.emplace_back(ends[chooser], ends[partner]);
    // Lists are emptied but not removed, as their positions must keep matching those in `ends`.
    candidates[chooser].clear();
    candidates[partner].clear();
    for (TCandidates& ofEnd : candidates) {
      std::erase_if(ofEnd, [&](const TCandidate& other) { return other.End == chooser || other.End == partner; });
    }
  }
  return pairs;
}

void TRulerGraph::AddConnector(TEndRef from, TEndRef to) {
  TPoint2D start = GetPt(from);
  TPoint2D end = GetPt(to);
  // At most one end moves: the start if it lies on an iso, even if the end does too, and otherwise
  // the end if that lies on one.
  if (const std::optional<int> startIso = TryGetPtOnIso(start)) {
    start = NearestVertex(IsoPolyline(*startIso), end);
  } else if (const std::optional<int> endIso = TryGetPtOnIso(end)) {
    end = NearestVertex(IsoPolyline(*endIso), start);
  }
  FAddingCurve.push_back(MakeConnector(start, end));
  const int id = AddCurve(FAddingCurve.back());

  // The edges are taken from the ends at the old junction, because the connector's own end may
  // have been moved away from it. EndsMeeting omits the end it is asked about, so `junction` is
  // connected separately, and the connector itself is skipped where it already shows up there.
  const auto attach = [&](TEndRef own, TEndRef junction) {
    for (const TEndRef other : EndsMeeting(junction)) {
      if (other.Curve != id) Connect(own, other);
    }
    Connect(own, junction);
  };
  attach({id, false}, from);
  attach({id, true}, to);
}

}  // namespace dravik::commonline
