#include "CAD/Dravik/commonline/graphs/UnVectorGraph.h"

#include <algorithm>

#include "host/kernel/ZorConnear.h"

namespace dravik::commonline {
namespace {

constexpr double kJoinTol = 0.01;
constexpr double kAreaChordTol = 0.5;
/// Two curves up to this length whose ends lie within kSliverEndGap are one curve drawn twice.
constexpr double kSliverLength = 1.0;
constexpr double kSliverEndGap = 0.1;
/// So many curves at a vertex can carry a second loop through it.
constexpr int kCrossingDegree = 4;
constexpr int kNoVertex = -1;

bool IsClosedLoop(const TCurveLoop& loop) {
  if (loop.size() < 2) return false;
  const TZorCurve& first = *loop.front().first;
  const TZorCurve& last = *loop.back().first;
  int meetings = 0;
  for (const TPoint2D end : {first.GetStartPoint(), first.GetEndPoint()}) {
    meetings += end.Equals(last.GetStartPoint()) + end.Equals(last.GetEndPoint());
  }
  return meetings >= (loop.size() == 2 ? 2 : 1);
}

bool IsSliver(const TCurveLoop& loop) {
  if (loop.size() != 2) return false;
  const TZorCurve& a = *loop.front().first;
  const TZorCurve& b = *loop.back().first;
  const auto endsLieAt = [&](TPoint2D start, TPoint2D end) {
    return a.GetStartPoint().DistanceTo(start) < kSliverEndGap && a.GetEndPoint().DistanceTo(end) < kSliverEndGap;
  };
  return a.Length() <= kSliverLength && b.Length() <= kSliverLength &&
         (endsLieAt(b.GetStartPoint(), b.GetEndPoint()) || endsLieAt(b.GetEndPoint(), b.GetStartPoint()));
}

/// Null when the curves do not join.
TCurvePtr OutlineOf(const TCurveLoop& loop) {
  const std::vector<TJoinedCurve> joined = TZorConnear::Join(CurvesOf(loop), kJoinTol);
  return joined.empty() ? nullptr : joined.front().Curve;
}

}  // namespace

bool IsMixed(const TCurveLoop& loop) {
  return std::ranges::any_of(loop, [&](const TTaggedCurve& member) { return member.second != loop.front().second; });
}

/// The depth-first search for loops, over the edges that no earlier loop has used.
///
/// It stops at the first edge that leads back into its path, so a branch from which it returns is a tree that hangs on
/// that one edge. Edges are only ever taken away, so the way into such a branch stays closed for all later searches.
class TUnVectorGraph::TLoopFinder {
 public:
  explicit TLoopFinder(std::vector<TVertexIdList> adjacency)
      : FOpenWays(std::move(adjacency)), FPlaceInPath(FOpenWays.size(), kNoVertex) {}

  /// The vertices of the first loop that a walk from `start` meets, and the first one again; empty when there is none.
  TVertexIdList FindLoopByCurList(int start) {
    TVertexIdList loop;
    Push(start);
    while (!FPath.empty() && loop.empty()) {
      const TVertexIdList& ways = FOpenWays[FPath.back()];
      const int previous = FPath.size() > 1 ? FPath.end()[-2] : kNoVertex;
      const auto back = std::ranges::find_if(ways, [&](int to) { return to != previous && IsInPath(to); });
      const auto onward = std::ranges::find_if(ways, [&](int to) { return to != previous; });
      if (back != ways.end()) {
        loop.assign(FPath.begin() + FPlaceInPath[*back], FPath.end());
        loop.push_back(*back);
      } else if (onward != ways.end()) {
        Push(*onward);
      } else {
        if (previous != kNoVertex) Close(previous, FPath.back());
        Pop();
      }
    }
    while (!FPath.empty()) Pop();
    return loop;
  }

  void UseEdge(int a, int b) {
    Close(a, b);
    Close(b, a);
  }

 private:
  bool IsInPath(int vertex) const { return FPlaceInPath[vertex] != kNoVertex; }
  void Close(int from, int to) { std::erase(FOpenWays[from], to); }
  void Push(int vertex) {
    FPlaceInPath[vertex] = CountOf(FPath);
    FPath.push_back(vertex);
  }
  void Pop() {
    FPlaceInPath[FPath.back()] = kNoVertex;
    FPath.pop_back();
  }

  std::vector<TVertexIdList> FOpenWays;
  TVertexIdList FPath;
  std::vector<int> FPlaceInPath;
};

/// Follows chains of curves, taking the first way on at every vertex.
class TUnVectorGraph::TChainWalker {
 public:
  explicit TChainWalker(const TUnVectorGraph& graph) : FGraph(graph), FVisited(graph.VertexCount()) {
    for (const int vertex : graph.FRemovedIdx) FVisited[vertex] = true;
  }

  bool IsVisited(int vertex) const { return FVisited[vertex]; }

  TCurveLoop ChainThrough(int start) {
    const TWalk forward = Walk(start, kNoVertex);
    if (!forward.IsDeadEnd) return forward.Curves;
    FVisited[forward.Last] = true;
    const TWalk backward = Walk(start, NextVertex(start, kNoVertex));
    FVisited[backward.Last] = true;
    TCurveLoop chain(backward.Curves.rbegin(), backward.Curves.rend());
    chain.insert(chain.end(), forward.Curves.begin(), forward.Curves.end());
    return chain;
  }

 private:
  struct TWalk {
    TCurveLoop Curves;
    int Last = kNoVertex;
    bool IsDeadEnd = false;
  };

  int NextVertex(int vertex, int previous) const {
    for (const int next : FGraph.FAdjList[vertex]) {
      if (next != previous) return next;
    }
    return kNoVertex;
  }

  /// It ends back at `start`, at a dead end, or one step beyond a vertex that was visited before.
  TWalk Walk(int start, int previous) {
    TWalk walk{{}, start};
    while (true) {
      const int next = NextVertex(walk.Last, previous);
      walk.IsDeadEnd = next == kNoVertex;
      if (walk.IsDeadEnd) return walk;
      const bool isRevisit = FVisited[walk.Last];
      FVisited[walk.Last] = true;
      walk.Curves.push_back(FGraph.CurveBetween(walk.Last, next));
      previous = std::exchange(walk.Last, next);
      if (isRevisit || next == start) return walk;
    }
  }

  const TUnVectorGraph& FGraph;
  std::vector<bool> FVisited;
};

TCurveList CurvesOf(const TCurveLoop& loop) {
  TCurveList curves;
  curves.reserve(loop.size());
  for (const auto& [curve, tag] : loop) curves.push_back(curve);
  return curves;
}

TUnVectorGraph::TUnVectorGraph(const TCurveTags& curves) {
  for (const auto& [curve, tag] : curves) AddCurve({curve, tag});
}

void TUnVectorGraph::AddCurve(const TTaggedCurve& tagged) {
  const TZorCurve& curve = *tagged.first;
  // A closed curve is a loop of its own, which no search reports.
  if (curve.GetStartPoint().Equals(curve.GetEndPoint())) return;
  const int start = VertexAt(curve.GetStartPoint());
  const int end = VertexAt(curve.GetEndPoint());
  if (start == end) return;
  if (std::erase(FAdjList[start], end) > 0) {
    std::erase(FAdjList[end], start);
    FExistLoop.push_back({CurveBetween(start, end), tagged});
    FRemovedIdx.insert({start, end});
  } else {
    AddEdge(start, end);
    AddEdge(end, start);
    FCurveMap.try_emplace(EdgeKey(start, end), tagged);
  }
}

int TUnVectorGraph::VertexAt(TPoint2D point) {
  const TPointCode code = GetPointCode(point);
  if (const int* known = ProbeCells(FPointsMap, code)) return *known;
  AddVertex(point);
  return FPointsMap[code] = MaxVertexId();
}

TCurveLoops TUnVectorGraph::searchLoop(bool needCalcOuter) {
  TCurveLoops loops;
  TLoopFinder finder(FAdjList);
  std::vector<bool> visited(VertexCount());
  for (int start = 0; start < VertexCount(); ++start) {
    if (visited[start]) continue;
    const TVertexIdList vertices = finder.FindLoopByCurList(start);
    if (vertices.empty()) continue;
    TCurveLoop& loop = loops.emplace_back();
    for (int i = 1; i < CountOf(vertices); ++i) {
      loop.push_back(CurveBetween(vertices[i - 1], vertices[i]));
      finder.UseEdge(vertices[i - 1], vertices[i]);
      if (CountOf(FAdjList[vertices[i]]) < kCrossingDegree) visited[vertices[i]] = true;
    }
  }
  CompleteLoops(loops);
  std::erase_if(loops, [](const TCurveLoop& loop) { return IsSliver(loop) || !IsMixed(loop); });
  if (needCalcOuter) SetOuterLoopApart(loops);
  return loops;
}

TCurveLoops TUnVectorGraph::searchLoop2() {
  TCurveLoops loops;
  TChainWalker walker(*this);
  for (int start = 0; start < VertexCount(); ++start) {
    if (!walker.IsVisited(start)) loops.push_back(walker.ChainThrough(start));
  }
  CompleteLoops(loops);
  SetOuterLoopApart(loops);
  return loops;
}

void TUnVectorGraph::CompleteLoops(TCurveLoops& loops) {
  for (TCurveLoop& loop : std::exchange(FExistLoop, {})) loops.push_back(std::move(loop));
  std::erase_if(loops, [](const TCurveLoop& loop) { return !IsClosedLoop(loop); });
}

void TUnVectorGraph::SetOuterLoopApart(TCurveLoops& loops) {
  if (loops.size() < 2) return;
  auto largest = loops.end();
  TCurvePtr largestOutline;
  double largestArea = -1;
  for (auto loop = loops.begin(); loop != loops.end(); ++loop) {
    TCurvePtr outline = OutlineOf(*loop);
    const double area = outline ? std::abs(outline->GetPolyline2D(kAreaChordTol).Area()) : 0;
    if (area <= largestArea) continue;
    largest = loop;
    largestOutline = std::move(outline);
    largestArea = area;
  }
  const auto startsInside = [&](const TCurveLoop& loop) {
    return &loop != &*largest &&
           largestOutline->RelationWithPoint(loop.front().first->GetStartPoint()) == TPointRelation::Inside;
  };
  if (!largestOutline || std::ranges::none_of(loops, startsInside)) return;
  OuterCurve = CurvesOf(*largest);
  loops.erase(largest);
}

}  // namespace dravik::commonline
