#include <benchmark/benchmark.h>

#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik {
namespace {

/// The argument is the number of squares along each side of the grid.
void FlyScanOfSquares(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  std::optional<test::TestDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.emplace().KeepsSnapshots = false;
    for (int i = 0; i < side * side; ++i) {
      const TPoint2D corner{15.0 * (i % side), 15.0 * (i / side)};
      drawing->Add(test::Rectangle(corner, corner + TPoint2D{10, 10}));
    }
    drawing->SelectAll();
    state.ResumeTiming();
    drawing->Run("FlyScan", 3);
  }
  state.counters["curves"] = CountOf(drawing->Curves());
}
BENCHMARK(FlyScanOfSquares)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik
