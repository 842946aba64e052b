/*
 * Times edits of a drawing's shapes, adding blocks, queries on a large part, and a round trip
 * through XML. The shape edits are small lambdas given to OnFreshDrawing, which calls them once
 * for each line of a newly filled drawing. The other benchmarks prepare their own documents or
 * parts.
 */
#include <benchmark/benchmark.h>

#include "tests/host/kernel/DocumentSamples.h"

namespace dravik {
namespace {

using namespace document_samples;

int SizeOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

/// Times `edit` on a fresh drawing of lines, without the making and the dropping of that drawing.
template <class TEdit>
void OnFreshDrawing(benchmark::State& state, TEdit edit) {
  // These live outside the loop so that the previous document and lists are dropped by the next
  // iteration's set-up, while the clock is paused.
  std::optional<TCADDocument> document;
  TZorShapeList lines;
  TZorShapeList spares;
  for (auto _ : state) {
    state.PauseTiming();
    lines = AddLines(document.emplace().Drawing(), SizeOf(state));
    spares.clear();
    // The copies are made in advance, so that an edit which adds a shape is not charged for
    // cloning it.
    for (const TShapePtr& line : lines) spares.push_back(CloneOf(line));
    state.ResumeTiming();
    // `lines` holds its own pointers, so the reference to a line stays valid after an edit has
    // taken it out of the drawing.
    for (int i = 0; i < CountOf(lines); ++i) edit(document->Drawing().GetShapes(), *lines[i], spares[i]);
  }
}

void AddShapes(benchmark::State& state) {
  OnFreshDrawing(state, [](TZorShapes& shapes, TZorShape&, const TShapePtr& spare) { shapes.Add(spare); });
}
// The count is fixed because the library otherwise picks it from the measured time, which leaves
// out the paused set-up, and could repeat that costly set-up many times.
BENCHMARK(AddShapes)->Apply(Sizes)->Iterations(10);

// Each insert moves the later lines on by one: by the time line i is the reference, it has gone
// from place i to place 2i.
void InsertAtAReference(benchmark::State& state) {
  OnFreshDrawing(state,
                 [](TZorShapes& shapes, TZorShape& line, const TShapePtr& spare) { shapes.InsertAfter(spare, line); });
}
BENCHMARK(InsertAtAReference)->Apply(Sizes)->Iterations(10);

void TakeShapesOut(benchmark::State& state) {
  OnFreshDrawing(state, [](TZorShapes& shapes, TZorShape& line, const TShapePtr&) { shapes.Remove(line); });
}
BENCHMARK(TakeShapesOut)->Apply(Sizes)->Iterations(10);

void SelectRemoveAndRestore(benchmark::State& state) {
  OnFreshDrawing(state, [](TZorShapes&, TZorShape& line, const TShapePtr&) {
    line.SetSelected(true);
    line.Remove();
    line.Restore();
  });
}
BENCHMARK(SelectRemoveAndRestore)->Apply(Sizes)->Iterations(10);

void AddBlocksOfOneName(benchmark::State& state) {
  for (auto _ : state) {
    TCADDocument document;
    // Every block after the first comes with a name that is already in use.
    for (int i = 0; i < SizeOf(state); ++i) document.AddBlock(BlockOf({}, "Part"));
  }
}
BENCHMARK(AddBlocksOfOneName)->Apply(Sizes);

/// As a command does that sets technology on each contour of a part and looks at the part every time.
void AskALargePartForBoxAndOutline(benchmark::State& state) {
  const TBlockPtr block = Plate();
  AddLines(*block, SizeOf(state));
  const TInsertPtr part = block->NewInsert({});
  const TCurveList curves = part->GetLeafCurves();
  for (auto _ : state) {
    part->Refresh();
    // Each change is followed at once by both questions. If an answer took work in proportion to
    // the whole part, four times the curves would take about sixteen times as long.
    for (const TCurvePtr& curve : curves) {
      curve->SetLeadInLength(3);
      benchmark::DoNotOptimize(part->GetBoundBox());
      benchmark::DoNotOptimize(part->GetOutline());
    }
  }
}
BENCHMARK(AskALargePartForBoxAndOutline)->Arg(2'500)->Arg(10'000)->Unit(benchmark::kMillisecond);

void SaveAndLoadParts(benchmark::State& state) {
  TCADDocument document;
  const TBlockPtr block = Plate();
  // The inserts share one block, and there are half as many as the argument says: 12,500 for
  // 25,000.
  for (int i = 0; i < SizeOf(state) / 2; ++i) AddTo(document.Drawing(), block->NewInsert({110.0 * i, 0}));
  for (auto _ : state) benchmark::DoNotOptimize(TCADDocument::LoadFromXml(document.SaveToXml()));
}
BENCHMARK(SaveAndLoadParts)->Apply(Sizes);

}  // namespace
}  // namespace dravik
