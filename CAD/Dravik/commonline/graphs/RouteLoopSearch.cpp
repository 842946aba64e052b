#include "CAD/Dravik/commonline/graphs/RouteLoopSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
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

/// A way not yet taken. The walk only ever appends, and the ways are taken last first, so two lengths restore its
/// outline and its runs.
struct TBreakPtInfo {
  TWalkState State;
  std::size_t PointCount = 0;
  std::size_t RunCount = 0;
};

/// A segment entered at a crossing, in one direction: what a search tries once.
struct TWayIn {
  int Position = 0;
  double Param = 0;
  bool SearUp = false;

  friend bool operator==(const TWayIn&, const TWayIn&) = default;
  std::size_t Hash() const { return HashOf(Position, Param, SearUp); }
};

/// How far the walk turns from `heading` to `way`, in radians: negative to the right.
double TurnAngle(TPoint2D heading, TPoint2D way) { return std::atan2(heading.CrossMul(way), heading.DotMul(way)); }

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

/// The points of the walk so far. On a lattice there are thousands, so they are also chained by their places.
class TWalkPoints {
 public:
  const std::vector<TPoint2D>& All() const { return FPoints; }

  void Push(TPoint2D point) {
    FPoints.push_back(point);
    FEarlierInBucket.push_back(std::exchange(FLastInBucket[BucketOf(CellOf(point))], CountOf(FPoints)));
  }

  void Truncate(std::size_t count) {
    for (; FPoints.size() > count; FPoints.pop_back(), FEarlierInBucket.pop_back()) {
      FLastInBucket[BucketOf(CellOf(FPoints.back()))] = FEarlierInBucket.back();
    }
  }

  /// One of the first `count` points is the same as `point`.
  bool IsAmongFirst(int count, TPoint2D point) const {
    const TPoint low = CellOf(point - TPoint2D{kSamePoint, kSamePoint});
    const TPoint high = CellOf(point + TPoint2D{kSamePoint, kSamePoint});
    for (TPoint cell = low; cell.Y <= high.Y; ++cell.Y) {
      for (cell.X = low.X; cell.X <= high.X; ++cell.X) {
        for (int number = FLastInBucket[BucketOf(cell)]; number > 0; number = FEarlierInBucket[number - 1]) {
          if (number <= count && FPoints[number - 1].Equals(point, kSamePoint)) return true;
        }
      }
    }
    return false;
  }

 private:
  /// A prime, so that a regular pitch spreads over all of them.
  static constexpr std::size_t kBucketCount = 1021;

  static TPoint CellOf(TPoint2D point) { return {Round64(point.X), Round64(point.Y)}; }
  static std::size_t BucketOf(TPoint cell) { return std::hash<TPoint>{}(cell) % kBucketCount; }

  std::vector<TPoint2D> FPoints;
  /// Both count the points from 1; 0 ends a chain.
  std::array<int, kBucketCount> FLastInBucket{};
  std::vector<int> FEarlierInBucket;
};

/// One search. Turning only, it takes the ways at a crossing in the order in which they came, and never enters a
/// segment twice by the first way of a crossing. Going straight on as well, it takes the rightmost way first, so that
/// it follows the outline of the piece on that side, and tries each way in at most once.
class TLoopWalk {
 public:
  TLoopWalk(const TRouteCrossings& crossings, TTreeData segment, bool goesStraightOn)
      : FCrossings(crossings),
        FFirstSegment(segment),
        FGoesStraightOn(goesStraightOn),
        FVisited(crossings.SegmentCount()) {
    const TCrossPoint terminal = crossings.CrossingsOf(segment).back();
    FState = {segment, terminal, true, crossings.Pos(segment) + terminal.FParam};
    FPoints.Push(terminal.FCrossPt);
  }

  std::optional<TRouteLoop> Search() {
    while (true) {
      if (HasComeRoundAgain() && !TakeKeptWay()) return std::nullopt;
      if (const TCrossPoint* crossing = NextCrossing()) {
        FRuns.emplace_back(FState.BoundNext, FCrossings.Pos(FState.Node) + crossing->FParam);
        if (ClosesLoop(crossing->FCrossPt)) {
          FPoints.Push(crossing->FCrossPt);
          return TRouteLoop{{FPoints.All()}, JoinAbutting(std::move(FRuns))};
        }
        Branch(*crossing);
      } else if (StepToNextSegment()) {
        continue;
      }
      if (!TakeKeptWay()) return std::nullopt;
    }
  }

 private:
  /// Arriving on another segment is enough, even when a detour has used up every way that leaves the terminal.
  bool ClosesLoop(TPoint2D point) const {
    return point.Equals(FPoints.All().front(), MicroDigit) &&
           (FState.Node != FFirstSegment || !WaysFrom(point).empty());
  }

  bool HasComeRoundAgain() const { return FPoints.IsAmongFirst(CountOf(FPoints.All()) - 2, FState.Cur.FCrossPt); }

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
    FPoints.Push(FState.Cur.FCrossPt);
    return true;
  }

  /// Keeps the ways that leave the crossing, so that the first of them is taken next. Going straight on is one of them
  /// where the walk may do so: at a junction the turn may lead to a dead end where the loop goes on past it. A crossing
  /// that the walk has passed before is one to back away from, so it has no way straight on.
  void Branch(const TCrossPoint& crossing) {
    const TPoint2D point = crossing.FCrossPt;
    std::vector<TWalkState> ways = WaysFrom(point);
    if (FGoesStraightOn) {
      if (!FPoints.IsAmongFirst(CountOf(FPoints.All()) - 1, point)) {
        ways.push_back({FState.Node, crossing, FState.SearUp, FCrossings.Pos(FState.Node) + crossing.FParam});
      }
      const TPoint2D heading = Heading(FState);
      std::ranges::stable_sort(ways, {}, [&](const TWalkState& way) { return TurnAngle(heading, Heading(way)); });
    } else if (!ways.empty()) {
      FVisited[FCrossings.Pos(ways.front().Node)] = true;
    }
    for (auto way = ways.rbegin(); way != ways.rend(); ++way) {
      FSearchStack.push_back({*way, FPoints.All().size(), FRuns.size()});
    }
  }

  std::vector<TWalkState> WaysFrom(TPoint2D point) const {
    std::vector<TWalkState> ways;
    for (const TTreeData segment : FCrossings.SegmentsThrough(point)) {
      const int position = FCrossings.Pos(segment);
      if (segment == FState.Node || (!FGoesStraightOn && FVisited[position])) continue;
      const double param = FCrossings.CrossingParam(segment, point);
      if (!fEqual(param, 1)) ways.push_back({segment, {point, param}, false, position + param});
      if (!fEqual(param, 0)) ways.push_back({segment, {point, param}, true, position + param});
    }
    if (FGoesStraightOn) std::erase_if(ways, [&](const TWalkState& way) { return FTried.contains(WayIn(way)); });
    return ways;
  }

  TWayIn WayIn(const TWalkState& way) const { return {FCrossings.Pos(way.Node), way.Cur.FParam, way.SearUp}; }

  /// The direction in which the walk runs along its segment.
  TPoint2D Heading(const TWalkState& way) const {
    const TPoint2D along = FCrossings.Line(way.Node).Vector();
    return way.SearUp ? -along : along;
  }

  /// Goes on with the way that was kept last and not tried since. False when there is none.
  bool TakeKeptWay() {
    while (!FSearchStack.empty()) {
      const TBreakPtInfo way = FSearchStack.back();
      FSearchStack.pop_back();
      if (FGoesStraightOn && !FTried.insert(WayIn(way.State)).second) continue;
      FState = way.State;
      FRuns.resize(way.RunCount);
      FPoints.Truncate(way.PointCount);
      FPoints.Push(FState.Cur.FCrossPt);
      return true;
    }
    return false;
  }

  const TRouteCrossings& FCrossings;
  TTreeData FFirstSegment;
  bool FGoesStraightOn;
  TWalkState FState;
  TWalkPoints FPoints;
  std::vector<TGeInterval> FRuns;
  std::vector<TBreakPtInfo> FSearchStack;
  /// Turning only: every branching adds a segment and backtracking takes none out, which bounds the search.
  std::vector<bool> FVisited;
  /// Going straight on as well: the ways in that have been taken, which bounds the search.
  std::unordered_set<TWayIn, THash> FTried;
};

}  // namespace

std::optional<TRouteLoop> SearchRouteLoop(const TRouteCrossings& crossings, TTreeData segment) {
  if (crossings.CrossingsOf(segment).empty()) return std::nullopt;
  if (std::optional<TRouteLoop> loop = TLoopWalk(crossings, segment, false).Search()) return loop;
  return TLoopWalk(crossings, segment, true).Search();
}

}  // namespace dravik::commonline
