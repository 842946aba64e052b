/*
 * Measures duplicate removal and the import optimizers on drawings of many loose lines. LooseSides
 * builds the lines, and OnLooseSides gives each round a fresh drawing, because the work changes
 * it, and keeps that setup out of the measured time.
 */
#include <algorithm>
#include <random>

#include <benchmark/benchmark.h>

#include "host/app/AppSystem.h"
#include "host/kernel/Cadcfg.h"
#include "host/kernel/ZorOptimizer.h"
#include "tests/kit/Shapes.h"
#include "tests/kit/TestDrawing.h"

namespace dravik {
namespace {

/// The shuffled sides of a grid of decagons, each side `copies` times.
TZorShapeList LooseSides(std::int64_t count, int copies) {
  TZorShapeList sides;
  for (int i = 0; i < count; ++i) {
    const int side = i / copies;
    // With two copies, indices 0 and 1 give side 0, and index 20 gives side 10, the first of the
    // second decagon. Centres lie 30 apart and radii are 10, so neighbours never touch.
    const int cell = side / 10;
    const TCircle2D circle{{30.0 * (cell % 70), 30.0 * (cell / 70)}, 10};
    sides.push_back(test::Line(circle.PointAtAngle(side * kPi / 5), circle.PointAtAngle((side + 1) * kPi / 5)));
  }
  // The fixed seed repeats the same order, which keeps runs comparable.
  std::shuffle(sides.begin(), sides.end(), std::mt19937(1));
  return sides;
}

/// Times `work` alone, on a new drawing each round.
void OnLooseSides(benchmark::State& state, int copies, const std::function<void(test::TestDrawing&)>& work) {
  // Declared outside the loop so that the last drawing is still there for the counter, which thus
  // shows the shapes left after the work.
  std::optional<test::TestDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.emplace(LooseSides(state.range(0), copies)).KeepsSnapshots = false;
    state.ResumeTiming();
    work(*drawing);
  }
  state.counters["shapes"] = CountOf(drawing->Shapes());
}

void RemoveDupOfDoubledLines(benchmark::State& state) {
  OnLooseSides(state, 2, [](test::TestDrawing& drawing) { drawing.SelectAll().Run("RemoveDup"); });
}
BENCHMARK(RemoveDupOfDoubledLines)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void ImportWithAllOptimizers(benchmark::State& state) {
  OnLooseSides(state, 1, [](test::TestDrawing& drawing) {
    CADConfig().RemoveTrivial.Enabled = CADConfig().Smooth.Enabled = CADConfig().SmallLine.Enabled = true;
    AppSys().CallProc("InitRemoveOptimizer");
    TCADDocument::FOptimizers().Optimize(drawing.Portion().GetShapes(), &CADConfig());
  });
}
BENCHMARK(ImportWithAllOptimizers)->Arg(12'500)->Arg(50'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik
