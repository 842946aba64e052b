#include <benchmark/benchmark.h>

#include "CAD/Dravik/package.h"
#include "bench/runner/job/PlateSheets.h"
#include "host/app/AppSystem.h"
#include "host/app/TechLibrary.h"
#include "host/cutpath/CutPathEngine.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"
#include "runner/dxf/DxfReader.h"
#include "runner/job/Job.h"
#include "runner/job/Session.h"

namespace dravik::runner {
namespace {

/// A sheet of parts with a kerf of 0.2, imported as the runner imports it, in a session that has run `setup`; each
/// iteration runs the steps `timed`, as the runner runs a job's steps with what follows each. The size counts curves.
/// Only the runner's interface is used, so that this file also builds against earlier trees, to be timed beside them.
void Steps(benchmark::State& state, const char* setup, const char* timed) {
  RegisterCutPathEngine();
  AppSys().RegisterService<ITechLibraryService>(std::make_shared<TTechLibrary>());
  InitializePackage();
  const int plates = static_cast<int>(state.range(0) / 3);
  const int columns = Ceil(std::sqrt(plates));
  // The bottom edge of the middle part.
  const std::string at = Format("[{}, {}]", 70 * (plates / 2 % columns) + 30, 50 * (plates / 2 / columns));
  const TJob job = ReadJob(ReplaceAll(
      Format(R"({{"import": {{"parts": true}}, "config": {{"Technology": {{"Xml": "<Technology><Compensation )"
             R"(Enabled='true' InwardWidth='0.2' OutwardWidth='0.2'/></Technology>"}}}}, "steps": [{}]}})",
             setup),
      "AT", at));
  const TJob steps = ReadJob(ReplaceAll(Format(R"({{"steps": [{}]}})", timed), "AT", at));
  job.ApplySettings();
  TDxfDrawing drawing = ReadDxf(sheets::SquarePlates(plates));
  PrepareImported(*drawing.Document, job.Import);
  TSession session(*drawing.Document, job.Environment, {});
  for (const TStep& step : job.Steps) session.Run(step);
  for (auto _ : state) {
    for (const TStep& step : steps.Steps) session.Run(step);
  }
}
BENCHMARK_CAPTURE(Steps, selectOnePart, R"({"select": "none"})", R"({"select": {"at": AT}})")
    ->Arg(21'000)
    ->Arg(84'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Steps, clearLeadsOfOnePartAndUndo, R"({"select": {"at": AT}})",
                  R"({"command": "ClearLeadParams"}, {"undo": 1})")
    ->Arg(21'000)
    ->Arg(84'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::runner
