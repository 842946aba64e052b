#include <random>

#include <benchmark/benchmark.h>

#include "CAD/Dravik/sequence/SortParam.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::sequence {
namespace {

using namespace test;

/// The points of a square lattice, each up to a fifth of the pitch off its place, shuffled.
std::vector<TPoint2D> Scattered(int count, double pitch) {
  std::mt19937 random(1);
  std::uniform_real_distribution<double> jitter(0, pitch / 5);
  const int columns = Ceil(std::sqrt(count));
  std::vector<TPoint2D> points;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    points.push_back({pitch * (i % columns) + jitter(random), pitch * row + jitter(random)});
  }
  std::shuffle(points.begin(), points.end(), random);
  return points;
}

TZorShapeList PartsWithFourHoles(int count) {
  const TBlockPtr block = Block(
      {Circle({8, 8}, 3), Circle({32, 22}, 3), Circle({32, 8}, 3), Circle({8, 22}, 3), Outline(Rectangle(40, 30))});
  TZorShapeList parts;
  for (const TPoint2D place : Scattered(count, 55)) parts.push_back(block->NewInsert(place));
  return parts;
}

/// Its outline has a vertex for every fourth hole.
TZorShapeList OnePartWithHoles(int count) {
  constexpr double kPitch = 10;
  TZorShapeList holes;
  for (const TPoint2D center : Scattered(count, kPitch)) holes.push_back(Circle(center, 2));
  const double side = kPitch * (std::sqrt(count) + 2);
  const int corners = count / 4;
  std::vector<TPoint2D> rim;
  for (int i = 0; i < corners; ++i)
    rim.push_back(TPoint2D{side, side} / 2 + TPoint2D::Polar(side, kTwoPi * i / corners));
  return {Part(Polygon(rim), holes)};
}

void Sort(benchmark::State& state, TZorShapeList (*makeShapes)(int), int style, bool movesStarts) {
  TestDrawing drawing(makeShapes(static_cast<int>(state.range(0))));
  drawing.KeepsSnapshots = false;
  for (auto _ : state) {
    drawing.RunWith("sort", TSortParam{.OuterSortType = style, .OuterSortStartPt = movesStarts});
    state.PauseTiming();
    drawing.Undo();
    state.ResumeTiming();
  }
}

void PartCounts(benchmark::internal::Benchmark* run) { run->Arg(1250)->Arg(5000)->Unit(benchmark::kMillisecond); }
void HoleCounts(benchmark::internal::Benchmark* run) { run->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(Sort, partsNearest, PartsWithFourHoles, TSortStyle::Nearest, false)->Apply(PartCounts);
BENCHMARK_CAPTURE(Sort, partsTour, PartsWithFourHoles, TSortStyle::Tour, false)->Apply(PartCounts);
BENCHMARK_CAPTURE(Sort, partsTourWithStarts, PartsWithFourHoles, TSortStyle::Tour, true)->Apply(PartCounts);
BENCHMARK_CAPTURE(Sort, holesNearest, OnePartWithHoles, TSortStyle::Nearest, false)->Apply(HoleCounts);
BENCHMARK_CAPTURE(Sort, holesTour, OnePartWithHoles, TSortStyle::Tour, false)->Arg(750)->Arg(3000)->Apply(HoleCounts);
BENCHMARK_CAPTURE(Sort, holesTourWithStarts, OnePartWithHoles, TSortStyle::Tour, true)->Apply(HoleCounts);

}  // namespace
}  // namespace dravik::sequence
