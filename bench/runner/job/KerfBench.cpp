#include <array>
#include <cmath>
#include <numbers>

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

/// A closed cubic spline about (x, y) through eight points at alternately `radius` and `radius` + `wave`, each moved a
/// little by `seed` so that no two contours are alike.
std::string Spline(double x, double y, double radius, double wave, int seed) {
  constexpr int kPoints = 8;
  constexpr int kDegree = 3;
  constexpr int kControls = kPoints + kDegree;
  std::string text =
      Format("0\nSPLINE\n8\n0\n70\n8\n71\n{}\n72\n{}\n73\n{}\n74\n0\n", kDegree, kControls + kDegree + 1, kControls);
  for (int knot = 0; knot <= kControls + kDegree; ++knot) text += Format("40\n{}\n", knot);
  // The first points again at the end close the loop.
  for (int i = 0; i < kControls; ++i) {
    const int point = i % kPoints;
    const double angle = 2 * std::numbers::pi * point / kPoints;
    const double distance = radius + (point % 2 ? wave : 0) + 0.1 * radius * std::sin(seed + point);
    text += Format("10\n{}\n20\n{}\n30\n0\n", x + distance * std::cos(angle), y + distance * std::sin(angle));
  }
  return text;
}

/// Cells of a wavy outline with a wavy hole, all splines: two contours a cell.
std::string SplineContours(int contours) {
  const int cells = contours / 2;
  const int columns = Ceil(std::sqrt(cells));
  std::string text = "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < cells; ++i) {
    const double x = 40 * (i % columns);
    const double y = 40 * (i / columns);
    text += Spline(x, y, 14, 3, i) + Spline(x, y, 5, 1, i + 1);
  }
  return text + "0\nENDSEC\n0\nEOF\n";
}

/// The cubic pieces of a closed uniform B-spline about (x, y) through the control points of Spline, whose end misses
/// its start by `gap` across the way, to the outside or inside by `seed`: the seam of a spline drawn by hand.
std::vector<std::array<TPoint2D, 4>> GappedSpline(double x, double y, double radius, double wave, int seed,
                                                  double gap) {
  constexpr int kPoints = 8;
  std::vector<TPoint2D> controls;
  for (int point = 0; point < kPoints; ++point) {
    const double angle = 2 * std::numbers::pi * point / kPoints;
    const double distance = radius + (point % 2 ? wave : 0) + 0.1 * radius * std::sin(seed + point);
    controls.push_back({x + distance * std::cos(angle), y + distance * std::sin(angle)});
  }
  std::vector<std::array<TPoint2D, 4>> pieces;
  for (int span = 0; span < kPoints; ++span) {
    const auto at = [&](int i) { return controls[(span + i) % kPoints]; };
    pieces.push_back({(at(0) + at(1) * 4 + at(2)) / 6, (at(1) * 2 + at(2)) / 3, (at(1) + at(2) * 2) / 3,
                      (at(1) + at(2) * 4 + at(3)) / 6});
  }
  const TPoint2D across = (pieces[0][1] - pieces[0][0]).Normal().RotateCcw90() * (seed % 2 ? gap : -gap);
  pieces.back()[3] = pieces.back()[3] + across;
  return pieces;
}

/// The cells of SplineContours as a saved drawing, each spline missing its start by 1e-4 mm, with a kerf of 0.2
/// towards the scrap on every contour, or none. The import joins ends that miss, so only a saved drawing keeps them.
std::string GappedSplineContours(int contours, bool kerf) {
  const int cells = contours / 2;
  const int columns = Ceil(std::sqrt(cells));
  const std::string compensation = kerf ? R"( CompensationStyle="1" CompensationSize="0.2")" : "";
  std::string text = R"(<?xml version="1.0" encoding="UTF-8"?><DravikDrawing Version="1"><Portions><Portion><Shapes>)";
  const auto add = [&](const std::vector<std::array<TPoint2D, 4>>& pieces, bool isOutline) {
    text += Format(R"(<PolyBezier{}{} PolyFlags="1">)", isOutline ? R"( IsFill="true")" : "", compensation);
    constexpr std::array kPoints{"Start", "Control1", "Control2", "End"};
    for (const auto& piece : pieces) {
      text += "<Segment>";
      for (std::size_t k = 0; k < kPoints.size(); ++k)
        text += Format(R"(<{} X="{}" Y="{}"/>)", kPoints[k], piece[k].X, piece[k].Y);
      text += "</Segment>";
    }
    text += "</PolyBezier>";
  };
  for (int i = 0; i < cells; ++i) {
    const double x = 40 * (i % columns);
    const double y = 40 * (i / columns);
    add(GappedSpline(x, y, 14, 3, i, 1e-4), true);
    add(GappedSpline(x, y, 5, 1, i + 1, 1e-4), false);
  }
  return text + "</Shapes></Portion></Portions></DravikDrawing>";
}

/// Opens the drawing as parts whose technology sets a kerf of 0.2, or none, from the file to the summary: the import,
/// the check of the tool paths that follows it, and the cut plan.
void Open(benchmark::State& state, std::string (*drawing)(int), bool kerf) {
  const fs::path folder = fs::temp_directory_path() / Format("dravik-bench-{}", getpid());
  ForceDirectories(folder);
  const Finally removeFolder([&] { fs::remove_all(folder); });
  const TRunFiles files{.Drawing = folder / "drawing.dxf", .Job = folder / "job.json"};
  WriteFile(files.Drawing, drawing(static_cast<int>(state.range(0))));
  const std::string compensation =
      kerf ? "<Compensation Enabled='true' InwardWidth='0.2' OutwardWidth='0.2'/>" : "<Compensation Enabled='false'/>";
  WriteFile(
      files.Job,
      Format(R"({{"import": {{"parts": true}}, "config": {{"Technology": {{"Xml": "<Technology>{}</Technology>"}}}}}})",
             compensation));
  const TConsole quiet{.ShowLine = [](const std::string&) {}};
  for (auto _ : state) {
    const TRunResult result = RunDrawing(files, quiet);
    if (result.ExitCode != TExitCode::Success) state.SkipWithError(result.Text.c_str());
  }
}
/// Opens the saved drawing of spline contours whose ends miss, with their kerf or without, to the summary: the load,
/// the check of the tool paths that follows it, and the cut plan.
void OpenSaved(benchmark::State& state, bool kerf) {
  const fs::path folder = fs::temp_directory_path() / Format("dravik-bench-{}", getpid());
  ForceDirectories(folder);
  const Finally removeFolder([&] { fs::remove_all(folder); });
  const TRunFiles files{.Drawing = folder / "drawing.xml"};
  WriteFile(files.Drawing, GappedSplineContours(static_cast<int>(state.range(0)), kerf));
  const TConsole quiet{.ShowLine = [](const std::string&) {}};
  for (auto _ : state) {
    const TRunResult result = RunDrawing(files, quiet);
    if (result.ExitCode != TExitCode::Success) state.SkipWithError(result.Text.c_str());
  }
}
BENCHMARK_CAPTURE(OpenSaved, gappedSplineContours, false)->Arg(1200)->Arg(4800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenSaved, gappedSplineContoursWithKerf, true)->Arg(1200)->Arg(4800)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Open, splineContours, SplineContours, false)->Arg(1200)->Arg(4800)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open, splineContoursWithKerf, SplineContours, true)
    ->Arg(1200)
    ->Arg(4800)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open, plates, sheets::RoundedPlates, false)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open, platesWithKerf, sheets::RoundedPlates, true)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dravik::runner
