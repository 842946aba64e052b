#include "CAD/Dravik/commonline/graphs/RouteLoopSearch.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <utility>

namespace dravik::commonline {
namespace {

/// Points on the way that lie this near each other are one.
constexpr double kSamePoint = 0.0001;
/// The parameter, in the walking direction, of a walk that has all of its segment ahead.
constexpr double kOffSegment = std::numeric_limits<double>::infinity();

/// Where the walk stands, and which way it faces.
struct TWalkState {
  TTreeData Node;
  TCrossPoint Cur;
  /// Toward the beginning of the route.
  bool SearUp = true;
  /// The route position at which the present run began.
  double BoundNext = 0;
};

/// A way not yet taken. The walk only ever appends, so two lengths restore its outline and its runs.
struct TBreakPtInfo {
  TWalkState State;
  std::size_t PointCount = 0;
  std::size_t RunCount = 0;
};

std::vector<TGeInterval> JoinAbutting(std::vector<TGeInterval> runs) {
  std::ranges::stable_sort(runs, {}, &TGeInterval::Lower);
  std::vector<TGeInterval> joined;
  for (const TGeInterval& run : runs) {
    if (!joined.empty() && joined.back().Upper() == run.Lower()) {
      joined.back() = joined.back().Merged(run);
    } else {
      joined.push_back(run);
    }
  }
  return joined;
}

class TLoopWalk {
 public:
  TLoopWalk(const TRouteCrossings& crossings, TTreeData segment) : FCrossings(crossings), FFirstSegment(segment) {
    const TCrossPoint terminal = crossings.CrossingsOf(segment).back();
    FState = {segment, terminal, true, crossings.Pos(segment) + terminal.FParam};
    FPoints.push_back(terminal.FCrossPt);
  }

  std::optional<TRouteLoop> Search() {
    while (true) {
      if (HasComeRoundAgain() && !TakeKeptWay()) return std::nullopt;
      if (const TCrossPoint* crossing = NextCrossing()) {
        FRuns.emplace_back(FState.BoundNext, FCrossings.Pos(FState.Node) + crossing->FParam);
        if (ClosesLoop(crossing->FCrossPt)) {
          FPoints.push_back(crossing->FCrossPt);
          return TRouteLoop{{std::move(FPoints)}, JoinAbutting(std::move(FRuns))};
        }
        Branch(crossing->FCrossPt);
      } else if (StepToNextSegment()) {
        continue;
      }
      if (!TakeKeptWay()) return std::nullopt;
    }
  }

 private:
  /// Arriving on another segment is enough, even when a detour has used up every way that leaves the terminal.
  bool ClosesLoop(TPoint2D point) const {
    return point.Equals(FPoints.front(), MicroDigit) && (FState.Node != FFirstSegment || !WaysFrom(point).empty());
  }

  bool HasComeRoundAgain() const {
    const auto earlier = std::span(FPoints).first(std::max(CountOf(FPoints) - 2, 0));
    return std::ranges::any_of(earlier, [&](TPoint2D point) { return point.Equals(FState.Cur.FCrossPt, kSamePoint); });
  }

  /// Null when the segment has none ahead.
  const TCrossPoint* NextCrossing() const {
    const std::span<const TCrossPoint> all = FCrossings.CrossingsOf(FState.Node);
    const auto first = std::ranges::lower_bound(all, FState.Cur.FParam, {}, &TCrossPoint::FParam);
    const auto beyond = std::ranges::upper_bound(all, FState.Cur.FParam, {}, &TCrossPoint::FParam);
    const int step = FState.SearUp ? -1 : 1;
    auto index = FState.SearUp ? first - all.begin() - 1 : beyond - all.begin();
    for (; index >= 0 && index < CountOf(all); index += step) {
      if (!all[index].FCrossPt.Equals(FState.Cur.FCrossPt, kSamePoint)) return &all[index];
    }
    return nullptr;
  }

  /// False at an end of the polyline.
  bool StepToNextSegment() {
    const int next = FState.Node.FTag + (FState.SearUp ? -1 : 1);
    if (next < 0 || next >= FCrossings.Route()[FState.Node.FPart].SegmentCount()) return false;
    const TLine2D line = FCrossings.Line(FState.Node);
    FState.Cur = FState.SearUp ? TCrossPoint{line.StartPt, kOffSegment} : TCrossPoint{line.EndPt, -kOffSegment};
    FState.Node.FTag = next;
    FPoints.push_back(FState.Cur.FCrossPt);
    return true;
  }

  /// Keeps the ways that leave the crossing on other segments, so that the first of them is taken next.
  void Branch(TPoint2D point) {
    const std::vector<TWalkState> ways = WaysFrom(point);
    for (auto way = ways.rbegin(); way != ways.rend(); ++way) {
      FSearchStack.push_back({*way, FPoints.size(), FRuns.size()});
    }
    if (!ways.empty()) FVisited.insert(FCrossings.Pos(ways.front().Node));
  }

  std::vector<TWalkState> WaysFrom(TPoint2D point) const {
    std::vector<TWalkState> ways;
    for (const TTreeData segment : FCrossings.SegmentsThrough(point)) {
      const int position = FCrossings.Pos(segment);
      if (segment == FState.Node || FVisited.contains(position)) continue;
      const double param = FCrossings.CrossingParam(segment, point);
      if (!fEqual(param, 1)) ways.push_back({segment, {point, param}, false, position + param});
      if (!fEqual(param, 0)) ways.push_back({segment, {point, param}, true, position + param});
    }
    return ways;
  }

  /// Goes on with the way that was kept last. False when there is none.
  bool TakeKeptWay() {
    if (FSearchStack.empty()) return false;
    const TBreakPtInfo& way = FSearchStack.back();
    FState = way.State;
    FRuns.resize(way.RunCount);
    FPoints.resize(way.PointCount);
    FPoints.push_back(FState.Cur.FCrossPt);
    FSearchStack.pop_back();
    return true;
  }

  const TRouteCrossings& FCrossings;
  TTreeData FFirstSegment;
  TWalkState FState;
  std::vector<TPoint2D> FPoints;
  std::vector<TGeInterval> FRuns;
  std::vector<TBreakPtInfo> FSearchStack;
  /// Every branching adds a segment and backtracking takes none out, which bounds the search.
  std::unordered_set<int> FVisited;
};

}  // namespace

std::optional<TRouteLoop> SearchRouteLoop(const TRouteCrossings& crossings, TTreeData segment) {
  if (crossings.CrossingsOf(segment).empty()) return std::nullopt;
  return TLoopWalk(crossings, segment).Search();
}

}  // namespace dravik::commonline
