/*
 * Times the path generator on a grid of squares and on a grid of octagons, each with its own
 * cutting parameters. The parts are built before RunEngine is entered, so its loop times the
 * generator alone.
 */
#include <benchmark/benchmark.h>

#include "tests/kit/CommonLines.h"

namespace dravik::test {
namespace {

void RunEngine(benchmark::State& state, const TZorShapeList& parts, const commonline::TCutParams& cuts) {
  commonline::TCoedgeParam param;
  param.Cuts = cuts;
  for (auto _ : state) {
    // A failed run is reported as an error and not as a time.
    if (!RunGenerator("TSinglePartPathGenerator", parts, param).IsOk()) state.SkipWithError("The engine failed.");
  }
}

void SquaresWithOverCutAndGap(benchmark::State& state) {
  // The argument is used for both counts of the grid, so 40 asks for 1600 squares where 20 asks
  // for 400.
  const int side = static_cast<int>(state.range(0));
  RunEngine(state, RectangleGrid(side, side, 50, 50), {.FOverCutLength = 2, .FLightDis = 0.5, .FGapDis = 0.5});
}
BENCHMARK(SquaresWithOverCutAndGap)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

void OctagonsIsoFirst(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  RunEngine(state, OctagonGrid(side, side), {.FIsoFirst = true});
}
BENCHMARK(OctagonsIsoFirst)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::test
