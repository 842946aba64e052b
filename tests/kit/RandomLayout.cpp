/*
 * Makes test layouts of parts from a seed. RandomLayout has TLayoutMaker fill an uneven grid with
 * parts cell by cell, keeps the largest group joined by common edges, and shuffles or turns it for
 * some seeds. BrickLayout lays rows of rectangles with a gap between them and joints that nearly
 * line up. Each attempt at a layout draws its choices one after another from a single generator,
 * so a draw that is added, dropped or moved changes what the existing seeds give.
 */
#include <map>
#include <random>

#include "host/kernel/CurveCleanup.h"
#include "host/nesting/CommonLinePlan.h"
#include "tests/kit/CommonLines.h"

namespace dravik::test {
namespace {

using TCells = std::vector<TPoint>;

// The shortest side of a cell is 30, so each half of it, 15, has room for a corner's 6 and half a
// tongue, 5. A tongue that bends inwards there comes within 10 of the cell's centre, 4 away from a
// hole that reaches 6.
constexpr double kTongueRadius = 5;
constexpr double kCornerRadius = 6;
constexpr double kHoleRadius = 6;

/// The cells of each kind of part, from its first one.
const std::vector<TCells> kForms = {{{0, 0}},
                                    {{0, 0}},
                                    {{0, 0}, {1, 0}},
                                    {{0, 0}, {0, 1}},
                                    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
                                    {{0, 0}, {1, 0}, {0, 1}},
                                    {{0, 0}, {1, 0}, {1, 1}},
                                    {{0, 0}, {0, 1}, {1, 1}}};

/// The same with T-shapes, standing and lying.
const std::vector<TCells> kFormsWithTees = [] {
  std::vector<TCells> forms = kForms;
  forms.insert(forms.end(), {{{0, 0}, {1, 0}, {2, 0}, {1, 1}},
                             {{0, 0}, {-1, 1}, {0, 1}, {1, 1}},
                             {{0, 0}, {0, 1}, {0, 2}, {1, 1}},
                             {{0, 0}, {0, 1}, {0, 2}, {-1, 1}}});
  return forms;
}();

/// Tiles a grid of uneven columns and rows with parts. A tongue belongs to a side of the grid, so both neighbours fit.
class TLayoutMaker {
 public:
  TLayoutMaker(int seed, const std::vector<TCells>& forms)
      : FRandom(seed), FForms(forms), FXs(GridLines(3 + Below(3))), FYs(GridLines(3 + Below(3))) {}

  TZorShapeList Parts() {
    for (int row = 0; row + 1 < CountOf(FYs); ++row) {
      for (int column = 0; column + 1 < CountOf(FXs); ++column) {
        // No form reaches back to a cell scanned before its first one, so a free cell skipped
        // here, about one in seven, stays empty.
        if (IsFree({column, row}) && Below(7) != 0) AddPart(TakeCells({column, row}));
      }
    }
    return FParts;
  }

  /// The standard distributions differ between libraries.
  int Below(int count) { return static_cast<int>(FRandom() % static_cast<unsigned>(count)); }

 private:
  // Gives count + 1 lines, the first at 0 and each 30 to 79.75 beyond the last.
  std::vector<double> GridLines(int count) {
    std::vector<double> lines{0};
    while (CountOf(lines) <= count) lines.push_back(lines.back() + 30 + Below(200) * 0.25);
    return lines;
  }

  TPoint2D At(TPoint node) const { return {FXs[node.X], FYs[node.Y]}; }
  bool IsFree(TPoint cell) const {
    return cell.X >= 0 && cell.Y >= 0 && cell.X + 1 < CountOf(FXs) && cell.Y + 1 < CountOf(FYs) &&
           !FTaken.contains(cell);
  }

  TCells TakeCells(TPoint first) {
    TCells cells = FForms[Below(CountOf(FForms))];
    for (TPoint& cell : cells) cell = {cell.X + first.X, cell.Y + first.Y};
    // A form that leaves the grid or meets a taken cell shrinks to its first cell, which the
    // caller has found free.
    if (!std::ranges::all_of(cells, [&](TPoint cell) { return IsFree(cell); })) cells = {first};
    FTaken.insert(cells.begin(), cells.end());
    return cells;
  }

  /// The nodes round the cells, counter-clockwise.
  static TCells Boundary(const TCells& cells) {
    // Each cell adds its four sides counter-clockwise, but a side already there the other way
    // round is removed instead. Two cells side by side have 8 sides and lose the shared pair,
    // which leaves 6. The walk below needs a single loop with one side leaving each node, so a
    // form's cells must join along sides and enclose no gap.
    std::set<std::pair<TPoint, TPoint>> sides;
    for (const auto [x, y] : cells) {
      const TCells corners{{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}, {x, y}};
      for (int i = 0; i < 4; ++i) {
        if (sides.erase({corners[i + 1], corners[i]}) == 0) sides.emplace(corners[i], corners[i + 1]);
      }
    }
    const std::map<TPoint, TPoint> next(sides.begin(), sides.end());
    TCells nodes{next.begin()->first};
    while (nodes.size() < next.size()) nodes.push_back(next.at(nodes.back()));
    return nodes;
  }

  double TongueBulge(TPoint from, TPoint to) {
    // The draw is made once for a side, from its lower node, and kept. The neighbour that runs
    // along it the other way gets the negated bulge, which is the same arc. A bulge of 1 or -1 is
    // a half circle.
    if (to < from) return -TongueBulge(to, from);
    if (!FTongues.contains({from, to})) FTongues[{from, to}] = Below(8) == 0 ? 1 - 2 * Below(2) : 0;
    return FTongues.at({from, to});
  }

  TPolylinePtr OutlineThrough(const TCells& nodes) {
    const bool hasRoundCorners = Below(5) == 0;
    const int count = CountOf(nodes);
    std::vector<TZorPolyPoint> points;
    for (int i = 0; i < count; ++i) {
      const TPoint2D here = At(nodes[i]);
      const TPoint2D next = At(nodes[(i + 1) % count]);
      const TPoint2D in = (here - At(nodes[(i + count - 1) % count])).Normal();
      const TPoint2D out = (next - here).Normal();
      // Only a left turn of the counter-clockwise boundary is rounded; an inner corner stays
      // sharp. A bulge is the tangent of a quarter of the arc's angle, so tan(pi / 8) gives a
      // quarter circle.
      if (hasRoundCorners && in.CrossMul(out) > 0) {
        points.insert(points.end(), {{here - in * kCornerRadius, std::tan(kPi / 8)}, {here + out * kCornerRadius}});
      } else {
        points.push_back({here});
      }
      if (const double bulge = TongueBulge(nodes[i], nodes[(i + 1) % count]); bulge != 0) {
        const TPoint2D middle = MidPoint(here, next);
        points.insert(points.end(), {{middle - out * kTongueRadius, bulge}, {middle + out * kTongueRadius}});
      }
    }
    std::rotate(points.begin(), points.begin() + Below(CountOf(points)), points.end());
    const auto outline = std::make_shared<TZorLwPolyline>(points, true);
    RemoveColinear(*outline, kDefaultEpsilon);
    outline->SetPathStartParam(0);
    if (Below(3) == 0) outline->ReverseDir();
    return outline;
  }

  void AddPart(const TCells& cells) {
    const TPoint2D center = MidPoint(At(cells.front()), At({cells.front().X + 1, cells.front().Y + 1}));
    const TPoint2D reach{kHoleRadius, kHoleRadius};
    TZorShapeList holes;
    // Of ten kinds, two have a round hole, two a square one and six none. Kind 0 also gets a disc
    // as a part of its own that fills the hole.
    const int kind = Below(10);
    if (kind == 0 || kind == 1) holes.push_back(Circle(center, kHoleRadius));
    if (kind == 2 || kind == 3) holes.push_back(Rectangle(center - reach, center + reach));
    if (kind == 0) FParts.push_back(Part(Outline(Circle(center, kHoleRadius))));
    FParts.push_back(Part(Outline(OutlineThrough(Boundary(cells))), holes));
  }

  // Declared before the grid lines, whose initialisers already draw from it.
  std::mt19937 FRandom;
  const std::vector<TCells>& FForms;
  std::vector<double> FXs;
  std::vector<double> FYs;
  std::set<TPoint> FTaken;
  std::map<std::pair<TPoint, TPoint>, double> FTongues;
  TZorShapeList FParts;
};

TZorShapeList LargestGroup(const TZorShapeList& parts) {
  const std::vector<std::vector<int>> sets = ConnectedParts({parts, FindCommonEdges(parts), {}});
  TZorShapeList group;
  if (sets.empty()) return group;
  for (const int part : std::ranges::max(sets, {}, &std::vector<int>::size)) group.push_back(parts[part]);
  return group;
}

}  // namespace

TZorShapeList RandomLayout(int seed, bool withTees) {
  TLayoutMaker maker(seed, withTees ? kFormsWithTees : kForms);
  TZorShapeList parts = LargestGroup(maker.Parts());
  // Where no group is found, a far-off seed takes over, and its remainders count from then on:
  // seed 0 would go on as 1'000'000, which is turned but not shuffled.
  if (parts.empty()) return RandomLayout(seed + 1'000'000, withTees);
  if (seed % 3 == 0) {
    for (int i = CountOf(parts) - 1; i > 0; --i) std::swap(parts[i], parts[maker.Below(i + 1)]);
  }
  if (seed % 4 == 0) {
    const double angle = DegToRad(1 + maker.Below(358));
    for (const TShapePtr& part : parts) part->RotateBy(angle, {});
  }
  return parts;
}

TBrickLayout BrickLayout(int seed) {
  std::mt19937 random(seed);
  const auto between = [&](double low, double high) { return low + (high - low) * (random() % 10'001) / 10'000.0; };
  const auto side = [&] { return random() % 2 == 0 ? -1.0 : 1.0; };

  TBrickLayout layout;
  layout.Gap = between(0.2, 0.9);
  const int rows = 2 + static_cast<int>(random() % 2);
  // The middle lines of the joints, the row's ends among them.
  std::vector<double> joints{0};
  for (int brick = 2 + static_cast<int>(random() % 3); brick > 0; --brick)
    joints.push_back(joints.back() + between(30, 80));
  double bottom = 0;
  for (int row = 0; row < rows; ++row) {
    const double height = between(30, 60);
    if (row > 0) {
      // A joint moves by at most 1.5 from the row below, so a brick loses at most 3 a row: one
      // that starts 30 wide still has 24, less the gap, in a third row.
      for (double& joint : joints) joint += side() * between(0.05, 1.5);
    }
    for (int brick = 1; brick < CountOf(joints); ++brick) {
      // Each brick gives up half the gap on every side. With a gap of 0.4 and a joint at 50, one
      // brick ends at 49.8 and the next begins at 50.2.
      const TPoint2D min{joints[brick - 1] + layout.Gap / 2, bottom + layout.Gap / 2};
      const TPoint2D max{joints[brick] - layout.Gap / 2, bottom + height - layout.Gap / 2};
      std::vector<TPoint2D> corners{min, {max.X, min.Y}, max, {min.X, max.Y}};
      std::rotate(corners.begin(), corners.begin() + random() % 4, corners.end());
      if (random() % 2 == 0) std::reverse(corners.begin(), corners.end());
      const TPolylinePtr outline = Polygon(corners);
      layout.Parts.push_back(Part(Outline(outline)));
    }
    bottom += height;
  }
  return layout;
}

}  // namespace dravik::test
