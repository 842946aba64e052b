/*
 * Turns the common segments into one cutting order that comes in from the outer contour.
 * FindCoedgeOnOuter lists the segments that touch the contour, each with the end at which it is
 * entered, and TryBuild feeds that list to a TGreedyWalk. The walk first lays chains that run
 * about straight on, then puts the remaining curves in behind neighbours already placed, so
 * AddChain must be done before InsertTheRest. Until CopyRoute clones and turns the curves, order
 * and direction exist only as vertex numbers and flags.
 */
#include "CAD/Dravik/commonline/variants/GreedyRoute.h"

#include <algorithm>
#include <list>

#include "CAD/Dravik/commonline/generator/CurveLocation.h"
#include "CAD/Dravik/commonline/variants/RouteRuns.h"

namespace dravik::commonline {
namespace {

constexpr double kSameParamTol = 1e-5;
// In radians: this is 27 degrees, and the limit with arcs is 54.
constexpr double kMaxTurn = 0.15 * kPi;
constexpr double kMaxTurnWithArcs = 0.3 * kPi;
constexpr double kStraightTol = 0.001;

/// Whoever comes along the curve to this neighbour arrives at the neighbour's end.
bool ArrivesAtEnd(TAdjType type) {
  return type == TAdjType::StartEnd || type == TAdjType::EndEnd || type == TAdjType::Straight;
}

/// The two curves point away from each other or towards each other.
bool IsHeadOn(TAdjType type) {
  return type == TAdjType::StartStart || type == TAdjType::EndEnd || type == TAdjType::Straight;
}

/// A list of vertices that takes one in at any place and tells at once which of two comes first.
class TRankedList {
 public:
  explicit TRankedList(int vertexCount) : FEntries(vertexCount) {}

  const std::list<int>& Vertices() const { return FVertices; }
  bool Contains(int vertex) const { return FEntries[vertex].has_value(); }
  // Both vertices must be in the list, as their entries are read unchecked.
  bool IsBefore(int a, int b) const { return FEntries[a]->Rank < FEntries[b]->Rank; }

  void Add(int vertex) {
    const double rank = FVertices.empty() ? 0 : FEntries[FVertices.back()]->Rank + 1;
    FEntries[vertex] = {FVertices.insert(FVertices.end(), vertex), rank};
  }

  // The new rank is the mean of the ranks on either side: between 3 and 4 it is 3.5, and the next
  // vertex put behind 3 gets 3.25.
  void InsertAfter(int vertex, int before) {
    const auto after = std::next(FEntries[before]->Place);
    if (after == FVertices.end()) return Add(vertex);
    const double rank = (FEntries[before]->Rank + FEntries[*after]->Rank) / 2;
    FEntries[vertex] = {FVertices.insert(after, vertex), rank};
    // Halving one gap over and over runs out of double precision, and the mean then equals one of
    // its neighbours. Renumbering makes the ranks distinct again.
    if (!IsBefore(before, vertex) || !IsBefore(vertex, *after)) Renumber();
  }

 private:
  struct TEntry {
    // Stays valid while other vertices are inserted, as a std::list guarantees.
    std::list<int>::iterator Place;
    double Rank = 0;
  };

  void Renumber() {
    int rank = 0;
    for (const int vertex : FVertices) FEntries[vertex]->Rank = rank++;
  }

  std::list<int> FVertices;
  std::vector<std::optional<TEntry>> FEntries;
};

class TGreedyWalk {
 public:
  TGreedyWalk(const TUnVectorGraphWithIso& graph, double maxTurn)
      : FGraph(graph),
        FMaxTurn(maxTurn),
        FIsInChain(graph.VertexCount()),
        FIsReversed(graph.VertexCount()),
        FRoute(graph.VertexCount()) {}

  bool IsAllStraight() const { return FIsAllStraight; }

  /// Adds the straight chain that enters the group there, from whichever of its ends is nearer to the last one.
  void AddChain(const TCurveInfo& entry) {
    if (FIsInChain[entry.IdxInit]) return;
    TVertexIdList chain;
    // Each curve is marked before the next one is sought, so a chain cannot run back into itself
    // and a ring of curves comes to an end.
    for (std::optional next = TEndRef{entry.IdxInit, !entry.startOnOuter}; next; next = StraightOnFrom(next->Curve)) {
      chain.push_back(next->Curve);
      FIsInChain[next->Curve] = true;
      FIsReversed[next->Curve] = next->IsEnd;
    }
    if (!FRoute.Vertices().empty()) {
      const TPoint2D head = EndOf(FRoute.Vertices().back());
      // Taking the chain from its other end needs both steps: 4, 7, 9 becomes 9, 7, 4, and each
      // curve swaps its direction. On a tie the chain keeps its entry on the contour.
      if (head.DistanceTo(EndOf(chain.back())) < head.DistanceTo(StartOf(chain.front()))) {
        std::ranges::reverse(chain);
        for (const int vertex : chain) FIsReversed[vertex].flip();
      }
    }
    for (const int vertex : chain) FRoute.Add(vertex);
  }

  /// Puts each curve that is in no chain behind its earliest neighbour. False when some never get one.
  bool InsertTheRest() {
    TVertexIdList waiting;
    for (int vertex = 0; vertex < FGraph.VertexCount(); ++vertex) {
      if (!FIsInChain[vertex]) waiting.push_back(vertex);
    }
    while (!waiting.empty()) {
      FIsAllStraight = false;
      TVertexIdList left;
      // A curve placed in this pass counts at once as a neighbour for those after it. A pass that
      // places nothing shows that the rest cannot be reached, and ends the loop.
      for (const int vertex : waiting) {
        if (!InsertBehindNeighbour(vertex)) left.push_back(vertex);
      }
      if (left.size() == waiting.size()) return false;
      waiting = std::move(left);
    }
    return true;
  }

  TCurveList CopyRoute() const {
    TCurveList route;
    for (const int vertex : FRoute.Vertices()) {
      // The graph's own curves must keep their direction, since its ends and adjacency types refer
      // to it.
      route.push_back(CloneOf(FGraph.GetVertex(vertex)));
      if (FIsReversed[vertex]) route.back()->ReverseDir();
    }
    return route;
  }

 private:
  // In the direction of travel: a reversed curve starts at its stored end.
  TPoint2D StartOf(int vertex) const { return FGraph.GetPt({vertex, FIsReversed[vertex]}); }
  TPoint2D EndOf(int vertex) const { return FGraph.GetPt({vertex, !FIsReversed[vertex]}); }
  TPoint2D DirectionOf(int vertex) const { return ChordOf(*FGraph.GetVertex(vertex)).Vector(); }

  /// The end at which the chain enters the first free neighbour that lies about straight ahead.
  std::optional<TEndRef> StraightOnFrom(int vertex) {
    for (int entry = 0; entry < CountOf(FGraph.FAdjList[vertex]); ++entry) {
      const int next = FGraph.FAdjList[vertex][entry];
      const TAdjType type = FGraph.FAdjType[vertex][entry];
      if (FIsInChain[next]) continue;
      // Chords that meet head-on have opposite senses, so one is negated. Chords (1, 0) and (-1,
      // 0) from a shared start form one straight line and give a turn of 0, not pi.
      const double turn = DirectionOf(vertex).AngleBetween(IsHeadOn(type) ? -DirectionOf(next) : DirectionOf(next));
      if (turn >= FMaxTurn) continue;
      if (turn > kStraightTol) FIsAllStraight = false;
      return TEndRef{next, ArrivesAtEnd(type)};
    }
    return std::nullopt;
  }

  bool InsertBehindNeighbour(int vertex) {
    const TVertexIdList& neighbours = FGraph.FAdjList[vertex];
    // An index into the neighbours, not a vertex, because the adjacency type is looked up with it
    // too.
    std::optional<int> earliest;
    for (int entry = 0; entry < CountOf(neighbours); ++entry) {
      if (!FRoute.Contains(neighbours[entry])) continue;
      if (!earliest || FRoute.IsBefore(neighbours[entry], neighbours[*earliest])) earliest = entry;
    }
    if (!earliest) return false;
    FIsReversed[vertex] = !ArrivesAtEnd(FGraph.FAdjType[vertex][*earliest]);
    FRoute.InsertAfter(vertex, neighbours[*earliest]);
    return true;
  }

  const TUnVectorGraphWithIso& FGraph;
  double FMaxTurn;
  bool FIsAllStraight = true;
  // Stays false for the curves that InsertTheRest places.
  std::vector<bool> FIsInChain;
  std::vector<bool> FIsReversed;
  TRankedList FRoute;
};

/// One for each end that lies on the contour, a start before the end of the same segment.
std::vector<TCurveInfo> EndsOnOuter(const TCurveList& segments, const TZorCurve& outer) {
  std::vector<TCurveInfo> ends;
  for (int index = 0; index < CountOf(segments); ++index) {
    for (const bool isStart : {true, false}) {
      TCurveInfo end{segments[index], isStart, index};
      const TNearestPoint foot = outer.GetClosedPointTo(end.OuterEnd());
      end.IdxOnOuter = foot.Param;
      // A segment with both ends on the contour gives two entries in a row. FindCoedgeOnOuter
      // relies on this when it compares an end with the last entry only.
      if (foot.Distance <= kPointTol) ends.push_back(std::move(end));
    }
  }
  return ends;
}

}  // namespace

TPoint2D TCurveInfo::OuterEnd() const { return startOnOuter ? Curve->GetStartPoint() : Curve->GetEndPoint(); }

std::vector<TCurveInfo> FindCoedgeOnOuter(const TCurveList& segments, const TZorCurve& outer, TPoint2D head) {
  const std::vector<TCurveInfo> ends = EndsOnOuter(segments, outer);
  if (ends.empty()) return {};
  const auto travelTo = [&](const TCurveInfo& info) { return head.DistanceTo(info.OuterEnd()); };
  const double ref = std::ranges::min_element(ends, {}, travelTo)->IdxOnOuter;

  std::vector<TCurveInfo> infos;
  for (TCurveInfo end : ends) {
    // With an EndParam of 8 and a reference of 6, an end at 1 becomes 9 and so comes after one at
    // 7. The tolerance keeps ends at the reference itself from being sent round a whole lap.
    if (fSmall(end.IdxOnOuter, ref, kSameParamTol)) end.IdxOnOuter += outer.EndParam();
    if (infos.empty() || infos.back().IdxInit != end.IdxInit) {
      infos.push_back(end);
    } else if (end.IdxOnOuter < infos.back().IdxOnOuter) {
      infos.back() = end;
    }
  }
  std::ranges::stable_sort(infos, {}, &TCurveInfo::IdxOnOuter);
  // Ends within the tolerance below the reference sort ahead of it, so the nearest one must still
  // be brought to the front.
  std::rotate(infos.begin(), std::ranges::min_element(infos, {}, travelTo), infos.end());
  return infos;
}

std::optional<TCurveList> TryBuild(const TUnVectorGraphWithIso& graph, const std::vector<TCurveInfo>& infos,
                                   bool haveArc) {
  TGreedyWalk walk(graph, haveArc ? kMaxTurnWithArcs : kMaxTurn);
  for (const TCurveInfo& info : infos) walk.AddChain(info);
  if (!walk.InsertTheRest()) return std::nullopt;
  TCurveList runs = ConnectCurves(walk.CopyRoute());
  // A single bend, or one curve placed outside the chains, is enough to keep the order of the
  // walk.
  if (walk.IsAllStraight()) SortCurves(runs, *graph.FOuter);
  return runs;
}

}  // namespace dravik::commonline
