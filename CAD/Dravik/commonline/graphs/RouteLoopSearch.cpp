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

/// A segment entered at a point of it, in one direction: what a walk that goes straight on takes at most once.
struct TWayIn {
  int Position = 0;
  double Param = 0;
  bool SearUp = false;

  friend bool operator==(const TWayIn&, const TWayIn&) = default;
  std::size_t Hash() const { return HashOf(Position, Param, SearUp); }
};

/// How far the walk turns from `heading` to `way`, in radians: negative to the right.
double TurnAngle(TPoint2D heading, TPoint2D way) { return std::atan2(heading.CrossMul(way), heading.DotMul(way)); }

/// Sorts `runs` in place.
std::vector<TGeInterval> JoinAbutting(std::vector<TGeInterval>& runs) {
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

/// The points of a walk. On a lattice there are thousands, so they can also be chained by their places, in a table that
/// grows with them.
class TWalkPoints {
 public:
  const std::vector<TPoint2D>& All() const { return FPoints; }

  /// Empty, keeping its memory. Unchaining the points one by one leaves the table empty for the next walk.
  void Reset(bool isChained) {
    Truncate(0);
    FIsChained = isChained;
  }

  void Push(TPoint2D point) {
    FPoints.push_back(point);
    if (!FIsChained) return;
    if (FPoints.size() > 2 * FLastInBucket.size()) return Rechain();
    Chain(FPoints.size() - 1);
  }

  void Truncate(std::size_t count) {
    if (!FIsChained) return FPoints.resize(std::min(count, FPoints.size()));
    for (; FPoints.size() > count; FPoints.pop_back(), FEarlierInBucket.pop_back()) {
      FLastInBucket[BucketOf(CellOf(FPoints.back()))] = FEarlierInBucket.back();
    }
  }

  /// One of the first `count` points is the same as `point`. Only for points that are chained.
  bool IsAmongFirst(int count, TPoint2D point) const {
    if (count <= 0) return false;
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
  /// Primes, so that a regular pitch spreads over all the buckets.
  static constexpr std::array<std::size_t, 7> kBucketCounts{61, 251, 1021, 4093, 16381, 65521, 262139};

  static TPoint CellOf(TPoint2D point) { return {Round64(point.X), Round64(point.Y)}; }
  std::size_t BucketOf(TPoint cell) const { return std::hash<TPoint>{}(cell) % FLastInBucket.size(); }

  void Chain(std::size_t index) {
    FEarlierInBucket.push_back(
        std::exchange(FLastInBucket[BucketOf(CellOf(FPoints[index]))], static_cast<int>(index + 1)));
  }

  /// Into a larger table, once the points outnumber its buckets twice.
  void Rechain() {
    const auto larger =
        std::ranges::find_if(kBucketCounts, [&](std::size_t count) { return count > FLastInBucket.size(); });
    if (larger != kBucketCounts.end()) FLastInBucket.assign(*larger, 0);
    std::ranges::fill(FLastInBucket, 0);
    FEarlierInBucket.clear();
    for (std::size_t index = 0; index < FPoints.size(); ++index) Chain(index);
  }

  bool FIsChained = false;
  std::vector<TPoint2D> FPoints;
  /// Both count the points from 1; 0 ends a chain.
  std::vector<int> FLastInBucket;
  std::vector<int> FEarlierInBucket;
};

/// What a walk is for.
enum class TWalkRole {
  /// The search of the route check: it turns at every crossing, takes the ways in the order in which they came, and
  /// never enters a segment twice by the first way of a crossing.
  Turning,
  /// It also goes straight on, takes the rightmost way first, so that it follows the outline of the piece on that side,
  /// and backs away from every point that it has reached before.
  LeavingEachPointOnce,
  /// The same, but it backs away only from a point that lies on its way already, and takes each way in at most once:
  /// for where a loop passes a point by more than one way, at the far end of a stretch cut there and back or where a
  /// stretch is cut twice.
  TakingEachWayInOnce,
  /// It goes everywhere that can be reached from the terminal but back along the segment, and closes nothing.
  Exploring,
};

enum class TStepResult { Going, Closed, Failed };

}  // namespace

/// What a walk works with. A route check makes thousands of searches, and each starts with the memory of the last.
struct TWalkMemory {
  TWalkPoints Points;
  TWalkPoints Seen;
  std::vector<TGeInterval> Runs;
  std::vector<TBreakPtInfo> SearchStack;
  std::vector<bool> Visited;
  std::unordered_set<TWayIn, THash> Tried;
  std::vector<TWalkState> Ways;
  std::vector<double> Turns;
};

namespace {

class TLoopWalk {
 public:
  /// The walk has the memory to itself while it lasts.
  TLoopWalk(const TRouteCrossings& crossings, TTreeData segment, TWalkRole role, TWalkMemory& memory)
      : FCrossings(crossings),
        FFirstSegment(segment),
        FRole(role),
        FPoints(memory.Points),
        FRuns(memory.Runs),
        FSearchStack(memory.SearchStack),
        FVisited(memory.Visited),
        FSeen(memory.Seen),
        FTried(memory.Tried),
        FWays(memory.Ways),
        FTurns(memory.Turns) {
    FPoints.Reset(role == TWalkRole::Turning || role == TWalkRole::TakingEachWayInOnce);
    FSeen.Reset(true);
    FRuns.clear();
    FSearchStack.clear();
    FTried.clear();
    const TCrossPoint terminal = crossings.CrossingsOf(segment).back();
    FState = {segment, terminal, true, crossings.Pos(segment) + terminal.FParam};
    FPoints.Push(terminal.FCrossPt);
    if (role == TWalkRole::Turning) {
      FVisited.assign(crossings.SegmentCount(), false);
      return;
    }
    FSeen.Push(terminal.FCrossPt);
    if (role == TWalkRole::Exploring) {
      // Every way from the terminal but the one by which the search sets out.
      std::vector<TWalkState> ways = WaysFrom(terminal.FCrossPt);
      ways.push_back({segment, terminal, false, FState.BoundNext});
      for (const TWalkState& way : ways) FSearchStack.push_back({way, 1, 0});
      if (!TakeKeptWay()) FSearchStack.clear();
    }
  }

  /// The whole search of a walk that turns.
  std::optional<TRouteLoop> Search() {
    while (true) {
      if (HasComeRoundAgain() && !TakeKeptWay()) return std::nullopt;
      if (const TCrossPoint* crossing = NextCrossing()) {
        FRuns.emplace_back(FState.BoundNext, FCrossings.Pos(FState.Node) + crossing->FParam);
        if (ClosesLoop(crossing->FCrossPt)) return Close(crossing->FCrossPt);
        Branch(*crossing);
      } else if (StepToNextSegment()) {
        continue;
      }
      if (!TakeKeptWay()) return std::nullopt;
    }
  }

  /// One step of a walk that goes straight on or explores: on to the next point, or back to a way that it has kept.
  /// A point that it reaches for the first time is `Arrival`.
  TStepResult Step() {
    Arrival.reset();
    if (FState.Node.FPart < 0) return TStepResult::Failed;
    while (FRole == TWalkRole::TakingEachWayInOnce && HasComeRoundAgain()) {
      if (!TakeKeptWay()) return Fail();
    }
    if (const TCrossPoint* crossing = NextCrossing()) {
      FRuns.emplace_back(FState.BoundNext, FCrossings.Pos(FState.Node) + crossing->FParam);
      if (FRole != TWalkRole::Exploring && ClosesLoop(crossing->FCrossPt)) {
        Loop = Close(crossing->FCrossPt);
        return TStepResult::Closed;
      }
      if (Arrive(crossing->FCrossPt)) Branch(*crossing);
    } else if (StepToNextSegment() && Arrive(FState.Cur.FCrossPt)) {
      return TStepResult::Going;
    }
    return TakeKeptWay() ? TStepResult::Going : Fail();
  }

  bool HasSeen(TPoint2D point) const { return FSeen.IsAmongFirst(CountOf(FSeen.All()), point); }

  /// The walk has come to a crossing. One that has not only went along the route to its end, as any other walk from
  /// the terminal would.
  bool HasMetACrossing = false;
  /// It has backed away from a point that it had reached before by another way.
  bool HasBackedAway = false;

  std::optional<TPoint2D> Arrival;
  std::optional<TRouteLoop> Loop;

 private:
  TStepResult Fail() {
    FState.Node.FPart = -1;
    return TStepResult::Failed;
  }

  TRouteLoop Close(TPoint2D terminal) {
    FPoints.Push(terminal);
    return {{FPoints.All()}, JoinAbutting(FRuns)};
  }

  /// Arriving on another segment is enough, even when a detour has used up every way that leaves the terminal.
  bool ClosesLoop(TPoint2D point) const {
    return point.Equals(FPoints.All().front(), MicroDigit) &&
           (FState.Node != FFirstSegment || !WaysFrom(point).empty());
  }

  bool HasComeRoundAgain() const { return FPoints.IsAmongFirst(CountOf(FPoints.All()) - 2, FState.Cur.FCrossPt); }

  /// Notes the point. False for one that the walk has reached before and backs away from.
  bool Arrive(TPoint2D point) {
    if (HasSeen(point)) {
      if (FRole == TWalkRole::TakingEachWayInOnce) return true;
      HasBackedAway = true;
      return false;
    }
    FSeen.Push(point);
    Arrival = point;
    return true;
  }

  /// Null when the segment has none ahead.
  const TCrossPoint* NextCrossing() const {
    const std::span<const TCrossPoint> all = FCrossings.CrossingsOf(FState.Node);
    const double param = FState.Cur.FParam;
    const int step = FState.SearUp ? -1 : 1;
    auto index = FState.SearUp ? std::ranges::lower_bound(all, param, {}, &TCrossPoint::FParam) - all.begin() - 1
                               : std::ranges::upper_bound(all, param, {}, &TCrossPoint::FParam) - all.begin();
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
  /// where the walk may do so: at a junction the turn may lead to a dead end where the loop goes on past it.
  void Branch(const TCrossPoint& crossing) {
    HasMetACrossing = true;
    std::vector<TWalkState>& ways = FWays;
    CollectWaysFrom(crossing.FCrossPt, ways);
    if (FRole == TWalkRole::Turning) {
      if (!ways.empty()) FVisited[FCrossings.Pos(ways.front().Node)] = true;
    } else {
      // A crossing that lies on the way already is one to back away from, so it has no way straight on.
      const bool takesWaysOnce = FRole == TWalkRole::TakingEachWayInOnce;
      if (takesWaysOnce) std::erase_if(ways, [&](const TWalkState& way) { return FTried.contains(WayIn(way)); });
      if (!takesWaysOnce || !FPoints.IsAmongFirst(CountOf(FPoints.All()) - 1, crossing.FCrossPt)) {
        ways.push_back({FState.Node, crossing, FState.SearUp, FCrossings.Pos(FState.Node) + crossing.FParam});
      }
      SortRightmostFirst(ways);
    }
    for (auto way = ways.rbegin(); way != ways.rend(); ++way) {
      FSearchStack.push_back({*way, FPoints.All().size(), FRuns.size()});
    }
  }

  std::vector<TWalkState> WaysFrom(TPoint2D point) const {
    std::vector<TWalkState> ways;
    CollectWaysFrom(point, ways);
    return ways;
  }

  void CollectWaysFrom(TPoint2D point, std::vector<TWalkState>& ways) const {
    ways.clear();
    for (const TTreeData segment : FCrossings.SegmentsThrough(point)) {
      const int position = FCrossings.Pos(segment);
      if (segment == FState.Node || (FRole == TWalkRole::Turning && FVisited[position])) continue;
      const double param = FCrossings.CrossingParam(segment, point);
      if (!fEqual(param, 1)) ways.push_back({segment, {point, param}, false, position + param});
      if (!fEqual(param, 0)) ways.push_back({segment, {point, param}, true, position + param});
    }
  }

  /// A crossing has a few ways, which a sort by insertion puts in order, the first of equals first.
  void SortRightmostFirst(std::vector<TWalkState>& ways) {
    const TPoint2D heading = Heading(FState);
    FTurns.clear();
    for (std::size_t index = 0; index < ways.size(); ++index) {
      FTurns.push_back(TurnAngle(heading, Heading(ways[index])));
      for (std::size_t place = index; place > 0 && FTurns[place - 1] > FTurns[place]; --place) {
        std::swap(FTurns[place - 1], FTurns[place]);
        std::swap(ways[place - 1], ways[place]);
      }
    }
  }

  /// The direction in which the walk runs along its segment.
  TPoint2D Heading(const TWalkState& way) const {
    const TPoint2D along = FCrossings.Line(way.Node).Vector();
    return way.SearUp ? -along : along;
  }

  TWayIn WayIn(const TWalkState& way) const { return {FCrossings.Pos(way.Node), way.Cur.FParam, way.SearUp}; }

  /// Goes on with the way that was kept last, and that a walk taking each way in once has not taken since. False when
  /// there is none.
  bool TakeKeptWay() {
    while (FRole == TWalkRole::TakingEachWayInOnce && !FSearchStack.empty() &&
           !FTried.insert(WayIn(FSearchStack.back().State)).second) {
      FSearchStack.pop_back();
    }
    if (FSearchStack.empty()) return false;
    const TBreakPtInfo& way = FSearchStack.back();
    FState = way.State;
    FRuns.resize(way.RunCount);
    FPoints.Truncate(way.PointCount);
    FPoints.Push(FState.Cur.FCrossPt);
    FSearchStack.pop_back();
    return true;
  }

  const TRouteCrossings& FCrossings;
  TTreeData FFirstSegment;
  TWalkRole FRole;
  TWalkState FState;
  /// The way from the terminal to where the walk is.
  TWalkPoints& FPoints;
  std::vector<TGeInterval>& FRuns;
  std::vector<TBreakPtInfo>& FSearchStack;
  /// Turning: every branching adds a segment and backtracking takes none out, which bounds the search.
  std::vector<bool>& FVisited;
  /// All but turning: every point that the walk has reached. Leaving each point once bounds the search, as taking each
  /// way in once does.
  TWalkPoints& FSeen;
  /// Taking each way in once: those that it has taken.
  std::unordered_set<TWayIn, THash>& FTried;
  /// What Branch works with.
  std::vector<TWalkState>& FWays;
  std::vector<double>& FTurns;
};

/// Goes straight on as well, and stops as soon as the walk from the other side of the terminal has been everywhere
/// it can go without meeting this one: then no way leads back. Most loops close within a few steps, before that walk
/// sets out. `mayHaveMissed` tells of a failure that proves nothing: the search has backed away from a point that it
/// had reached before, and no other walk has shown that the other side is closed off.
std::optional<TRouteLoop> SearchGoingStraightOn(const TRouteCrossings& crossings, TTreeData segment, TWalkRole role,
                                                std::array<TWalkMemory, 2>& memory, bool& mayHaveMissed) {
  constexpr int kStepsAlone = 32;
  TLoopWalk search(crossings, segment, role, memory[0]);
  std::optional<TLoopWalk> beyond;
  bool haveMet = false;
  mayHaveMissed = false;
  for (int step = 1;; ++step) {
    const TStepResult result = search.Step();
    if (result == TStepResult::Closed) return std::move(search.Loop);
    if (result == TStepResult::Failed) {
      mayHaveMissed = search.HasBackedAway;
      return std::nullopt;
    }
    if (haveMet || step < kStepsAlone) continue;
    if (!beyond) beyond.emplace(crossings, segment, TWalkRole::Exploring, memory[1]);
    haveMet = search.Arrival && beyond->HasSeen(*search.Arrival);
    if (!haveMet && beyond->Step() == TStepResult::Failed) return std::nullopt;
    haveMet = haveMet || (beyond->Arrival && search.HasSeen(*beyond->Arrival));
  }
}

}  // namespace

TRouteLoopSearch::TRouteLoopSearch() : FMemory(std::make_unique<std::array<TWalkMemory, 2>>()) {}
TRouteLoopSearch::~TRouteLoopSearch() = default;

std::optional<TRouteLoop> TRouteLoopSearch::operator()(const TRouteCrossings& crossings, TTreeData segment) {
  if (crossings.CrossingsOf(segment).empty()) return std::nullopt;
  std::array<TWalkMemory, 2>& memory = *FMemory;
  // The walk that turns is over before the next one takes its memory.
  {
    TLoopWalk turning(crossings, segment, TWalkRole::Turning, memory[0]);
    if (std::optional<TRouteLoop> loop = turning.Search()) return loop;
    if (!turning.HasMetACrossing) return std::nullopt;
  }
  // Leaving each point once finds most loops quickly. Where it has backed away from a point that it had reached by
  // another way, a loop may still pass that point by the way that it did not take.
  bool mayHaveMissed = false;
  if (std::optional<TRouteLoop> loop =
          SearchGoingStraightOn(crossings, segment, TWalkRole::LeavingEachPointOnce, memory, mayHaveMissed)) {
    return loop;
  }
  return mayHaveMissed
             ? SearchGoingStraightOn(crossings, segment, TWalkRole::TakingEachWayInOnce, memory, mayHaveMissed)
             : std::nullopt;
}

}  // namespace dravik::commonline
