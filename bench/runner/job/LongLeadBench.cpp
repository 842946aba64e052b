#include <benchmark/benchmark.h>
#include <unistd.h>

#include "host/runtime/Files.h"
#include "host/runtime/Finally.h"
#include "host/runtime/Text.h"
#include "runner/Run.h"

namespace dravik::runner {
namespace {

namespace fs = std::filesystem;

/// The common-line step, part by part, on the example sheet with straight lead-ins of the argument's length: the leads
/// that reach a neighbour are cut back to where they are free. Read from the root of the repository, where the
/// benchmarks are run.
void CommonLineWithLongLeads(benchmark::State& state) {
  const fs::path folder = fs::temp_directory_path() / Format("dravik-bench-{}", getpid());
  ForceDirectories(folder);
  const Finally removeFolder([&] { fs::remove_all(folder); });
  const TRunFiles files{.Drawing = "examples/sheet.dxf", .Job = folder / "job.json"};
  WriteFile(files.Job, Format(R"({{"environment": "sheet", "import": {{"parts": true}}, "steps": [{{"select": "all"}},
    {{"commonLine": {{"generator": "TSinglePartPathGenerator",
                     "param": {{"LeadIns": {{"LeadInType": 1, "LeadInLength": {}}}}}}}}}]}})",
                              state.range(0)));
  const TConsole quiet{.ShowLine = [](const std::string&) {}};
  for (auto _ : state) {
    const TRunResult result = RunDrawing(files, quiet);
    if (result.ExitCode != TExitCode::Success) state.SkipWithError(result.Text.c_str());
  }
}
BENCHMARK(CommonLineWithLongLeads)->Arg(4)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::runner
