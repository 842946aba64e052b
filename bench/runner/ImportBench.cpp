/*
 * Times the import of a made-up DXF text against a bare parse of the same text by dxflib. Sheet
 * writes the text before the loops, so each benchmark measures reading alone, and the two times
 * can be compared at equal counts.
 */
#include <sstream>

#include <benchmark/benchmark.h>
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include "CAD/Dravik/package.h"
#include "host/runtime/Text.h"
#include "runner/Import.h"
#include "runner/dxf/DxfReader.h"

namespace dravik::runner {
namespace {

/// A grid of cells, each a plate with a round hole, a line and an arc.
std::string Sheet(std::int64_t entities) {
  std::string text = "0\nSECTION\n2\nENTITIES\n";
  // A cell holds four entities, so 50,000 of them make 12,500 cells in 50 rows of 250. The integer
  // division by 250 comes before the product, so y moves only from row to row.
  for (int cell = 0; cell < entities / 4; ++cell) {
    const double x = cell % 250 * 30.125;
    const double y = cell / 250 * 30.125;
    // Group 70 with the value 1 closes the polyline, so four vertices are enough for the plate.
    text += Format(
        "0\nLWPOLYLINE\n8\nCUT\n90\n4\n70\n1\n10\n{0}\n20\n{1}\n10\n{2}\n20\n{1}\n10\n{2}\n20\n{3}\n10\n{0}\n20\n{3}\n",
        x, y, x + 25, y + 25);
    text += Format("0\nCIRCLE\n8\nCUT\n10\n{}\n20\n{}\n30\n0.0\n40\n3.5\n", x + 8, y + 8);
    text += Format("0\nLINE\n8\nCUT\n10\n{0}\n20\n{1}\n30\n0.0\n11\n{2}\n21\n{1}\n31\n0.0\n", x + 2, y + 20, x + 20);
    text += Format("0\nARC\n8\nCUT\n10\n{}\n20\n{}\n30\n0.0\n40\n4.0\n50\n10.0\n51\n170.0\n", x + 18, y + 8);
  }
  return text + "0\nENDSEC\n0\nEOF\n";
}

/// The yardstick: an import may take three times as long.
void BareParse(benchmark::State& state) {
  const std::string text = Sheet(state.range(0));
  for (auto _ : state) {
    std::istringstream stream(text);
    // The adapter's callbacks do nothing, which leaves only the parsing to be timed.
    DL_CreationAdapter nobody;
    benchmark::DoNotOptimize(DL_Dxf().in(stream, &nobody));
  }
}
BENCHMARK(BareParse)->Arg(50'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

void ImportWithoutCleanUp(benchmark::State& state) {
  InitializePackage();
  const std::string text = Sheet(state.range(0));
  for (auto _ : state) {
    TDxfDrawing drawing = ReadDxf(text);
    PrepareImported(*drawing.Document, {.CleanUp = false});
    state.PauseTiming();
    // Dropped while the clock is paused; otherwise the end of the scope would destroy the document
    // on measured time.
    drawing = {};
    state.ResumeTiming();
  }
}
BENCHMARK(ImportWithoutCleanUp)->Arg(50'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::runner
