#include <benchmark/benchmark.h>

#include "tests/CAD/Dravik/leads/LeadCheckFixtures.h"
#include "tests/kit/TestDrawing.h"

namespace dravik::test {
namespace {

/// "ClearLeadParams" on one part of a sheet of parts with four holes, and Undo: a click on one part of a full sheet.
void ClearLeadsOfOnePart(benchmark::State& state) {
  const TZorShapeList members = LedSquareWithHoles();
  const TBlockPtr block = Block(members);
  const auto parts = static_cast<int>(state.range(0) / CountOf(members));
  const int columns = Ceil(std::sqrt(parts));
  TZorShapeList inserts;
  for (int i = 0; i < parts; ++i) inserts.push_back(block->NewInsert({60.0 * (i % columns), 60.0 * (i / columns)}));
  TestDrawing drawing(inserts);
  drawing.KeepsSnapshots = false;
  drawing.Select({inserts[parts / 2]});
  for (auto _ : state) drawing.Run("ClearLeadParams").Undo();
  state.counters["curves"] = static_cast<double>(drawing.Curves().size());
}
BENCHMARK(ClearLeadsOfOnePart)->Arg(20'000)->Arg(80'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::test
