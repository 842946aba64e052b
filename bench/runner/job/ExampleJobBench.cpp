#include <benchmark/benchmark.h>
#include <unistd.h>

#include "host/runtime/Files.h"
#include "host/runtime/Finally.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"
#include "runner/Run.h"

namespace dravik::runner {
namespace {

namespace fs = std::filesystem;

/// A plate of 60 by 40 with two round corners and four holes, drawn as loose lines, arcs and circles.
std::string Plate(double x, double y) {
  std::string text;
  const auto line = [&](double x0, double y0, double x1, double y1) {
    text += Format("0\nLINE\n8\n0\n10\n{}\n20\n{}\n11\n{}\n21\n{}\n", x + x0, y + y0, x + x1, y + y1);
  };
  const auto corner = [&](double dx, double dy, int from) {
    text += Format("0\nARC\n8\n0\n10\n{}\n20\n{}\n40\n10\n50\n{}\n51\n{}\n", x + dx, y + dy, from, from + 90);
  };
  line(0, 0, 60, 0);
  line(60, 0, 60, 30);
  line(50, 40, 10, 40);
  line(0, 30, 0, 0);
  corner(50, 30, 0);
  corner(10, 30, 90);
  for (const double dx : {12, 48}) {
    for (const double dy : {10, 28}) text += Format("0\nCIRCLE\n8\n0\n10\n{}\n20\n{}\n40\n5\n", x + dx, y + dy);
  }
  return text;
}

std::string Sheet(int parts) {
  const int columns = Ceil(std::sqrt(parts));
  std::string text = "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < parts; ++i) {
    const int row = i / columns;
    text += Plate(70 * (i % columns), 50 * row);
  }
  return text + "0\nENDSEC\n0\nEOF\n";
}

/// A whole run, from the DXF file to the report. Loose pieces cost more than inserts of one block, as the import has to
/// join them and make the parts. The job is read from the root of the repository, where the benchmarks are run.
void ExampleJob(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / Format("dravik-bench-{}", getpid());
  ForceDirectories(folder);
  const Finally removeFolder([&] { fs::remove_all(folder); });
  const TRunFiles files{.Drawing = folder / "sheet.dxf", .Job = "examples/job.json", .Report = folder / "report.json"};
  WriteFile(files.Drawing, Sheet(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    const TRunResult result = RunDrawing(files);
    if (result.ExitCode != TExitCode::Success) state.SkipWithError(result.Text.c_str());
  }
}
BENCHMARK(ExampleJob)->Arg(5000)->Arg(20'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::runner
