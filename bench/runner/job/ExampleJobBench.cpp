#include <benchmark/benchmark.h>
#include <unistd.h>

#include "bench/runner/job/PlateSheets.h"
#include "host/runtime/Files.h"
#include "host/runtime/Finally.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"
#include "runner/Run.h"

namespace dravik::runner {
namespace {

namespace fs = std::filesystem;

/// A whole run, from the DXF file to the report. Loose pieces cost more than inserts of one block, as the import has to
/// join them and make the parts. The job is read from the root of the repository, where the benchmarks are run.
void ExampleJob(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / Format("dravik-bench-{}", getpid());
  ForceDirectories(folder);
  const Finally removeFolder([&] { fs::remove_all(folder); });
  const TRunFiles files{.Drawing = folder / "sheet.dxf", .Job = "examples/job.json", .Report = folder / "report.json"};
  WriteFile(files.Drawing, sheets::RoundedPlates(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    const TRunResult result = RunDrawing(files);
    if (result.ExitCode != TExitCode::Success) state.SkipWithError(result.Text.c_str());
  }
}
BENCHMARK(ExampleJob)->Arg(5000)->Arg(20'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::runner
