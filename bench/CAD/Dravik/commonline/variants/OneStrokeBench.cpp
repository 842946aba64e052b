#include <benchmark/benchmark.h>

#include "CAD/Dravik/package.h"
#include "host/nesting/CommonLinePlan.h"
#include "tests/kit/CommonLines.h"

namespace dravik::commonline {
namespace {

/// The generator alone, on a square grid whose edges are found beforehand, with a gap of 1.
void GridWithGap(benchmark::State& state, const char* className) {
  InitializePackage();
  const std::unique_ptr<IPathGenerator> generator = NewPathGenerator(className);
  dynamic_cast<THostedGenerator&>(*generator).Param.Cuts.FGapDis = 1;
  const auto count = static_cast<int>(state.range(0));
  const TCommonLineGroup group = CloneAsGroup(test::RectangleGrid(count, count));
  for (auto _ : state) {
    if (!generator->Run(group).IsOk()) state.SkipWithError("The grid was refused.");
  }
}
BENCHMARK_CAPTURE(GridWithGap, oneStroke, "TUnicursalPathGenerator")->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GridWithGap, snake, "TSnakePathGenerator")->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::commonline
