#include <benchmark/benchmark.h>

#include "CAD/Dravik/package.h"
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

/// Columns of plates of 60 by 40, each with two holes of radius 5, drawn as loose lines and circles.
std::string Plates(int plates) {
  const int columns = Ceil(std::sqrt(plates));
  std::string text = "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < plates; ++i) {
    const double x = 70 * (i % columns);
    const double y = 50 * (i / columns);
    const auto line = [&](double x0, double y0, double x1, double y1) {
      text += Format("0\nLINE\n8\n0\n10\n{}\n20\n{}\n11\n{}\n21\n{}\n", x + x0, y + y0, x + x1, y + y1);
    };
    line(0, 0, 60, 0);
    line(60, 0, 60, 40);
    line(60, 40, 0, 40);
    line(0, 40, 0, 0);
    for (const double dx : {15, 45}) text += Format("0\nCIRCLE\n8\n0\n10\n{}\n20\n{}\n40\n5\n", x + dx, y + 20);
  }
  return text + "0\nENDSEC\n0\nEOF\n";
}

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
  TDxfDrawing drawing = ReadDxf(Plates(plates));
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
