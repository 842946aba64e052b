#include <gmock/gmock.h>

#include "CAD/Dravik/package.h"
#include "host/app/Environment.h"
#include "host/runtime/Files.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"
#include "runner/Run.h"
#include "tests/runner/DxfSamples.h"

// The example sheet with arcs and bulges that stretch what a drawing can keep goes through every example job, from its
// DXF and from the XML of its import. Every run ends well, and every drawing that it saves opens again and saves the
// same bytes. What cannot be read is refused at its line.

namespace dravik::runner {
namespace {

namespace fs = std::filesystem;

/// An ARC from (x + chord, y) to (x, y), bowed up about a centre `radius` below its middle.
std::string FarCentredArc(double x, double y, double radius, double chord) {
  const double half = RadToDeg(chord / 2 / radius);
  return Format("0 ARC 8 CUT 10 {} 20 {} 40 {} 50 {} 51 {}", x + chord / 2, y - radius, radius, 90 - half, 90 + half);
}

/// A closed LWPOLYLINE through the vertices, each with the bulge of the segment that it starts.
std::string Bulged(const std::vector<std::tuple<double, double, double>>& vertices) {
  std::string entity = Format("0 LWPOLYLINE 8 CUT 90 {} 70 1", vertices.size());
  for (const auto& [x, y, bulge] : vertices) entity += Format(" 10 {} 20 {} 42 {}", x, y, bulge);
  return entity;
}

/// Beside the example's parts: a plate whose top side is an arc about a centre beyond the bound, a slot, a plate whose
/// sides bow by a millionth of a millimetre about centres beyond the bound, and a hole that is a bulge of 2000.
std::string FarShapes(double topChord) {
  return Format(
             "0 LINE 8 CUT 10 600 20 95 11 600 21 15 0 LINE 8 CUT 10 600 20 15 11 700 21 15 "
             "0 LINE 8 CUT 10 700 20 15 11 700 21 95 {} ",
             FarCentredArc(600, 95, 2e9 + 50, topChord)) +
         Bulged({{630, 150, 0}, {670, 150, 1}, {670, 170, 0}, {630, 170, 1}}) + " " +
         Bulged({{600, 250, 1e-9}, {700, 250, 0}, {700, 350, -1e-9}, {600, 350, 0}}) + " " +
         Bulged({{730, 60, 2000}, {730.01, 60, 0}});
}

/// The example sheet with `entities` at the end of its own.
std::string SheetWith(const std::string& entities) {
  const std::string sheet = ReadFile("examples/sheet.dxf");
  const std::size_t end = sheet.rfind("  0\nENDSEC");
  return sheet.substr(0, end) + Groups(entities) + sheet.substr(end);
}

class RoundTrip : public testing::Test {
 protected:
  RoundTrip() {
    InitializePackage();
    fs::remove_all(FFolder);
    ForceDirectories(FFolder);
  }

  /// Runs the job on the drawing, which must end well, and opens and saves again what it saved.
  void RunAndReopen(const fs::path& drawing, const fs::path& job) {
    const fs::path out = FFolder / "out.xml";
    const fs::path again = FFolder / "again.xml";
    const TRunResult result = RunDrawing({.Drawing = drawing, .Job = job, .Out = out});
    const std::string seen = Format("{} on {}: {}", job.string(), drawing.filename().string(), result.Text);
    ASSERT_EQ(result.ExitCode, TExitCode::Success) << seen;
    const TRunResult reopened = RunDrawing({.Drawing = out, .Out = again});
    ASSERT_EQ(reopened.ExitCode, TExitCode::Success) << seen << "; opened again: " << reopened.Text;
    EXPECT_EQ(ReadFile(again), ReadFile(out)) << seen;
  }

  const fs::path FFolder = TBraxEnvironment::SettingsPath() / "round-trip";
};

TEST_F(RoundTrip, EveryExampleJobRunsAndGivesADrawingThatOpensAgain) {
  const fs::path dxf = FFolder / "far.dxf";
  WriteFile(dxf, SheetWith(FarShapes(100)));
  const fs::path imported = FFolder / "far.xml";
  ASSERT_EQ(RunDrawing({.Drawing = dxf, .Out = imported}).ExitCode, TExitCode::Success);

  std::vector<fs::path> jobs{"examples/job.json"};
  for (const fs::path& job : fs::directory_iterator("examples/jobs")) jobs.push_back(job);
  std::ranges::sort(jobs);
  // A job that cleans up nothing and one that has the drawing cut as drawn keep the arc itself.
  ASSERT_THAT(jobs, testing::Contains(fs::path("examples/jobs/as-drawn.json")));
  for (const fs::path& job : jobs) {
    for (const fs::path& drawing : {dxf, imported}) RunAndReopen(drawing, job);
  }
}

TEST_F(RoundTrip, PlatesThatComeNearerTheBoundThanTheSheetsMarginGiveADrawingThatOpensAgain) {
  const double edge = kMaxCoordinate - 5;
  const fs::path dxf = FFolder / "edge.dxf";
  WriteFile(dxf,
            Dxf(Bulged({{edge - 100, edge - 60, 0}, {edge, edge - 60, 0}, {edge, edge, 0}, {edge - 100, edge, 0}}) +
                " " + Bulged({{-edge, -edge, 0}, {100 - edge, -edge, 0}, {100 - edge, 60 - edge, 0}})));
  RunAndReopen(dxf, {});
}

TEST_F(RoundTrip, AnArcThatIsNoLineAboutACentreBeyondTheBoundIsRefusedAtItsLine) {
  const fs::path dxf = FFolder / "bowed.dxf";
  WriteFile(dxf, SheetWith(FarShapes(1000)));
  const TRunResult result = RunDrawing({.Drawing = dxf, .Job = "examples/jobs/leads.json"});
  EXPECT_EQ(result.ExitCode, TExitCode::BadInput);
  EXPECT_THAT(result.Text, testing::MatchesRegex(".*bowed.dxf: line [0-9]+: expected an arc whose centre and radius "
                                                 "lie within 1e\\+09 mm of the origin.*"));
}

}  // namespace
}  // namespace dravik::runner
