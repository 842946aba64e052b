#include <benchmark/benchmark.h>

#include "tests/CAD/Dravik/commonline/groups/Cells.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::test {
namespace {

/// A square array of cells. Those that touch are a grid; with a gap their sides are matched one by one.
void CoedgeOfCells(benchmark::State& state, double gap) {
  const int side = static_cast<int>(state.range(0));
  TestDrawing drawing(Cells(side, side, gap));
  drawing.KeepsSnapshots = false;
  for (auto _ : state) drawing.SelectAll().Run("Coedge").Undo();
}
BENCHMARK_CAPTURE(CoedgeOfCells, Apart, 0.4)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CoedgeOfCells, Touching, 0)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::test
