/*
 * Runs whole jobs through RunDrawing in a folder that is made anew for each Runner test, and
 * checks the exit code, the one-line text, the console lines and the files left behind. A test
 * changes the paths or the drawing in FFiles, hands over a job as JSON text, and reads the report,
 * picture or XML back. TPunchCmd is a small command that gives the tests control over dialogs,
 * kerf, restarts, exceptions and undo; kTestParameters declares its parameter to the runner. The
 * check for failed runs wants no XML and no report on disk, so within a test the failing runs come
 * before the successful ones. The tests of listings and of parameter forms call those functions
 * directly, without a drawing.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "CAD/Dravik/package.h"
#include "host/app/Environment.h"
#include "host/kernel/ZorCircle.h"
#include "host/runtime/Files.h"
#include "host/runtime/JsonText.h"
#include "host/runtime/Text.h"
#include "host/view/CommandRegistry.h"
#include "runner/Run.h"
#include "runner/output/Listing.h"
#include "tests/runner/DxfSamples.h"

namespace dravik::runner {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The defaults are what a Punch step without a "param" gets: a hole of radius 1 without kerf,
// placed by a click.
struct TPunchParam {
  double Radius = 1;
  /// The kerf compensation of the hole, toward its centre.
  double Kerf = 0;
  /// Multiplies the radius; no length, so it may overflow it.
  double Stretch = 1;
  /// Punched at its start, in place of a click.
  TCurvePtr Target;
  // A job may not set this: a value for it is refused with "holds an address" before a step runs.
  // The command itself does not read it.
  const int* Address = nullptr;
  // The order of the names matters: the message for an unknown key lists them in this order, and
  // TheWholeJobIsCheckedBeforeItsFirstStep compares that list.
  DRAVIK_FIELDS(Radius, Kerf, Stretch, Target, Address)
};

/// Adds a circle at each click, if the user confirms, and restarts itself. Typed input makes it throw.
class TPunchCmd : public TCADCommand {
 public:
  // An empty parameter leaves the defaults of TPunchParam in place.
  void Create(TCADView& view, const TCmdParam& param) override {
    TCADCommand::Create(view, param);
    if (!param.IsEmpty()) FParam = *param.As<TPunchParam>();
  }
  // The exchange empties Target before the hole is made. MouseUp commits, and AfterCommit repeats
  // the command, so a target still set by then could be handed on by GetCmdParam and punched again
  // and again.
  void BeginCommand() override {
    if (FParam.Target) MouseUp({}, {}, std::exchange(FParam.Target, nullptr)->GetStartPoint());
  }
  // The dialog comes first, so a refusal cancels with nothing added to the drawing. Commit comes
  // last, because AfterCommit restarts the command and Undo needs FHole to be in place.
  void MouseUp(TMouseButton, TShiftState, TPoint2D point) override {
    if (View().ExecCmd("Sure", "") != 1) return Cancel();
    // The product is not checked here: 1e300 times 1e300 gives infinity, which
    // ADrawingThatCannotBeSavedFailsTheRunAndNotItsInput uses to make a shape that no file can
    // hold.
    FHole = std::make_shared<TZorCircle>(point, FParam.Radius * FParam.Stretch);
    FHole->SetCompensation({FParam.Kerf, 0, TCompensationStyle::Inward});
    View().Portion().GetShapes().Add(FHole);
    // Puts the size of the selection into the step's messages, where
    // SelectsAndRefersToShapesByPosition reads it.
    View().ShowMessage(Format("{} selected", View().Selection().size()));
    Commit();
  }
  // The typed text becomes the text of the exception, so a test chooses what the failed step says.
  bool UserCommand(const std::string& text) override { throw EFileError(text); }
  // The restart is what lets one step take several clicks, each giving a hole and a commit of its
  // own.
  void AfterCommit() override { View().CommandManager().RepeatLastCommand(); }
  TCmdParam GetCmdParam() const override { return TCmdParam::Of(FParam); }
  // Undo and Redo take out and put back the same shape, which FHole keeps alive in between.
  void Undo() override { FHole->Remove(); }
  void Redo() override { FHole->Restore(); }

 private:
  TPunchParam FParam;
  TCurvePtr FHole;
};

// "X" is named as a length, so it is held to 1e9 either way, while "On" takes 1e300. "Rare" is an
// optional key: it may be given, but it is not among the defaults shown and is not filled in when
// left out.
const TParameterTable kTestParameters{
    Record<TPunchParam>("Punch"),
    JsonText(
        "Own form", [] { return R"({"On": true, "Sizes": [{"X": 1.0}], "Count": 1, "Name": "a"})"; }, {"X"},
        R"({"Rare": 0})"),
};

// Holds the paths of one run in FFiles. Tests change them freely, since each test gets a fixture
// of its own.
class Runner : public testing::Test {
 protected:
  // Clearing the folder keeps the outputs of an earlier test from being taken for those of this
  // one. The drawing that tests start with is two lines of length 10, from (0, 0) to (10, 0) and
  // from (20, 5) to (30, 5); many expected numbers below rest on it.
  Runner() {
    InitializePackage();
    CommandRegistry().RegisterCommand<TPunchCmd>("Punch");
    fs::remove_all(FFolder);
    ForceDirectories(FFolder);
    WriteFile(FFiles.Drawing, Dxf("0 LINE 10 0 20 0 11 10 21 0 0 LINE 10 20 20 5 11 30 21 5"));
  }

  // Writes over whatever FFiles.Job names. A test that points it at an example job has to call
  // RunDrawing itself, or the example would be overwritten.
  TRunResult RunJob(const std::string& job) {
    WriteFile(FFiles.Job, job);
    return RunDrawing(FFiles);
  }

  // `steps` is the inside of the JSON array, without its brackets. The check is an EXPECT because
  // an ASSERT cannot be used in a function that returns a value.
  TJson ReportOfSteps(const std::string& steps) {
    const TRunResult result = RunJob(R"({"steps": [)" + steps + "]}");
    EXPECT_EQ(result.ExitCode, TExitCode::Success) << result.Text;
    return ParseJson(ReadFile(FFiles.Report));
  }

  /// Imports a plate 100 x 60 around `hole` (LWPOLYLINE codes after the count) as a part with a kerf of 0.2 either
  /// way, runs `steps`, and gives what the run showed on the console.
  std::vector<std::string> RunPlateWithKerf(const std::string& hole, const std::string& steps) {
    // The text stops right after group code 90, so `hole` has to begin with its number of
    // vertices, as in "4 70 1 10 20 20 20".
    WriteFile(FFiles.Drawing, Dxf("0 LWPOLYLINE 90 4 70 1 10 0 20 0 10 100 20 0 10 100 20 60 10 0 20 60 "
                                  "0 LWPOLYLINE 90 " +
                                  hole));
    std::vector<std::string> lines;
    const TConsole console{.ShowLine = [&](const std::string& line) { lines.push_back(line); }};
    // With 0.2 outward on each side, the tool path of the 100 x 60 outline measures 100.4 x 60.4,
    // a length of 321.6.
    WriteFile(FFiles.Job, R"({"import": {"parts": true}, "config": {"Technology": {"Xml":
      "<T><Compensation Enabled='1' InwardWidth='0.2' OutwardWidth='0.2'/></T>"}}, "steps": [)" +
                              steps + "]}");
    EXPECT_EQ(RunDrawing(FFiles, console).ExitCode, TExitCode::Success);
    return lines;
  }

  // Besides the exit code, a failure has to be told on a single line and leave neither XML nor
  // report. A successful run earlier in the same test would leave both, so this has to be called
  // before one. The picture is not looked at.
  void ExpectFailure(const TRunResult& result, TExitCode exitCode, const std::string& text) const {
    EXPECT_EQ(result.ExitCode, exitCode) << text;
    EXPECT_THAT(result.Text, testing::AllOf(HasSubstr(text), testing::Not(HasSubstr("\n"))));
    EXPECT_FALSE(FileExists(FFiles.Out) || FileExists(FFiles.Report)) << text;
  }

  // Has to stay declared before FFiles, whose initialisers build their paths from it.
  const fs::path FFolder = TBraxEnvironment::SettingsPath() / "run";
  TRunFiles FFiles{FFolder / "in.dxf", FFolder / "job.json", FFolder / "out.xml", FFolder / "out.svg",
                   FFolder / "report.json"};
};

TEST_F(Runner, ARestartingCommandTakesFurtherInputAndIsThenClosed) {
  // Three clicks make three holes, the undo takes away two and the redo brings one back. The last
  // step has its dialog refused and adds nothing.
  const TJson report = ReportOfSteps(R"(
    {"command": "Punch", "param": {"Radius": 2}, "input": [{"click": [0, 9]}, {"click": [9, 9]}, {"click": [19, 9]}]},
    {"undo": 2}, {"redo": 1},
    {"command": "Punch", "input": [{"click": [0, 0]}], "confirmDialogs": false})");
  // The two lines give 20, and the two holes of radius 2 give 4 pi each, about 45.13 in all.
  EXPECT_NEAR(report["cutLength"].get<double>(), 20 + 2 * 4 * kPi, 1e-9);
  // The step counts as committed although the restarted command was still waiting when its input
  // ran out.
  EXPECT_EQ(report["steps"][0]["status"], "committed");
  EXPECT_EQ(report["steps"][1]["status"], "done");
  EXPECT_EQ(report["steps"][3]["status"], "cancelled");
}

TEST_F(Runner, EscapeCancelsAWaitingCommand) {
  FFiles.Drawing = "examples/sheet.dxf";
  for (const char* command : {"SplitArea", "MicroConnect", "setStartPos", "Bridge2", "ReleaseCorner", "Punch"}) {
    // Doubled braces stand for single ones in a format string; only the pair around the command
    // name is filled in.
    const TJson report = ReportOfSteps(Format(R"({{"command": "{}", "input": [{{"key": "Escape"}}]}})", command));
    EXPECT_EQ(report["steps"][0]["status"], "cancelled") << command;
  }
}

TEST_F(Runner, SelectsAndRefersToShapesByPosition) {
  // The first line lies at y = 0, so a point 0.4 away picks it and one 0.6 away does not. The box
  // is given from its far corner and spans x 0 to 25: it holds the first line whole, but the
  // second runs on to x = 30 and does not count.
  const std::pair<std::string, int> cases[] = {{R"("all")", 2},
                                               {R"("none")", 0},
                                               {R"({"at": [5, 0.4]})", 1},
                                               {R"({"at": [5, 0.6]})", 0},
                                               {R"({"box": [25, 9, 0, 0]})", 1}};
  for (const auto& [choice, count] : cases) {
    // Everything is selected first, so a choice that finds nothing has to clear the old selection
    // to report 0.
    const TJson report = ReportOfSteps(R"({"select": "all"}, {"select": )" + choice +
                                       R"(}, {"command": "Punch", "param": {"Target": {"at": [25, 5]}}})");
    EXPECT_EQ(report["steps"][2]["messages"][0], Format("{} selected", count)) << choice;
    // The target picked at (25, 5) is the second line, which starts at (20, 5). A hole of radius 1
    // about that point starts at (21, 5).
    EXPECT_EQ(report["curves"][2]["points"][0], TJson::array({21, 5}));
  }
}

TEST_F(Runner, ImportedPartsGetTheTechnologyOfTheirMaterial) {
  WriteFile(FFiles.Drawing, Dxf("0 CIRCLE 10 0 20 0 40 50"));
  const auto import = [&](const std::string& technology) {
    return RunJob(R"({"import": {"parts": true}, "config": {"Technology": )" + technology + "}}");
  };
  // Comes before the imports that succeed, because ExpectFailure wants no output in the folder.
  ExpectFailure(import(R"({"Xml": "<Technology><Lead"})"), TExitCode::BadInput, "Technology.Xml");

  // The library lies beside FFolder and not in it, so the fixture's clearing does not reach it.
  const fs::path library = TBraxEnvironment::SettingsPath() / "Technology";
  ForceDirectories(library);
  WriteFile(library / "steel.xml",
            R"(<T Material="Steel"><MicroJoint Enabled="1" Amount="3" OuterSelection="2"/></T>)");
  // The library holds a set for Steel alone. Brass still imports well, only without joints.
  for (const auto& [material, joints] : {std::pair("Steel", 3U), {"Brass", 0U}}) {
    ASSERT_EQ(import(Format(R"({{"Material": "{}"}})", material)).ExitCode, TExitCode::Success);
    EXPECT_EQ(ParseJson(ReadFile(FFiles.Report))["curves"][0]["microJoints"].size(), joints);
  }
}

TEST_F(Runner, AnImportThatGivesNoPartTechnologySaysWhy) {
  const fs::path library = TBraxEnvironment::SettingsPath() / "Technology";
  ForceDirectories(library);
  WriteFile(library / "steel.xml",
            R"(<T Material="Steel"><MicroJoint Enabled="1" Amount="3" OuterSelection="2"/></T>)");
  const std::string block = Section("BLOCKS", "0 BLOCK 2 P 0 CIRCLE 10 0 20 0 40 50 0 ENDBLK");
  // The circles in the drawings have radius 50, far above this MaxRadius of 4, so the set is valid
  // and yet changes nothing.
  const std::string nothingToReplace = R"({"Xml": "<T><ReplaceCircle Enabled='1' MaxRadius='4'/></T>"})";
  // Each case is a drawing, its technology and the exact lines expected on the console. The first
  // finds its material and a closed outline, so it has to stay silent.
  const std::tuple<std::string, std::string, std::vector<std::string>> cases[] = {
      {Dxf("0 CIRCLE 10 0 20 0 40 50"), R"({"Material": "Steel"})", {}},
      {Dxf("0 CIRCLE 10 0 20 0 40 50"),
       R"({"Material": "Brass"})",
       {"import: the technology library has no set for Brass, so no part has technology"}},
      {Dxf("0 CIRCLE 10 0 20 0 40 50"), nothingToReplace, {"import: the technology set gave no part any technology"}},
      {Dxf("0 INSERT 2 P 10 0 20 0", block),
       R"({"Material": "Steel"})",
       {"import: no part was made: every outline lies inside an insert"}},
      {Dxf("0 LINE 10 0 20 0 11 10 21 0"),
       R"({"Material": "Steel"})",
       {"import: no part was made: the drawing has no closed outline"}},
  };
  for (const auto& [drawing, technology, notes] : cases) {
    WriteFile(FFiles.Drawing, drawing);
    WriteFile(FFiles.Job, R"({"import": {"parts": true}, "config": {"Technology": )" + technology + "}}");
    std::vector<std::string> lines;
    const TRunResult result = RunDrawing(FFiles, {.ShowLine = [&](const std::string& line) { lines.push_back(line); }});
    EXPECT_EQ(result.ExitCode, TExitCode::Success) << result.Text;
    // Takes the path of the drawing off, which depends on the settings folder of the machine.
    for (std::string& line : lines) line = ReplaceAll(line, FFiles.Drawing.string() + ": ", "");
    // Compares the whole list, so an extra note fails as much as a missing one.
    EXPECT_EQ(lines, notes) << technology;
  }
}

TEST_F(Runner, AContourWhoseKerfGivesNoToolPathIsCutAsDrawnAndNamed) {
  // A plate with a hole of two 10 x 20 lobes, joined by a neck 0.3 wide that a kerf of 0.2 closes.
  const std::vector<std::string> lines = RunPlateWithKerf(
      "12 70 1 10 20 20 20 10 30 20 20 10 30 20 29.85 10 50 20 29.85 10 50 20 20 10 60 20 20 10 60 20 40 10 50 20 40 "
      "10 50 20 30.15 10 30 20 30.15 10 30 20 40 10 20 20 40",
      R"({"command": "Punch", "param": {"Radius": 0.15, "Kerf": 0.2}, "input": [{"click": [80, 30]}]},
         {"command": "Punch", "param": {"Radius": 0.25, "Kerf": 0.2}, "input": [{"click": [80, 40]}]})");

  // The curves come as the plate's hole, its outline, then the two punched holes. The first hole
  // is cut as drawn at 159.4, the sum of its twelve sides. The punched hole of radius 0.15 is
  // narrower than its kerf and keeps its drawn length, while that of 0.25 shrinks to 0.05.
  const TJson report = ParseJson(ReadFile(FFiles.Report));
  const std::vector<double> lengths = {159.4, 2 * (100.4 + 60.4), 2 * kPi * 0.15, 2 * kPi * 0.05};
  ASSERT_EQ(report["curves"].size(), lengths.size());
  for (std::size_t i = 0; i < lengths.size(); ++i)
    EXPECT_NEAR(report["curves"][i]["length"].get<double>(), lengths[i], 1e-9) << i;
  // A corner of the drawn hole itself; a tool path 0.2 inside it would not pass there.
  EXPECT_THAT(report["curves"][0]["points"].dump(), HasSubstr("[60.0,40.0]"));
  // Only the outline and the wider punched hole are drawn in grey beside their tool paths.
  pugi::xml_document picture;
  ASSERT_TRUE(picture.load_string(ReadFile(FFiles.Svg).c_str()));
  EXPECT_EQ(picture.select_nodes("//path[@class='drawn']").size(), 2U);

  // A contour from the import is named on the console with its file. The punched hole is named
  // among the messages of its step.
  const std::string pinched =
      "in.dxf: warning: The hole at [20, 20] to [60, 40] is cut as drawn: a kerf compensation "
      "of 0.2 mm would part its tool path into several loops.";
  // The box is that of the drawn circle: 80 and 30, each 0.15 either way.
  const std::string collapsed =
      "The hole at [79.85, 29.85] to [80.15, 30.15] is cut as drawn: it is too narrow for a kerf compensation of 0.2 "
      "mm.";
  EXPECT_THAT(lines, testing::Contains(testing::EndsWith(pinched)));
  // The warning is the last message, after the one that MouseUp shows.
  EXPECT_EQ(report["steps"][0]["messages"].back(), collapsed);
  // The second hole has a tool path, and the warnings given before it are not repeated in its
  // step.
  EXPECT_THAT(report["steps"][1]["messages"].dump(), testing::Not(HasSubstr("cut as drawn")));
}

TEST_F(Runner, AContourWhoseToolPathWouldPassByANarrowSlotIsCutAsDrawnAndNamed) {
  // A plate with a hole 20 x 20 and a slot 0.3 wide and 5 long leading off it, which a kerf of 0.2 cannot enter.
  const std::vector<std::string> lines = RunPlateWithKerf(
      "8 70 1 10 20 20 20 10 40 20 20 10 40 20 29.85 10 45 20 29.85 10 45 20 30.15 10 40 20 30.15 10 40 20 40 "
      "10 20 20 40",
      "");

  // The whole hole is cut along its drawing, the slot too; the outline keeps its tool path.
  const TJson report = ParseJson(ReadFile(FFiles.Report));
  ASSERT_EQ(report["curves"].size(), 2U);
  // The drawn sides sum to 90, slot included. A tool path round the square alone would be 4 * 19.6
  // = 78.4 and leave the slot uncut.
  EXPECT_NEAR(report["curves"][0]["length"].get<double>(), 90, 1e-9);
  // A corner at the far end of the slot, which shows that the cut goes all the way in.
  EXPECT_THAT(report["curves"][0]["points"].dump(), HasSubstr("[45.0,30.15]"));
  EXPECT_NEAR(report["curves"][1]["length"].get<double>(), 2 * (100.4 + 60.4), 1e-9);
  EXPECT_THAT(lines, testing::Contains(testing::EndsWith(
                         "in.dxf: warning: The hole at [20, 20] to [45, 40] is cut as drawn: with a kerf compensation "
                         "of 0.2 mm its tool path would pass by a part of it too narrow to enter.")));
}

TEST_F(Runner, AHoleWhoseCornerIsCutByAChamferOfMicronsKeepsItsToolPath) {
  // A hole 10 x 10 in the plate, sharp and with a chamfer of 0.00014 at one corner.
  const std::string sharp = "4 70 1 10 20 20 20 10 30 20 20 10 30 20 30 10 20 20 30";
  // The corner at (30, 30) gives way to two vertices, each 0.00014 from it.
  const std::string chamfered = "5 70 1 10 20 20 20 10 30 20 20 10 30 20 29.99986 10 29.99986 20 30 10 20 20 30";
  std::vector<double> lengths;
  for (const std::string& hole : {sharp, chamfered}) {
    const std::vector<std::string> lines = RunPlateWithKerf(hole, "");
    EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("cut as drawn")))) << hole;
    lengths.push_back(ParseJson(ReadFile(FFiles.Report))["curves"][0]["length"].get<double>());
  }
  // A kerf of 0.2 on both sides takes 0.4 off each side of 10. Cut as drawn, the hole would
  // measure 40.
  EXPECT_NEAR(lengths[0], 4 * 9.6, 1e-9);
  // The chamfer takes 0.00028 off two sides and puts about 0.0002 back, well inside the tolerance.
  EXPECT_NEAR(lengths[1], lengths[0], 1e-3);
}

TEST_F(Runner, AStepThatThrowsOrWaitsFailsTheRun) {
  // A move is no click, so the first command stays unfinished. The second throws what was typed,
  // and its line break has to come out as a space. The third points at a place without a shape,
  // which shows only against the drawing, so it fails the step and not the input.
  const std::pair<std::string, std::string> cases[] = {
      {R"("input": [{"move": [1, 1]}])", "steps[0] (Punch): the command still waits for input"},
      {R"("input": [{"type": "Out of\ngas"}])", "Out of gas"},
      {R"("param": {"Target": {"at": [99, 99]}})", "no suitable shape lies at [99, 99]"},
  };
  for (const auto& [keys, text] : cases)
    ExpectFailure(RunJob(R"({"steps": [{"command": "Punch", )" + keys + "}]}"), TExitCode::StepFailed, text);
}

TEST_F(Runner, ADrawingThatCannotBeSavedFailsTheRunAndNotItsInput) {
  FFiles.Svg.clear();
  // Both factors are finite and pass the check of the job. Their product is infinite, so the step
  // makes a shape that cannot be saved, and the exit code has to blame the step.
  ExpectFailure(RunJob(R"({"steps": [{"command": "Punch", "param": {"Radius": 1e300, "Stretch": 1e300},
                                      "input": [{"click": [0, 9]}]}]})"),
                TExitCode::StepFailed, "");
}

TEST_F(Runner, ATypedValueThatTheCommandDoesNotTakeIsSaid) {
  std::vector<std::string> lines;
  const TConsole console{.ShowLine = [&](const std::string& line) { lines.push_back(line); }};
  // Two values that are no finite numbers, and two finite ones beyond the bound of 1e9.
  for (const std::string typed : {"nan", "inf", "1e300", "-1e10"}) {
    // Without this, a message from the value before could hide a missing one.
    lines.clear();
    WriteFile(FFiles.Job,
              R"({"steps": [{"select": "all"}, {"command": "Smooth", "input": [{"type": ")" + typed + R"("}]}]})");
    EXPECT_EQ(RunDrawing(FFiles, console).ExitCode, TExitCode::StepFailed) << typed;
    EXPECT_THAT(lines, testing::Contains(Format("\"{}\" is not a valid input here.", typed)));
  }
  // The bound itself still counts as valid.
  WriteFile(FFiles.Job, R"({"steps": [{"select": "all"}, {"command": "Smooth", "input": [{"type": "1e9"}]}]})");
  EXPECT_EQ(RunDrawing(FFiles, console).ExitCode, TExitCode::Success);
}

TEST_F(Runner, ALengthBeyondTheBoundOrAWholeNumberOutOfRangeIsRefusedInEitherForm) {
  // Each case is the rest of a step after "command":, closed by the loop. BadInput, and not
  // StepFailed, shows that the value is refused as input and does not come to the command. The
  // last ones reach into nested records and arrays, where the message has to give the whole path
  // to the key.
  const std::pair<std::string, std::string> steps[] = {
      {R"("CrossLineReplace", "param": {"ProcessingMethod": 0, "UseExtParam": true, "ExtValue": 1e300})",
       "ExtValue: expected a number of millimetres from -1e+09 to 1e+09"},
      {R"("CountersinkToCircle", "param": {"Radius": 1e300})", "Radius: expected a number of millimetres"},
      {R"("SplitArea", "param": {"TxtPolySize": -1e300})", "TxtPolySize: expected a number of millimetres"},
      {R"("SetCountersink", "param": {"Curves": [{"Diameter": 1e300}]})",
       "param: Curves[0].Diameter: expected a number of millimetres"},
      {R"("NewCountersink", "param": {"Curves": [{"LeadLength": -1e300}]})", "Curves[0].LeadLength: expected a number"},
      {R"("SetCountersink", "param": {"SettingIdx": 1e300})", "SettingIdx: expected a whole number within the range"},
      {R"("SetCountersink", "param": {"Count": -1e300})", "Count: expected a whole number within the range"},
      {R"("SetCountersink", "param": {"Curves": [{"Index": 1e300}]})", "Index: expected a whole number"},
      {R"("SetCountersink", "param": {"Curves": [{"ChannelPort": "1e300"}]})", "ChannelPort: expected a whole number"},
      {R"("NewAutoMicroConnect", "param": {"MicroConnectParams": {"BaseMicroParam": {"Amount": 1e300}}})",
       "BaseMicroParam.Amount: expected a whole number within the range"},
      {R"("NewAutoMicroConnect", "param": {"MicroConnectParams": {"MicroParams": [{"SizeMaxX": 1e300}]}})",
       "MicroParams[0].SizeMaxX: expected a number of millimetres"},
      {R"("NewSetLeadSeal", "param": {"FAutoLeadGapParamList": {"LeadType": -1e300}})",
       "LeadType: expected a whole number within the range"},
      {R"("NewSetLeadSealFillInOutCmd", "param": {"MicroConnectParams": {"BaseLeadGap": {"LeadGapSize": 1e300}}})",
       "BaseLeadGap.LeadGapSize: expected a number of millimetres"},
  };
  for (const auto& [step, text] : steps)
    ExpectFailure(RunJob(R"({"steps": [{"command": )" + step + "}]}"), TExitCode::BadInput, text);
  // The same bound holds outside the steps: in the configuration, inside the technology XML and in
  // the answers to dialogs. A dialog's answer is refused in the import that asks for it, so its
  // message starts with the drawing, not with the job.
  const std::pair<std::string, std::string> jobs[] = {
      {R"({"config": {"LeadDefaults": {"LeadInLength": 1e300}}})",
       "config: LeadDefaults.LeadInLength: expected a number of millimetres"},
      {R"({"config": {"Technology": {"Xml": "<Technology><Lead LeadInLength='1e300'/></Technology>"}}})",
       R"(Technology.Xml: expected a technology set (XML element /Technology/Lead: attribute LeadInLength cannot take)"},
      {R"({"import": {"shortenBending": true}, "dialogs": {"TfrmShortenBending": {"BendingLen": -1e300}}})",
       "in.dxf: import: TfrmShortenBending.BendingLen: expected a number of millimetres from -1e+09 to 1e+09, found"},
      {R"({"import": {"shortenBending": true}, "dialogs": {"TfrmShortenBending": {"EdgeDis": "nan"}}})",
       R"(TfrmShortenBending.EdgeDis: expected a number of millimetres from -1e+09 to 1e+09, found "nan")"},
  };
  for (const auto& [job, text] : jobs) ExpectFailure(RunJob(job), TExitCode::BadInput, text);
}

TEST_F(Runner, TheWholeJobIsCheckedBeforeItsFirstStep) {
  // The bad step stands second, after a valid Punch, so the messages say steps[1]. BadInput shows
  // that the check found it before the first step could fail or change something.
  const std::pair<std::string, std::string> steps[] = {
      {R"({"command": "Pinch"})", R"(job.json: steps[1].command: unknown command "Pinch")"},
      {R"({"action": "Punch"})", "unknown action"},
      {R"({"comand": "Punch"})", R"(unknown key "comand")"},
      {R"({"undo": 1, "redo": 1})", R"(unknown key "redo")"},
      {R"({"undo": 1.5})", "steps[1].undo: expected a whole number"},
      {R"({"select": {"box": [0, 0, 1]}})", "expected [x0, y0, x1, y1]"},
      {R"({"command": "Punch", "param": 140737488355328})", "expected an object"},
      {R"({"command": "Punch", "param": {"Target": 140737488355328}})", R"(expected {"at": [x, y]})"},
      {R"({"command": "Punch", "param": {"Address": {"at": [0, 0]}}})", "holds an address"},
      {R"({"command": "CheckLead", "param": {"Pointer": 4096}})", "Pointer: holds an address"},
      {R"({"command": "setLeadParams", "param": {"CommonGroupAddr": 4096}})", "CommonGroupAddr: holds an address"},
      {R"({"command": "Punch", "input": [{"key": "F1"}]})", "steps[1].input[0].key: expected one of"},
      {R"({"command": "setLeadParams", "param": {"AutoLocate": 1}})",
       "steps[1].param: AutoLocate: expected true or false"},
      {R"({"command": "Punch", "param": {"Radius": "1"}})", "steps[1].param: Radius: expected a finite number"},
      {R"({"command": "Punch", "param": {"Diameter": 1}})",
       R"(steps[1].param: unknown key "Diameter", expected one of "Radius", "Kerf", "Stretch", "Target", "Address")"},
  };
  for (const auto& [step, text] : steps)
    ExpectFailure(RunJob(R"({"steps": [{"command": "Punch"}, )" + step + "]}"), TExitCode::BadInput, text);

  // Columns count from 1 on the second line. The number 1e999 takes up columns 20 to 24 and is
  // reported at its last character. In the nested case, the outer brace is the first level, so the
  // 64th bracket opens level 65, at column 9 + 64 = 73.
  const std::pair<std::string, std::string> jobs[] = {
      {"{\n\"steps\": [,]}", "line 2"},
      {"{\n\"steps\": [{\"undo\": 1e999}]}",
       "job.json: parse error at line 2, column 24: number overflow parsing '1e999', expected a finite number"},
      {"{\n\"steps\": " + std::string(64, '[') + std::string(64, ']') + "}",
       "job.json: parse error at line 2, column 73: JSON values are nested more than 64 deep, expected at most 64"},
      {"[]", "expected an object"},
      {R"({"import": {"parts": 1}})", "import.parts: expected true or false"},
      {R"({"environment": "moon"})", "environment: expected one of"},
      {R"({"config": {"Leads": {}}})", R"(config: unknown key "Leads", expected one of)"},
      {R"({"config": {"LeadDefaults": {"LeadInKind": 9}}})", "config: LeadDefaults.LeadInKind: expected a lead kind"},
      {R"({"dialogs": {"Dialog": 1}})", "job.json: dialogs: Dialog: expected an object"},
      {R"({"dialogs": {"Dialog": {"Key": null}}})",
       "job.json: dialogs: Dialog.Key: expected a text, a number, true or false"},
      {R"({"dialogs": {"TFrmFileImportOptions": {"MapType": "x"}}})",
       R"(in.dxf: import: TFrmFileImportOptions.MapType: expected a whole number, found "x")"},
  };
  for (const auto& [job, text] : jobs) ExpectFailure(RunJob(job), TExitCode::BadInput, text);
}

TEST_F(Runner, TheSummaryAndTheListingReadAsWritten) {
  WriteFile(FFiles.Drawing, Dxf("0 LINE 10 0 20 0 11 10 21 0"));
  const TRunResult result = RunJob("{}");
  // Compares the whole text, with "curve" and "pierce" in the singular for a count of one.
  EXPECT_EQ(result.Text, "in.dxf: 1 curve, cut length 10.00 mm, travel 0.00 mm, 1 pierce");

  std::istringstream listing(ListingText());
  for (std::string line; std::getline(listing, line);) {
    // Two spaces before a bracket or an empty pair of brackets would mean that a caption or a
    // group was left blank.
    EXPECT_THAT(line, testing::Not(testing::ContainsRegex("  \\(|\\(\\)")));
    if (line.starts_with("  NewCountersink:")) {
      EXPECT_EQ(line, "  NewCountersink: New countersink M3 (StainlessSteel)");
    }
  }
}

TEST_F(Runner, ASortStyleWithoutASorterIsRefusedWithTheValidOnes) {
  // Ends in a comma and a space, so that a case can add how its own command's list goes on: "17"
  // for sort, "18, 100, 1000" for CircleFly. The gaps count as well: 2 and 14 are refused.
  const std::string styles = "expected a sort style, one of 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, ";
  const std::pair<std::string, std::string> steps[] = {
      {R"({"command": "sort", "param": {"OuterSortType": -1}})", "steps[1].param: OuterSortType: " + styles + "17"},
      {R"({"command": "DrawSortFromNest", "param": {"OuterSortType": 2}})", "OuterSortType: " + styles},
      {R"({"command": "sortblock", "param": {"InterSortType": 14}})", "InterSortType: " + styles},
      {R"({"command": "CircleFly", "param": {"FSortStyle": -1}})", "FSortStyle: " + styles + "18, 100, 1000"},
      {R"({"command": "CircleFly", "param": {"FSortStyle": 17}})", "FSortStyle: " + styles + "18, 100, 1000"},
  };
  for (const auto& [step, text] : steps)
    ExpectFailure(RunJob(R"({"steps": [{"select": "all"}, )" + step + "]}"), TExitCode::BadInput, text);
  // 17 is good for sort though CircleFly refuses it above, and 1000 is good for CircleFly. These
  // runs succeed and leave outputs, so they come last.
  for (const char* step : {R"({"command": "sort", "param": {"OuterSortType": 17}})",
                           R"({"command": "CircleFly", "param": {"FSortStyle": 1000}})"})
    EXPECT_EQ(RunJob(R"({"steps": [{"select": "all"}, )" + std::string(step) + "]}").ExitCode, TExitCode::Success);
}

TEST_F(Runner, AFileThatCannotBeReadOrWrittenLeavesNoOutput) {
  // A folder that does not exist, a folder in place of a file, and a name longer than common file
  // systems take. Only the picture is at fault, yet the XML and the report must not appear either.
  for (const fs::path& svg : {FFolder / "missing" / "out.svg", FFolder, FFolder / std::string(300, 'x')}) {
    FFiles.Svg = svg;
    ExpectFailure(RunJob("{}"), TExitCode::BadInput, svg.string() + ": cannot write");
  }
  FFiles.Svg = FFiles.Report;
  ExpectFailure(RunJob("{}"), TExitCode::BadInput, "named for two outputs");
  // The picture still shares its path with the report, which would refuse the runs below for the
  // wrong reason.
  FFiles.Svg.clear();
  // Each name is tried first while no such file exists, then with bytes that make no drawing. The
  // order matters, since the write creates the file.
  for (const char* name : {"bad.dxf", "bad.xml", "bad.dwg"}) {
    FFiles.Drawing = FFolder / name;
    ExpectFailure(RunJob("{}"), TExitCode::BadInput, Format("{}: cannot read", name));
    WriteFile(FFiles.Drawing, "\x01\xFF\n<");
    ExpectFailure(RunJob("{}"), TExitCode::BadInput, Format("{}: ", name));
  }
}

TEST_F(Runner, NoOutputReplacesTheDrawingOrTheJob) {
  const fs::path linked = FFolder / "linked";
  // The link leads back to the test's own folder, so linked / "in.dxf" is the drawing under
  // another path.
  fs::create_directory_symlink(FFolder, linked);
  fs::create_symlink(FFiles.Drawing, FFolder / "link.dxf");
  WriteFile(FFiles.Job, "{}");
  const std::string drawing = ReadFile(FFiles.Drawing);

  // Used in place of ExpectFailure, because here the outputs may name the inputs: what counts is
  // that the drawing and the job keep their bytes.
  const auto expectRefused = [&](const TRunFiles& files, const std::string& text) {
    const TRunResult result = RunDrawing(files);
    EXPECT_EQ(result.ExitCode, TExitCode::BadInput) << text;
    EXPECT_THAT(result.Text, testing::AllOf(HasSubstr(text), testing::Not(HasSubstr("\n"))));
    EXPECT_EQ(ReadFile(FFiles.Drawing), drawing) << text;
    EXPECT_EQ(ReadFile(FFiles.Job), "{}") << text;
  };
  expectRefused({.Drawing = FFiles.Drawing, .Out = FFiles.Drawing}, "--out names the drawing");
  expectRefused({.Drawing = FFiles.Drawing, .Svg = FFolder / "link.dxf"}, "--svg names the drawing");
  expectRefused({.Drawing = FFiles.Drawing, .Svg = linked / "in.dxf"}, "--svg names the drawing");
  expectRefused({.Drawing = FFiles.Drawing, .Job = FFiles.Job, .Report = linked / "job.json"},
                "--report names the job");
  expectRefused({.Drawing = FFolder / "link.dxf", .Job = FFiles.Job, .Out = FFolder / "./in.dxf"},
                "--out names the drawing");
  // Outputs that do not exist yet are told apart by their folders, links resolved.
  expectRefused({.Drawing = FFiles.Drawing, .Out = FFolder / "new.xml", .Svg = linked / "new.xml"},
                "named for two outputs");
  // A link's ".." leads out of the folder it names, not out of the link's own.
  const fs::path deep = FFolder / "a" / "b";
  ForceDirectories(deep);
  // The link leads to a/b, so "deep/.." is the folder a, and not FFolder as the spelling suggests.
  fs::create_directory_symlink(deep, FFolder / "deep");
  expectRefused(
      {.Drawing = FFiles.Drawing, .Out = FFolder / "a" / "new.xml", .Svg = FFolder / "deep" / ".." / "new.xml"},
      "named for two outputs");
  // The counterpart: the picture goes to a/new.xml and the XML to new.xml. Shortening the path as
  // text would make them look alike and refuse a good run.
  EXPECT_EQ(
      RunDrawing({.Drawing = FFiles.Drawing, .Out = FFolder / "new.xml", .Svg = FFolder / "deep/../new.xml"}).ExitCode,
      TExitCode::Success);

  // A drawing that the runner wrote itself.
  const fs::path saved = FFolder / "s.xml";
  ASSERT_EQ(RunDrawing({.Drawing = FFiles.Drawing, .Out = saved}).ExitCode, TExitCode::Success);
  const std::string savedText = ReadFile(saved);
  // Through the link, the picture would replace the drawing that is being read.
  EXPECT_EQ(RunDrawing({.Drawing = saved, .Svg = linked / "s.xml"}).ExitCode, TExitCode::BadInput);
  EXPECT_EQ(ReadFile(saved), savedText);
  EXPECT_EQ(RunDrawing({.Drawing = saved, .Svg = FFolder / "s.svg"}).ExitCode, TExitCode::Success);
}

TEST_F(Runner, AnOutputThatIsALinkWritesTheFileItLeadsTo) {
  const fs::path targets = FFolder / "targets";
  ForceDirectories(targets);
  // The old content tells a file that was written through its link from one left as it was.
  WriteFile(targets / "out.svg", "old");
  WriteFile(targets / "report.json", "old");
  // Absolute, relative, and one whose file is yet to be made.
  fs::create_symlink(targets / "out.svg", FFiles.Svg);
  // A relative link is read from the folder that holds it, here FFolder, and not from the working
  // directory.
  fs::create_symlink(fs::path("targets") / "report.json", FFiles.Report);
  fs::create_symlink(fs::path("targets") / "new.xml", FFiles.Out);
  ASSERT_EQ(RunJob("{}").ExitCode, TExitCode::Success);
  // Moving a finished draft onto the link's own name would replace the link with a plain file, and
  // this would catch it.
  for (const fs::path& link : {FFiles.Svg, FFiles.Report, FFiles.Out}) EXPECT_TRUE(fs::is_symlink(link)) << link;
  EXPECT_THAT(ReadFile(targets / "out.svg"), HasSubstr("<svg"));
  EXPECT_THAT(ReadFile(targets / "report.json"), HasSubstr("\"curves\""));
  ASSERT_TRUE(FileExists(targets / "new.xml"));
  EXPECT_TRUE(TCADDocument::LoadFromXml(ReadFile(targets / "new.xml")));
  // No draft is left, beside the link or the file.
  for (const fs::path& folder : {FFolder, targets}) {
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
  // Links that lead round to themselves lead to no file, and stay.
  const fs::path loop = FFolder / "loop.svg";
  // The two links name each other, so following either leads to no file.
  fs::create_symlink("round.svg", loop);
  fs::create_symlink("loop.svg", FFolder / "round.svg");
  const TRunResult refused = RunDrawing({.Drawing = FFiles.Drawing, .Svg = loop});
  EXPECT_EQ(refused.ExitCode, TExitCode::BadInput);
  EXPECT_THAT(refused.Text, HasSubstr("loop.svg: cannot write the file: "));
  // is_symlink looks at the link itself without following it, so it can answer even for a loop.
  EXPECT_TRUE(fs::is_symlink(loop) && fs::is_symlink(FFolder / "round.svg"));
}

TEST(Parameters, AnOwnJsonFormIsCheckedAndCompletedByItsDefaults) {
  // Parses the text, checks it against the "Own form" entry of kTestParameters and gives the
  // completed parameter as text.
  const auto textOf = [](const char* given) { return MakeArgument("Own form", ParseJson(given)).Param.AsText(); };
  // Missing keys are filled in at the top level only: the empty object in Sizes stays empty. The
  // keys keep the order of the defaults, with the optional one at the end.
  EXPECT_EQ(textOf(R"({"Sizes": [{"X": 2}, {}], "Rare": 3})"),
            R"({"On":true,"Sizes":[{"X":2},{}],"Count":1,"Name":"a","Rare":3})");
  // The limits themselves are taken: -1e9 for a length and the lowest 32-bit integer for a whole
  // number.
  EXPECT_EQ(textOf(R"({"Sizes": [{"X": -1e9}], "Count": -2147483648, "On": 1e300})"),
            R"({"On":1e+300,"Sizes":[{"X":-1000000000.0}],"Count":-2147483648,"Name":"a"})");
  // An unknown key at either level, a value of the wrong kind, no object at all, and numbers out
  // of range. 2147483648 is one past the highest 32-bit integer, and a length given as text is
  // held to the same bound.
  for (const char* given : {R"({"Off": 1})", R"({"Sizes": [{"Y": 1}]})", R"({"On": "maybe"})", R"({"Name": []})", "7",
                            R"({"Sizes": [{"X": 1e300}]})", R"({"Sizes": [{"X": "-2e9"}]})", R"({"Count": 1e300})",
                            R"({"Count": 2147483648})", R"({"Rare": -1e300})", R"({"Count": 1e999})"})
    EXPECT_THROW(textOf(given), EConvertError) << given;
}

TEST_F(Runner, EveryCommandIsListedAndTakesTheDefaultsThatItShows) {
  const TJson names = ParseJson(ListingJson())["commands"];
  ASSERT_FALSE(names.empty());
  const std::string listing = ListingText();
  for (const TJson& name : names) {
    const TParameter* parameter = FindParameter(name.get<std::string>());
    if (!parameter) {
      // Goes on with the next name, so that one run reports every command without a declaration.
      ADD_FAILURE() << name << " is not declared in runner/parameters";
      continue;
    }
    EXPECT_THAT(listing, HasSubstr(parameter->Defaults()));
    // The defaults shown have to pass the same check as a parameter that a job gives.
    EXPECT_NO_THROW(MakeArgument(parameter->Command, TryParseJson(parameter->Defaults()))) << name;
  }
}

// The paths are relative, so the tests have to run from the folder that holds "examples". Sorting
// is needed because a directory is listed in no fixed order.
std::vector<std::string> ExampleJobs() {
  std::vector<std::string> jobs{"examples/job.json"};
  for (const fs::path& job : fs::directory_iterator("examples/jobs")) jobs.push_back(job);
  std::ranges::sort(jobs);
  return jobs;
}

/// The job that the README shows first.
std::string ReadmeJob() {
  const std::string readme = ReadFile("README.md");
  // The search starts at the heading, so JSON shown before it is passed over. The 8 is the length
  // of the opening fence with its line break; the heading and the fence have to be in the README.
  const std::size_t start = readme.find("```json\n", readme.find("## Writing a job")) + 8;
  return readme.substr(start, readme.find("```", start) - start);
}

/// The bracket of the example sheet has a bending line, which a job that maps the drawing marks and does not cut. A
/// step may shorten it into pieces.
void ExpectTheBendingLineMarked(const TJson& report) {
  // Counts the curves that lie on the bend with all their points: y within 0.01 of 325 and x from
  // 145 to 325. A curve that merely crosses the line has points off it and is passed over.
  int pieces = 0;
  for (const TJson& curve : report["curves"]) {
    const auto onTheBend = [](const TJson& point) {
      return std::abs(point[1].get<double>() - 325) < 0.01 && point[0] >= 145 && point[0] <= 325;
    };
    if (!std::ranges::all_of(curve["points"], onTheBend)) continue;
    ++pieces;
    EXPECT_EQ(curve["port"], 15);
    EXPECT_TRUE(curve["leadIn"].is_null());
  }
  // Without this, a report in which the line is missing altogether would pass.
  EXPECT_GE(pieces, 1);
}

TEST_F(Runner, TheReadmeJobMarksTheBendingLineOfTheBracket) {
  WriteFile(FFiles.Job, ReadmeJob());
  const TRunResult result = RunDrawing({.Drawing = "examples/sheet.dxf", .Job = FFiles.Job, .Report = FFiles.Report});
  ASSERT_EQ(result.ExitCode, TExitCode::Success) << result.Text;
  ExpectTheBendingLineMarked(ParseJson(ReadFile(FFiles.Report)));
}

TEST_F(Runner, EveryExampleJobRunsThroughAndItsResultOpensUnchanged) {
  // The second run takes the XML of the first as its drawing and has no job. The paths are copied
  // here, so FFiles.Out must not change afterwards.
  const TRunFiles reopened{.Drawing = FFiles.Out, .Out = FFolder / "again.xml", .Report = FFolder / "again.json"};
  FFiles.Drawing = "examples/sheet.dxf";
  for (const std::string& job : ExampleJobs()) {
    SCOPED_TRACE(job);
    FFiles.Job = job;
    // The order matters: the run of the job writes the file that the second run opens.
    for (const TRunFiles& files : {FFiles, reopened}) {
      const TRunResult result = RunDrawing(files);
      ASSERT_EQ(result.ExitCode, TExitCode::Success) << result.Text;
    }
    TJson report = ParseJson(ReadFile(FFiles.Report));
    for (const TJson& step : report["steps"]) EXPECT_NE(step["status"], "cancelled") << step;
    // A job that says nothing about import.mapping maps the drawing, hence the default of true.
    if (ParseJson(ReadFile(job)).value("/import/mapping"_json_pointer, true)) ExpectTheBendingLineMarked(report);
    // The second run has no steps, so they are cleared before the reports are compared. Everything
    // else has to agree, curves and lengths included.
    report["steps"].clear();
    EXPECT_TRUE(report == ParseJson(ReadFile(reopened.Report)));
    // Compared inside EXPECT_TRUE, so a mismatch does not print both drawings in full.
    EXPECT_TRUE(ReadFile(FFiles.Out) == ReadFile(reopened.Out));
  }
}

}  // namespace
}  // namespace dravik::runner
