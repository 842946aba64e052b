#include <functional>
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

  int Cells() const { return FCells; }
  /// Those that a route may take.
  const std::vector<TEdge>& Edges() const { return FOffered; }

  /// Nothing passes the failing piece.
  int FailingPart(const std::vector<std::vector<TTraversal>>& pieces) const {
    std::vector<bool> cut(FWalls.size());
    std::vector<int> pieceOf = CutFreePieces(cut);
    for (int part = 0; part < CountOf(pieces); ++part) {
      for (const auto& [edge, isReversed] : pieces[part]) {
        std::vector<int> walls = FEdgeWalls[edge];
        if (isReversed) std::ranges::reverse(walls);
        for (const int wall : walls) {
          // A wall cut before may be cut again where it parts held steel or two pieces, not through one piece.
          const auto [one, other] = FWalls[wall];
          if (cut[wall] ? pieceOf[one] != kHeld && pieceOf[one] == pieceOf[other]
                        : pieceOf[one] != kHeld || pieceOf[other] != kHeld)
            return part;
          if (cut[wall]) continue;
          cut[wall] = true;
          pieceOf = CutFreePieces(cut);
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

  static constexpr int kHeld = -1;

  /// For each face, the piece cut free that it belongs to, or kHeld where a way across uncut walls joins it to the
  /// outside, which is never free. The faces of one piece are joined by uncut walls.
  std::vector<int> CutFreePieces(const std::vector<bool>& cut) const {
    std::vector<int> pieceOf(FOutside + 1, kHeld - 1);
    const auto spread = [&](int start, int piece) {
      pieceOf[start] = piece;
      std::vector<int> open{start};
      while (!open.empty()) {
        const int face = open.back();
        open.pop_back();
        for (const int wall : FFaceWalls[face]) {
          const int beyond = FWalls[wall].first == face ? FWalls[wall].second : FWalls[wall].first;
          if (cut[wall] || pieceOf[beyond] != kHeld - 1) continue;
          pieceOf[beyond] = piece;
          open.push_back(beyond);
        }
      }
    };
    spread(FOutside, kHeld);
    for (int face = 0, piece = 0; face < FOutside; ++face) {
      if (pieceOf[face] == kHeld - 1) spread(face, piece++);
    }
    return pieceOf;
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

/// Pieces that walk from a random corner over up to `mostSteps` random edges, which may be taken again either way.
/// Where a walk goes on in line, the two edges are one segment half of the time.
TLatticeRoute RandomWalk(const TLattice& lattice, int mostSteps, std::mt19937& random) {
  TLatticeRoute result;
  for (int pieces = 1 + static_cast<int>(random() % 6); pieces > 0; --pieces) {
    const auto anyCorner = [&] { return static_cast<int>(random() % (lattice.Cells() + 1)); };
    TCorner at{anyCorner(), anyCorner()};
    TVPolyline2D polyline{{at.Place()}};
    std::vector<TTraversal>& piece = result.Pieces.emplace_back();
    for (int steps = 1 + static_cast<int>(random() % mostSteps); steps > 0; --steps) {
      std::vector<TEdge> ways;
      std::ranges::copy_if(lattice.Edges(), std::back_inserter(ways),
                           [&](const TEdge& edge) { return edge.Start() == at || edge.End() == at; });
      const TEdge way = ways[random() % ways.size()];
      const bool isReversed = way.End() == at;
      piece.push_back({way.Index, isReversed});
      at = isReversed ? way.Start() : way.End();
      if (const std::size_t count = polyline.Points.size(); count >= 2) {
        const TPoint2D step = polyline.Points[count - 1] - polyline.Points[count - 2];
        const TPoint2D next = at.Place() - polyline.Points[count - 1];
        if (fEqual(step.CrossMul(next), 0) && step.DotMul(next) > 0 && random() % 2) polyline.Points.pop_back();
      }
      polyline.Add(at.Place());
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

using TRouteMaker = std::function<TLatticeRoute(const TLattice& lattice, int index, std::mt19937& random)>;

/// Compares the verdicts on random routes with those of the lattice, on 2 to 4 cells a side, and says where they
/// differ.
void ExpectTheVerdictsOfTheLattice(bool withDiagonals, int routeCount, unsigned seed, const TRouteMaker& makeRoute) {
  std::mt19937 random(seed);
  int refused = 0;
  int disagreements = 0;
  for (int index = 0; index < routeCount; ++index) {
    const TLattice lattice(2 + index % 3, withDiagonals);
    const TLatticeRoute route = makeRoute(lattice, index, random);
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

/// The edges of the lattice but `leftOut` of them, each taken once.
TRouteMaker EdgesOnce(double leftOut) {
  return [leftOut](const TLattice& lattice, int index, std::mt19937& random) {
    return RandomRoute(lattice, leftOut, random, index % 2);
  };
}

TRouteMaker Walks(int mostSteps) {
  return [mostSteps](const TLattice& lattice, int /*index*/, std::mt19937& random) {
    return RandomWalk(lattice, mostSteps, random);
  };
}

TEST(RouteRational, JudgesRandomLatticeRoutesAsTheCellsCutFreeDo) {
  ExpectTheVerdictsOfTheLattice(false, 4000, 20261229, EdgesOnce(0.2));
}

TEST(RouteRational, JudgesRandomRoutesOverTheDiagonalsOfALatticeAsItsTrianglesCutFreeDo) {
  // The diagonals cross in the middles of the cells, so that a segment meets others along it, at an angle, and the
  // outline of a piece turns by an eighth of a turn where a later cut may pass it. Three fifths are left out, or nearly
  // every route would be refused.
  ExpectTheVerdictsOfTheLattice(true, 2000, 20261230, EdgesOnce(0.6));
}

TEST(RouteRational, JudgesRandomWalksThatCutAgainWhatWasCutAsTheLatticeDoes) {
  // A walk comes back along its own cuts and along the outlines of pieces, and runs along cuts that reach into a piece
  // or cross it after it has been cut free.
  ExpectTheVerdictsOfTheLattice(false, 2000, 20261231, Walks(24));
  ExpectTheVerdictsOfTheLattice(true, 2000, 20270101, Walks(8));
}

}  // namespace
}  // namespace dravik::commonline
