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

/// A side of a cell of a square lattice, from its lower left corner.
struct TEdge {
  int X = 0;
  int Y = 0;
  bool IsUpright = false;

  TCorner Start() const { return {X, Y}; }
  TCorner End() const { return IsUpright ? TCorner{X, Y + 1} : TCorner{X + 1, Y}; }
};

/// Routes over the sides of an n by n lattice, and their verdicts by the cells alone: a cut that runs along a side of a
/// cell which the cuts before it have parted from the outside runs through steel cut free.
class TLattice {
 public:
  explicit TLattice(int cells) : FCells(cells) {}

  std::vector<TEdge> AllEdges() const {
    std::vector<TEdge> edges;
    for (int y = 0; y <= FCells; ++y) {
      for (int x = 0; x <= FCells; ++x) {
        if (x < FCells) edges.push_back({x, y, false});
        if (y < FCells) edges.push_back({x, y, true});
      }
    }
    return edges;
  }

  /// The edges of each piece in cutting order. Nothing passes the failing piece.
  int FailingPart(const std::vector<std::vector<TEdge>>& pieces) const {
    std::vector<bool> cut(2 * (FCells + 1) * (FCells + 1));
    for (int part = 0; part < CountOf(pieces); ++part) {
      for (const TEdge& edge : pieces[part]) {
        const std::vector<bool> free = CutFreeCells(cut);
        const auto isFree = [&](int x, int y) { return IsCell(x, y) && free[y * FCells + x]; };
        const bool bordersFree = edge.IsUpright ? isFree(edge.X - 1, edge.Y) || isFree(edge.X, edge.Y)
                                                : isFree(edge.X, edge.Y - 1) || isFree(edge.X, edge.Y);
        if (bordersFree) return part;
        cut[IndexOf(edge)] = true;
      }
    }
    return kAccepted;
  }

 private:
  bool IsCell(int x, int y) const { return x >= 0 && y >= 0 && x < FCells && y < FCells; }
  int IndexOf(const TEdge& edge) const { return 2 * (edge.Y * (FCells + 1) + edge.X) + (edge.IsUpright ? 1 : 0); }

  /// The cells that no way across uncut sides joins to the outside.
  std::vector<bool> CutFreeCells(const std::vector<bool>& cut) const {
    std::vector<bool> free(FCells * FCells, true);
    std::vector<TCorner> open;
    const auto reach = [&](int x, int y, const TEdge& side) {
      if (cut[IndexOf(side)] || !IsCell(x, y) || !free[y * FCells + x]) return;
      free[y * FCells + x] = false;
      open.push_back({x, y});
    };
    for (int i = 0; i < FCells; ++i) {
      reach(i, 0, {i, 0, false});
      reach(i, FCells - 1, {i, FCells, false});
      reach(0, i, {0, i, true});
      reach(FCells - 1, i, {FCells, i, true});
    }
    while (!open.empty()) {
      const auto [x, y] = open.back();
      open.pop_back();
      reach(x - 1, y, {x, y, true});
      reach(x + 1, y, {x + 1, y, true});
      reach(x, y - 1, {x, y, false});
      reach(x, y + 1, {x, y + 1, false});
    }
    return free;
  }

  int FCells;
};

struct TLatticeRoute {
  TVPolyline2DList Route;
  std::vector<std::vector<TEdge>> Pieces;
};

/// Four fifths of the sides of the lattice in random order, each piece a random walk over the sides not yet taken and
/// so a mix of single sides and chains; collinear sides in a row are one segment when `mergesInLine`.
TLatticeRoute RandomRoute(const TLattice& lattice, std::mt19937& random, bool mergesInLine) {
  std::vector<TEdge> edges = lattice.AllEdges();
  std::ranges::shuffle(edges, random);
  edges.resize(edges.size() - edges.size() / 5);

  TLatticeRoute result;
  while (!edges.empty()) {
    std::vector<TEdge>& piece = result.Pieces.emplace_back(1, edges.back());
    edges.pop_back();
    const bool isReversed = random() % 2;
    TCorner end = isReversed ? piece[0].Start() : piece[0].End();
    TVPolyline2D polyline{{(isReversed ? piece[0].End() : piece[0].Start()).Place(), end.Place()}};
    while (random() % 4 != 0) {
      const auto next =
          std::ranges::find_if(edges, [&](const TEdge& edge) { return edge.Start() == end || edge.End() == end; });
      if (next == edges.end()) break;
      end = next->Start() == end ? next->End() : next->Start();
      piece.push_back(*next);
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

TEST(RouteRational, JudgesRandomLatticeRoutesAsTheCellsCutFreeDo) {
  std::mt19937 random(20261229);
  int refused = 0;
  int disagreements = 0;
  constexpr int kRoutes = 4000;
  for (int index = 0; index < kRoutes; ++index) {
    const TLattice lattice(2 + index % 3);
    const TLatticeRoute route = RandomRoute(lattice, random, index % 2);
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
  EXPECT_GT(refused, kRoutes / 4);
  EXPECT_LT(refused, kRoutes * 3 / 4);
}

}  // namespace
}  // namespace dravik::commonline
