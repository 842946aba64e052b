#include <random>

#include <gtest/gtest.h>

#include "CAD/Dravik/commonline/graphs/CutRoute.h"

namespace dravik::commonline {
namespace {

constexpr int kAccepted = -1;
constexpr double kPitch = 10;

/// A corner of the lattice, in cells.
struct TCorner {
  int X = 0;
  int Y = 0;

  friend bool operator==(const TCorner&, const TCorner&) = default;
  TPoint2D Place() const { return TPoint2D{double(X), double(Y)} * kPitch; }
};

enum class TEdgeKind { Across, Upright, Rising, Falling };

/// A side of a cell of a square lattice, or one of its diagonals, by the lower left corner of the cell.
struct TEdge {
  int X = 0;
  int Y = 0;
  TEdgeKind Kind = TEdgeKind::Across;
  /// Among the edges of its lattice.
  int Index = 0;

  TCorner Start() const { return Kind == TEdgeKind::Falling ? TCorner{X + 1, Y} : TCorner{X, Y}; }
  TCorner End() const {
    switch (Kind) {
      case TEdgeKind::Across: return {X + 1, Y};
      case TEdgeKind::Upright: return {X, Y + 1};
      case TEdgeKind::Rising: return {X + 1, Y + 1};
      case TEdgeKind::Falling: return {X, Y + 1};
    }
    return {};
  }
};

/// An edge in the direction in which it is cut.
struct TTraversal {
  int Edge = 0;
  bool IsReversed = false;
};

/// Routes over the edges of an n by n lattice, and their verdicts by its faces alone: a cut that runs along a wall of a
/// face which the cuts before it have parted from the outside runs through steel cut free. The faces are the cells, or
/// with the diagonals the four triangles into which they part each cell; a wall is a side, or half a diagonal.
class TLattice {
 public:
  TLattice(int cells, bool withDiagonals) : FCells(cells), FOutside(4 * cells * cells), FFaceWalls(FOutside + 1) {
    const auto face = [&](int x, int y, int quarter) {
      return x < 0 || y < 0 || x >= cells || y >= cells ? FOutside : 4 * (y * cells + x) + quarter;
    };
    enum { kBelow, kRight, kAbove, kLeft };
    for (int y = 0; y <= cells; ++y) {
      for (int x = 0; x <= cells; ++x) {
        if (x < cells) AddEdge({x, y, TEdgeKind::Across}, {{face(x, y - 1, kAbove), face(x, y, kBelow)}});
        if (y < cells) AddEdge({x, y, TEdgeKind::Upright}, {{face(x - 1, y, kRight), face(x, y, kLeft)}});
        if (x == cells || y == cells) continue;
        // Without them, the diagonals stay uncut and join the four triangles of a cell.
        AddEdge({x, y, TEdgeKind::Rising},
                {{face(x, y, kBelow), face(x, y, kLeft)}, {face(x, y, kRight), face(x, y, kAbove)}}, withDiagonals);
        AddEdge({x, y, TEdgeKind::Falling},
                {{face(x, y, kBelow), face(x, y, kRight)}, {face(x, y, kAbove), face(x, y, kLeft)}}, withDiagonals);
      }
    }
  }

  /// Those that a route may take.
  const std::vector<TEdge>& Edges() const { return FOffered; }

  /// Nothing passes the failing piece.
  int FailingPart(const std::vector<std::vector<TTraversal>>& pieces) const {
    std::vector<bool> cut(FWalls.size());
    for (int part = 0; part < CountOf(pieces); ++part) {
      for (const auto& [edge, isReversed] : pieces[part]) {
        std::vector<int> walls = FEdgeWalls[edge];
        if (isReversed) std::ranges::reverse(walls);
        for (const int wall : walls) {
          const std::vector<bool> free = CutFreeFaces(cut);
          if (free[FWalls[wall].first] || free[FWalls[wall].second]) return part;
          cut[wall] = true;
        }
      }
    }
    return kAccepted;
  }

 private:
  /// The walls from its start, each with the faces on either side.
  void AddEdge(TEdge edge, std::vector<std::pair<int, int>> walls, bool isOffered = true) {
    edge.Index = CountOf(FEdgeWalls);
    if (isOffered) FOffered.push_back(edge);
    std::vector<int>& ofEdge = FEdgeWalls.emplace_back();
    for (const auto& [one, other] : walls) {
      ofEdge.push_back(CountOf(FWalls));
      FFaceWalls[one].push_back(CountOf(FWalls));
      FFaceWalls[other].push_back(CountOf(FWalls));
      FWalls.push_back({one, other});
    }
  }

  /// The faces that no way across uncut walls joins to the outside, which itself is never free.
  std::vector<bool> CutFreeFaces(const std::vector<bool>& cut) const {
    std::vector<bool> free(FOutside + 1, true);
    free[FOutside] = false;
    std::vector<int> open{FOutside};
    while (!open.empty()) {
      const int face = open.back();
      open.pop_back();
      for (const int wall : FFaceWalls[face]) {
        const int beyond = FWalls[wall].first == face ? FWalls[wall].second : FWalls[wall].first;
        if (cut[wall] || !free[beyond]) continue;
        free[beyond] = false;
        open.push_back(beyond);
      }
    }
    return free;
  }

  int FCells;
  int FOutside;
  std::vector<TEdge> FOffered;
  std::vector<std::pair<int, int>> FWalls;
  std::vector<std::vector<int>> FEdgeWalls;
  std::vector<std::vector<int>> FFaceWalls;
};

struct TLatticeRoute {
  TVPolyline2DList Route;
  std::vector<std::vector<TTraversal>> Pieces;
};

/// The edges of the lattice but `leftOut` of them in random order, each piece a random walk over the edges not yet
/// taken and so a mix of single edges and chains; collinear edges in a row are one segment when `mergesInLine`.
TLatticeRoute RandomRoute(const TLattice& lattice, double leftOut, std::mt19937& random, bool mergesInLine) {
  std::vector<TEdge> edges = lattice.Edges();
  std::ranges::shuffle(edges, random);
  edges.resize(edges.size() - static_cast<std::size_t>(static_cast<double>(edges.size()) * leftOut));

  TLatticeRoute result;
  while (!edges.empty()) {
    const TEdge first = edges.back();
    edges.pop_back();
    const bool isReversed = random() % 2;
    std::vector<TTraversal>& piece = result.Pieces.emplace_back(1, TTraversal{first.Index, isReversed});
    TCorner end = isReversed ? first.Start() : first.End();
    TVPolyline2D polyline{{(isReversed ? first.End() : first.Start()).Place(), end.Place()}};
    while (random() % 4 != 0) {
      const auto next =
          std::ranges::find_if(edges, [&](const TEdge& edge) { return edge.Start() == end || edge.End() == end; });
      if (next == edges.end()) break;
      piece.push_back({next->Index, next->End() == end});
      end = next->Start() == end ? next->End() : next->Start();
      edges.erase(next);
      const TPoint2D corner = polyline.Points.back();
      const TPoint2D before = polyline.Points[polyline.Count() - 2];
      if (mergesInLine && fEqual((corner - before).CrossMul(end.Place() - corner), 0)) polyline.Points.pop_back();
      polyline.Add(end.Place());
    }
    result.Route.push_back(std::move(polyline));
  }
  return result;
}

std::string Describe(const TVPolyline2DList& route) {
  std::string text;
  for (const TVPolyline2D& polyline : route) {
    text += "\n ";
    for (const TPoint2D point : polyline.Points) text += " " + point.ToString();
  }
  return text;
}

/// Compares the verdicts on random routes with those of the lattice, on 2 to 4 cells a side, and says where they
/// differ.
void ExpectTheVerdictsOfTheLattice(bool withDiagonals, double leftOut, int routeCount, unsigned seed) {
  std::mt19937 random(seed);
  int refused = 0;
  int disagreements = 0;
  for (int index = 0; index < routeCount; ++index) {
    const TLattice lattice(2 + index % 3, withDiagonals);
    const TLatticeRoute route = RandomRoute(lattice, leftOut, random, index % 2);
    const int expected = lattice.FailingPart(route.Pieces);
    if (expected != kAccepted) ++refused;
    // With the check for nested pieces, which here never fails, it knows every piece and takes no short cut.
    for (const bool checkSelf : {false, true}) {
      TRouteRational check(route.Route, checkSelf, false);
      const int failPart = check.JudgeRational() ? kAccepted : check.FailPart;
      if (failPart == expected) continue;
      if (++disagreements <= 5) {
        ADD_FAILURE() << "fails at " << failPart << ", not " << expected << (checkSelf ? " with" : " without")
                      << " the check for nested pieces" << Describe(route.Route);
      }
    }
  }
  EXPECT_EQ(disagreements, 0);
  // Both verdicts are common, so neither a check that accepts everything nor one that refuses everything passes.
  EXPECT_GT(refused, routeCount / 4);
  EXPECT_LT(refused, routeCount * 3 / 4);
}

TEST(RouteRational, JudgesRandomLatticeRoutesAsTheCellsCutFreeDo) {
  ExpectTheVerdictsOfTheLattice(false, 0.2, 4000, 20261229);
}

TEST(RouteRational, JudgesRandomRoutesOverTheDiagonalsOfALatticeAsItsTrianglesCutFreeDo) {
  // The diagonals cross in the middles of the cells, so that a segment meets others along it, at an angle, and the
  // outline of a piece turns by an eighth of a turn where a later cut may pass it. Three fifths are left out, or nearly
  // every route would be refused.
  ExpectTheVerdictsOfTheLattice(true, 0.6, 2000, 20261230);
}

}  // namespace
}  // namespace dravik::commonline
