#include <benchmark/benchmark.h>

#include "tests/CAD/Dravik/leads/LeadCheckFixtures.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::test {
namespace {

void RunCheckLead(benchmark::State& state, const TZorShapeList& shapes) {
  TestDrawing drawing(shapes);
  drawing.KeepsSnapshots = false;
  for (auto _ : state) drawing.Run("CheckLead").Undo();
}

/// A scalloped disc with two arcs for every five holes.
void CheckLeadOfHolesInArcs(benchmark::State& state) {
  const int holes = static_cast<int>(state.range(0));
  const int columns = Ceil(std::sqrt(holes));
  const int arcs = holes * 2 / 5;
  const TCircle2D rim{{10.0 * columns, 10.0 * columns}, 20.0 * columns};
  std::vector<TZorPolyPoint> points;
  for (int i = 0; i < arcs; ++i) points.push_back({rim.PointAtAngle(kTwoPi * i / arcs), 0.3});
  TZorShapeList shapes{LedAt(Outline(std::make_shared<TZorLwPolyline>(points, true)), rim.PointAtAngle(kPi / arcs))};
  for (int i = 0; i < holes; ++i) {
    const TPoint2D center{20.0 * (i % columns), 20.0 * (i / columns)};
    shapes.push_back(LedAt(Circle(center, 6), center + TPoint2D{6, 0}));
  }
  RunCheckLead(state, shapes);
}
BENCHMARK(CheckLeadOfHolesInArcs)->Arg(1250)->Arg(5000)->Unit(benchmark::kMillisecond);

/// Parts with four holes, `gap` apart. A wide gap needs no repair, a narrow one a short search for every outline, and
/// none the whole search.
void CheckLeadOfSheet(benchmark::State& state, double gap) {
  const TBlockPtr block = Block(LedSquareWithHoles());
  const int columns = Ceil(std::sqrt(state.range(0)));
  TZorShapeList parts;
  for (int i = 0; i < state.range(0); ++i)
    parts.push_back(block->NewInsert({(50 + gap) * (i % columns), (50 + gap) * (i / columns)}));
  RunCheckLead(state, parts);
}
BENCHMARK_CAPTURE(CheckLeadOfSheet, Sound, 10)->Arg(5000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckLeadOfSheet, Tight, 3)->Arg(5000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckLeadOfSheet, Touching, 0)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::test
