#include <benchmark/benchmark.h>

#include "CAD/Dravik/leads/LeadLocator.h"
#include "host/app/AppSystem.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/LeadAvoidance.h"
#include "tests/CAD/Dravik/leads/LeadCheckFixtures.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::test {
namespace {

/// Locates the curves of the benchmark's number of placements, in a square grid.
void LocateGrid(benchmark::State& state, const TZorShapeList& members, double pitch, const TLeadDefaults& defaults) {
  const TBlockPtr block = Block(members);
  const int columns = Ceil(std::sqrt(state.range(0)));
  TestDrawing drawing;
  for (int i = 0; i < state.range(0); ++i)
    drawing.Add(block->NewInsert({pitch * (i % columns), pitch * (i / columns)}));
  CADConfig().LeadDefaults = defaults;
  AppSys().RegisterService<ILeadAvoidance>(std::make_shared<TSharedEdgeAvoidance>());
  const TCurveList curves = drawing.Curves();
  for (auto _ : state) leads::TCADLeadLocator(drawing.View()).LocateLead({curves.begin(), curves.end()}, false);
  AppSys().RegisterService<ILeadAvoidance>(nullptr);
}

void LocateLeadOfCircles(benchmark::State& state) {
  LocateGrid(state, {LedAt(Outline(Circle({}, 10)), {10, 0}, StraightLeadOf(5, 70))}, 30, {});
}
BENCHMARK(LocateLeadOfCircles)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

/// Parts with four holes, `gap` apart.
void LocateLeadOfSheet(benchmark::State& state, double gap, const TLeadDefaults& defaults) {
  LocateGrid(state, LedSquareWithHoles(), 50 + gap, defaults);
}
BENCHMARK_CAPTURE(LocateLeadOfSheet, Corners, 8, {.PreferVertex = true})
    ->Arg(5000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LocateLeadOfSheet, SharedEdges, 0, {.PreferLongEdge = true})
    ->Arg(5000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::test
