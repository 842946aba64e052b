#include "CAD/Dravik/commonline/graphs/RouteFaces.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dravik::commonline {
namespace {

/// Points nearer than this are one vertex (mm), as segments that come so near each other cross.
constexpr double kSameVertex = MicroDigit;
/// Of the cells by which vertices are found (mm). Most points lie further than kSameVertex from the edges of theirs,
/// and on a regular pitch they lie in the middle, so one cell is looked at.
constexpr double kCellSize = 0.01;
/// A face that encloses less than this (mm²) holds no steel, as that between two cuts along each other.
constexpr double kLeastArea = 1e-9;

TPoint CellOf(TPoint2D point) { return {Round64(point.X / kCellSize), Round64(point.Y / kCellSize)}; }

/// Joins the runs in which one ends exactly where the next begins.
std::vector<TGeInterval> JoinAbutting(std::vector<TGeInterval> runs) {
  std::ranges::stable_sort(runs, {}, &TGeInterval::Lower);
  std::vector<TGeInterval> joined;
  for (const TGeInterval& run : runs) {
    if (!joined.empty() && joined.back() == run) continue;
    if (!joined.empty() && joined.back().Upper() == run.Lower()) {
      joined.back() = joined.back().Merged(run);
    } else {
      joined.push_back(run);
    }
  }
  return joined;
}

}  // namespace

TRouteFaces::TRouteFaces(const TRouteCrossings& crossings)
    : FCrossings(crossings), FStations(crossings.SegmentCount()) {}

std::optional<TRouteLoop> TRouteFaces::Split(TTreeData segment, TPoint2D point) {
  std::vector<TStation>& stations = FStations[FCrossings.Pos(segment)];
  if (stations.size() < 2) return std::nullopt;
  const double param = std::clamp(FCrossings.ParamOn(segment, point), 0.0, 1.0);
  const auto after = std::clamp(std::ranges::upper_bound(stations, param, {}, &TStation::Param), stations.begin() + 1,
                                stations.end() - 1);
  const int vertex = VertexAt(point);
  const TStation before = *(after - 1);
  if (vertex == before.Vertex || vertex == after->Vertex) return std::nullopt;
  const TStation next = *after;
  const int forth = before.Edge;
  int onward = -1;
  bool mayClose = false;
  if (forth >= 0) {
    // The half-edge ends at the vertex now, and a new pair runs on from there.
    const int back = forth ^ 1;
    mayClose = !FVertices[vertex].Out.empty() && Root(vertex) == Root(next.Vertex);
    Detach(back);
    FEdges[back].Origin = vertex;
    const double origin = FCrossings.Pos(segment);
    FEdges[forth].Positions = FEdges[back].Positions = {origin + before.Param, origin + param};
    onward = NewEdge(vertex, next.Vertex, segment, param, next.Param);
    Attach(back);
    Attach(onward);
    Attach(onward ^ 1);
    FVertices[Root(vertex)].Parent = Root(next.Vertex);
  }
  stations.insert(after, {param, vertex, onward});
  if (!mayClose) return std::nullopt;
  // The face on one side of the segment is parted at the vertex, beside the one half or the other.
  if (std::optional<TRouteLoop> loop = PieceClosedBy(onward)) return loop;
  return PieceClosedBy(forth);
}

void TRouteFaces::Begin(TTreeData segment) {
  FCutting = segment;
  FStations[FCrossings.Pos(segment)] = {{0, VertexAt(FCrossings.Line(segment).StartPt), -1}};
}

std::optional<TRouteLoop> TRouteFaces::CutTo(TPoint2D point) {
  std::vector<TStation>& stations = FStations[FCrossings.Pos(FCutting)];
  const double param = std::clamp(FCrossings.ParamOn(FCutting, point), stations.back().Param, 1.0);
  const int to = VertexAt(point);
  while (stations.back().Vertex != to) {
    const int from = stations.back().Vertex;
    const int along = EdgeAlong(from, point);
    if (along < 0) {
      const bool mayClose = !FVertices[from].Out.empty() && !FVertices[to].Out.empty() && Root(from) == Root(to);
      const int half = NewEdge(from, to, FCutting, stations.back().Param, param);
      stations.back().Edge = half;
      stations.push_back({param, to, -1});
      Attach(half);
      Attach(half ^ 1);
      FVertices[Root(from)].Parent = Root(to);
      return mayClose ? PieceClosedBy(half) : std::nullopt;
    }
    // Where an earlier cut runs the same way, this one adds nothing until it leaves that.
    const TPoint2D end = FVertices[FEdges[along ^ 1].Origin].Point;
    if (!TLine2D{FVertices[from].Point, point}.IsOn(end, kSameVertex)) {
      // The earlier cut runs on beyond the point.
      std::optional<TRouteLoop> loop = Split(FEdges[along].Segment, point);
      stations.push_back({param, to, -1});
      return loop;
    }
    stations.push_back(
        {std::clamp(FCrossings.ParamOn(FCutting, end), stations.back().Param, param), FEdges[along ^ 1].Origin, -1});
  }
  return std::nullopt;
}

int TRouteFaces::VertexAt(TPoint2D point) {
  const TPoint low = CellOf(point - TPoint2D{kSameVertex, kSameVertex});
  const TPoint high = CellOf(point + TPoint2D{kSameVertex, kSameVertex});
  int nearest = -1;
  double distance = kSameVertex;
  for (std::int64_t y = low.Y; y <= high.Y; ++y) {
    for (std::int64_t x = low.X; x <= high.X; ++x) {
      const auto found = FCells.find({x, y});
      if (found == FCells.end()) continue;
      for (const int vertex : found->second) {
        if (const double apart = FVertices[vertex].Point.DistanceTo(point); apart <= distance) {
          distance = apart;
          nearest = vertex;
        }
      }
    }
  }
  if (nearest >= 0) return nearest;
  const int vertex = CountOf(FVertices);
  FVertices.push_back({point, {}, vertex});
  FCells[CellOf(point)].push_back(vertex);
  return vertex;
}

int TRouteFaces::Root(int vertex) {
  while (FVertices[vertex].Parent != vertex) {
    int& parent = FVertices[vertex].Parent;
    parent = FVertices[parent].Parent;
    vertex = parent;
  }
  return vertex;
}

int TRouteFaces::EdgeAlong(int from, TPoint2D to) const {
  const TPoint2D start = FVertices[from].Point;
  const TLine2D way{start, to};
  for (const int half : FVertices[from].Out) {
    const TPoint2D end = FVertices[FEdges[half ^ 1].Origin].Point;
    if ((end - start).DotMul(to - start) <= 0) continue;
    if (way.IsOn(end, kSameVertex) || TLine2D{start, end}.IsOn(to, kSameVertex)) return half;
  }
  return -1;
}

int TRouteFaces::NewEdge(int from, int to, TTreeData segment, double fromParam, double toParam) {
  const TPoint2D along = FCrossings.Line(segment).Vector();
  const double origin = FCrossings.Pos(segment);
  const TGeInterval positions{origin + fromParam, origin + toParam};
  const int half = CountOf(FEdges);
  FEdges.push_back({from, half, std::atan2(along.Y, along.X), segment, positions});
  FEdges.push_back({to, half ^ 1, std::atan2(-along.Y, -along.X), segment, positions});
  return half;
}

void TRouteFaces::Attach(int half) {
  std::vector<int>& out = FVertices[FEdges[half].Origin].Out;
  const auto place =
      std::ranges::upper_bound(out, FEdges[half].Angle, {}, [&](int edge) { return FEdges[edge].Angle; });
  const auto index = place - out.begin();
  out.insert(place, half);
  const auto count = std::ssize(out);
  const int clockwise = out[(index + count - 1) % count];
  const int anticlockwise = out[(index + 1) % count];
  // A face that arrives along the one anticlockwise of it now leaves along it, and one that arrives along it leaves
  // along the one clockwise of it: each face keeps the cuts on its left.
  FEdges[anticlockwise ^ 1].Next = half;
  FEdges[half ^ 1].Next = clockwise;
}

void TRouteFaces::Detach(int half) {
  std::vector<int>& out = FVertices[FEdges[half].Origin].Out;
  const auto index = std::ranges::find(out, half) - out.begin();
  const auto count = std::ssize(out);
  if (count > 1) FEdges[out[(index + 1) % count] ^ 1].Next = out[(index + count - 1) % count];
  out.erase(out.begin() + index);
}

std::optional<TRouteLoop> TRouteFaces::PieceClosedBy(int half) const {
  const TPoint2D origin = FVertices[FEdges[half].Origin].Point;
  // Twice the area that the step along the edge sweeps round the origin, anticlockwise.
  const auto sweep = [&](int edge) {
    return (FVertices[FEdges[edge].Origin].Point - origin)
        .CrossMul(FVertices[FEdges[FEdges[edge].Next].Origin].Point - origin);
  };
  std::array<int, 2> at{half, half ^ 1};
  std::array<double, 2> twiceArea{0, 0};
  int side = 0;
  for (;; side ^= 1) {
    twiceArea[side] += sweep(at[side]);
    at[side] = FEdges[at[side]].Next;
    // One walk has come onto the other's side: the cut joined two cuts that enclose nothing between them.
    if (at[side] == (half ^ side ^ 1)) return std::nullopt;
    if (at[side] == (half ^ side)) break;
  }
  if (twiceArea[side] > 2 * kLeastArea) return Loop(half ^ side);
  // That was the sheet round the cuts, so the other side is the piece.
  const int other = side ^ 1;
  for (; at[other] != (half ^ other); at[other] = FEdges[at[other]].Next) twiceArea[other] += sweep(at[other]);
  if (twiceArea[other] > 2 * kLeastArea) return Loop(half ^ other);
  return std::nullopt;
}

TRouteLoop TRouteFaces::Loop(int first) const {
  TRouteLoop loop;
  std::vector<TGeInterval> runs;
  std::vector<int> halves;
  int half = first;
  do {
    loop.Outline.Add(FVertices[FEdges[half].Origin].Point);
    runs.push_back(FEdges[half].Positions);
    halves.push_back(half);
    half = FEdges[half].Next;
  } while (half != first);
  loop.Outline.Add(loop.Outline.Points.front());
  loop.Stretches = JoinAbutting(std::move(runs));
  // A cut with the piece on both sides of it is walked both ways round the face.
  std::vector<int> sorted = halves;
  std::ranges::sort(sorted);
  loop.IsSlit.reserve(halves.size());
  for (const int each : halves) loop.IsSlit.push_back(std::ranges::binary_search(sorted, each ^ 1));
  return loop;
}

}  // namespace dravik::commonline
