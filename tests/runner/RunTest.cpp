#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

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

struct TPunchParam {
  double Radius = 1;
  /// Multiplies the radius; no length, so it may overflow it.
  double Stretch = 1;
  /// Punched at its start, in place of a click.
  TCurvePtr Target;
  const int* Address = nullptr;
  DRAVIK_FIELDS(Radius, Stretch, Target, Address)
};

/// Adds a circle at each click, if the user confirms, and restarts itself. Typed input makes it throw.
class TPunchCmd : public TCADCommand {
 public:
  void Create(TCADView& view, const TCmdParam& param) override {
    TCADCommand::Create(view, param);
    if (!param.IsEmpty()) FParam = *param.As<TPunchParam>();
  }
  void BeginCommand() override {
    if (FParam.Target) MouseUp({}, {}, std::exchange(FParam.Target, nullptr)->GetStartPoint());
  }
  void MouseUp(TMouseButton, TShiftState, TPoint2D point) override {
    if (View().ExecCmd("Sure", "") != 1) return Cancel();
    FHole = std::make_shared<TZorCircle>(point, FParam.Radius * FParam.Stretch);
    View().Portion().GetShapes().Add(FHole);
    View().ShowMessage(Format("{} selected", View().Selection().size()));
    Commit();
  }
  bool UserCommand(const std::string& text) override { throw EFileError(text); }
  void AfterCommit() override { View().CommandManager().RepeatLastCommand(); }
  TCmdParam GetCmdParam() const override { return TCmdParam::Of(FParam); }
  void Undo() override { FHole->Remove(); }
  void Redo() override { FHole->Restore(); }

 private:
  TPunchParam FParam;
  TShapePtr FHole;
};

const TParameterTable kTestParameters{
    Record<TPunchParam>("Punch"),
    JsonText(
        "Own form", [] { return R"({"On": true, "Sizes": [{"X": 1.0}], "Count": 1, "Name": "a"})"; }, {"X"},
        R"({"Rare": 0})"),
};

class Runner : public testing::Test {
 protected:
  Runner() {
    InitializePackage();
    CommandRegistry().RegisterCommand<TPunchCmd>("Punch");
    fs::remove_all(FFolder);
    ForceDirectories(FFolder);
    WriteFile(FFiles.Drawing, Dxf("0 LINE 10 0 20 0 11 10 21 0 0 LINE 10 20 20 5 11 30 21 5"));
  }

  TRunResult RunJob(const std::string& job) {
    WriteFile(FFiles.Job, job);
    return RunDrawing(FFiles);
  }

  TJson ReportOfSteps(const std::string& steps) {
    const TRunResult result = RunJob(R"({"steps": [)" + steps + "]}");
    EXPECT_EQ(result.ExitCode, TExitCode::Success) << result.Text;
    return ParseJson(ReadFile(FFiles.Report));
  }

  void ExpectFailure(const TRunResult& result, TExitCode exitCode, const std::string& text) const {
    EXPECT_EQ(result.ExitCode, exitCode) << text;
    EXPECT_THAT(result.Text, testing::AllOf(HasSubstr(text), testing::Not(HasSubstr("\n"))));
    EXPECT_FALSE(FileExists(FFiles.Out) || FileExists(FFiles.Report)) << text;
  }

  const fs::path FFolder = TBraxEnvironment::SettingsPath() / "run";
  TRunFiles FFiles{FFolder / "in.dxf", FFolder / "job.json", FFolder / "out.xml", FFolder / "out.svg",
                   FFolder / "report.json"};
};

TEST_F(Runner, ARestartingCommandTakesFurtherInputAndIsThenClosed) {
  const TJson report = ReportOfSteps(R"(
    {"command": "Punch", "param": {"Radius": 2}, "input": [{"click": [0, 9]}, {"click": [9, 9]}, {"click": [19, 9]}]},
    {"undo": 2}, {"redo": 1},
    {"command": "Punch", "input": [{"click": [0, 0]}], "confirmDialogs": false})");
  EXPECT_NEAR(report["cutLength"].get<double>(), 20 + 2 * 4 * kPi, 1e-9);
  EXPECT_EQ(report["steps"][0]["status"], "committed");
  EXPECT_EQ(report["steps"][1]["status"], "done");
  EXPECT_EQ(report["steps"][3]["status"], "cancelled");
}

TEST_F(Runner, SelectsAndRefersToShapesByPosition) {
  const std::pair<std::string, int> cases[] = {{R"("all")", 2},
                                               {R"("none")", 0},
                                               {R"({"at": [5, 0.4]})", 1},
                                               {R"({"at": [5, 0.6]})", 0},
                                               {R"({"box": [25, 9, 0, 0]})", 1}};
  for (const auto& [choice, count] : cases) {
    const TJson report = ReportOfSteps(R"({"select": "all"}, {"select": )" + choice +
                                       R"(}, {"command": "Punch", "param": {"Target": {"at": [25, 5]}}})");
    EXPECT_EQ(report["steps"][2]["messages"][0], Format("{} selected", count)) << choice;
    EXPECT_EQ(report["curves"][2]["points"][0], TJson::array({21, 5}));
  }
}

TEST_F(Runner, ImportedPartsGetTheTechnologyOfTheirMaterial) {
  WriteFile(FFiles.Drawing, Dxf("0 CIRCLE 10 0 20 0 40 50"));
  const auto import = [&](const std::string& technology) {
    return RunJob(R"({"import": {"parts": true}, "config": {"Technology": )" + technology + "}}");
  };
  ExpectFailure(import(R"({"Xml": "<Technology><Lead"})"), TExitCode::BadInput, "Technology.Xml");

  const fs::path library = TBraxEnvironment::SettingsPath() / "Technology";
  ForceDirectories(library);
  WriteFile(library / "steel.xml",
            R"(<T Material="Steel"><MicroJoint Enabled="1" Amount="3" OuterSelection="2"/></T>)");
  for (const auto& [material, joints] : {std::pair("Steel", 3U), {"Brass", 0U}}) {
    ASSERT_EQ(import(Format(R"({{"Material": "{}"}})", material)).ExitCode, TExitCode::Success);
    EXPECT_EQ(ParseJson(ReadFile(FFiles.Report))["curves"][0]["microJoints"].size(), joints);
  }
}

TEST_F(Runner, AStepThatThrowsOrWaitsFailsTheRun) {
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
  ExpectFailure(RunJob(R"({"steps": [{"command": "Punch", "param": {"Radius": 1e300, "Stretch": 1e300},
                                      "input": [{"click": [0, 9]}]}]})"),
                TExitCode::StepFailed, "");
}

TEST_F(Runner, ATypedValueThatTheCommandDoesNotTakeIsSaid) {
  std::vector<std::string> lines;
  const TConsole console{.ShowLine = [&](const std::string& line) { lines.push_back(line); }};
  for (const std::string typed : {"nan", "inf", "1e300", "-1e10"}) {
    lines.clear();
    WriteFile(FFiles.Job,
              R"({"steps": [{"select": "all"}, {"command": "Smooth", "input": [{"type": ")" + typed + R"("}]}]})");
    EXPECT_EQ(RunDrawing(FFiles, console).ExitCode, TExitCode::StepFailed) << typed;
    EXPECT_THAT(lines, testing::Contains(Format("\"{}\" is not a valid input here.", typed)));
  }
  WriteFile(FFiles.Job, R"({"steps": [{"select": "all"}, {"command": "Smooth", "input": [{"type": "1e9"}]}]})");
  EXPECT_EQ(RunDrawing(FFiles, console).ExitCode, TExitCode::Success);
}

TEST_F(Runner, ALengthBeyondTheBoundOrAWholeNumberOutOfRangeIsRefusedInEitherForm) {
  const std::pair<std::string, std::string> steps[] = {
      {R"("CrossLineReplace", "param": {"ProcessingMethod": 0, "UseExtParam": true, "ExtValue": 1e300})",
       R"(Field "ExtValue": expected a number of millimetres from -1e+09 to 1e+09)"},
      {R"("CountersinkToCircle", "param": {"Radius": 1e300})", R"(Field "Radius": expected a number of millimetres)"},
      {R"("SplitArea", "param": {"TxtPolySize": -1e300})", R"(Field "TxtPolySize": expected a number of millimetres)"},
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
  ExpectFailure(RunJob(R"({"config": {"LeadDefaults": {"LeadInLength": 1e300}}})"), TExitCode::BadInput,
                R"(config: Field "LeadDefaults.LeadInLength": expected a number of millimetres)");
}

TEST_F(Runner, TheWholeJobIsCheckedBeforeItsFirstStep) {
  const std::pair<std::string, std::string> steps[] = {
      {R"({"command": "Pinch"})", R"(job.json: steps[1].command: unknown command "Pinch")"},
      {R"({"action": "Punch"})", "unknown action"},
      {R"({"comand": "Punch"})", R"(unknown key "comand")"},
      {R"({"undo": 1, "redo": 1})", R"(unknown key "redo")"},
      {R"({"undo": 1.5})", "steps[1].undo: expected a whole number"},
      {R"({"select": {"box": [0, 0, 1]}})", "expected [x0, y0, x1, y1]"},
      {R"({"command": "Punch", "param": {"Diameter": 1}})", R"("Diameter": unknown)"},
      {R"({"command": "Punch", "param": 140737488355328})", "expected an object"},
      {R"({"command": "Punch", "param": {"Target": 140737488355328}})", R"(expected {"at": [x, y]})"},
      {R"({"command": "Punch", "param": {"Address": {"at": [0, 0]}}})", "holds an address"},
      {R"({"command": "CheckLead", "param": {"Pointer": 4096}})", "Pointer: holds an address"},
      {R"({"command": "setLeadParams", "param": {"CommonGroupAddr": 4096}})", "CommonGroupAddr: holds an address"},
      {R"({"command": "Punch", "input": [{"key": "F1"}]})", "steps[1].input[0].key: expected one of"},
  };
  for (const auto& [step, text] : steps)
    ExpectFailure(RunJob(R"({"steps": [{"command": "Punch"}, )" + step + "]}"), TExitCode::BadInput, text);

  const std::pair<std::string, std::string> jobs[] = {
      {"{\n\"steps\": [,]}", "line 2"},
      {"[]", "expected an object"},
      {R"({"import": {"parts": 1}})", "import.parts: expected true or false"},
      {R"({"environment": "moon"})", "environment: expected one of"},
      {R"({"config": {"Leads": {}}})", "config: "},
      {R"({"dialogs": {"Dialog": 1}})", "dialogs: "},
  };
  for (const auto& [job, text] : jobs) ExpectFailure(RunJob(job), TExitCode::BadInput, text);
}

TEST_F(Runner, AFileThatCannotBeReadOrWrittenLeavesNoOutput) {
  for (const fs::path& svg : {FFolder / "missing" / "out.svg", FFolder, FFolder / std::string(300, 'x')}) {
    FFiles.Svg = svg;
    ExpectFailure(RunJob("{}"), TExitCode::BadInput, svg.string() + ": cannot write");
  }
  FFiles.Svg = FFiles.Report;
  ExpectFailure(RunJob("{}"), TExitCode::BadInput, "named for two outputs");
  FFiles.Svg.clear();
  for (const char* name : {"bad.dxf", "bad.xml", "bad.dwg"}) {
    FFiles.Drawing = FFolder / name;
    ExpectFailure(RunJob("{}"), TExitCode::BadInput, Format("{}: cannot read", name));
    WriteFile(FFiles.Drawing, "\x01\xFF\n<");
    ExpectFailure(RunJob("{}"), TExitCode::BadInput, Format("{}: ", name));
  }
}

TEST(Parameters, AnOwnJsonFormIsCheckedAndCompletedByItsDefaults) {
  const auto textOf = [](const char* given) { return MakeArgument("Own form", ParseJson(given)).Param.AsText(); };
  EXPECT_EQ(textOf(R"({"Sizes": [{"X": 2}, {}], "Rare": 3})"),
            R"({"On":true,"Sizes":[{"X":2},{}],"Count":1,"Name":"a","Rare":3})");
  EXPECT_EQ(textOf(R"({"Sizes": [{"X": -1e9}], "Count": -2147483648, "On": 1e300})"),
            R"({"On":1e+300,"Sizes":[{"X":-1000000000.0}],"Count":-2147483648,"Name":"a"})");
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
      ADD_FAILURE() << name << " is not declared in runner/parameters";
      continue;
    }
    EXPECT_THAT(listing, HasSubstr(parameter->Defaults()));
    EXPECT_NO_THROW(MakeArgument(parameter->Command, TryParseJson(parameter->Defaults()))) << name;
  }
}

std::vector<std::string> ExampleJobs() {
  std::vector<std::string> jobs{"examples/job.json"};
  for (const fs::path& job : fs::directory_iterator("examples/jobs")) jobs.push_back(job);
  std::ranges::sort(jobs);
  return jobs;
}

TEST_F(Runner, EveryExampleJobRunsThroughAndItsResultOpensUnchanged) {
  const TRunFiles reopened{.Drawing = FFiles.Out, .Out = FFolder / "again.xml", .Report = FFolder / "again.json"};
  FFiles.Drawing = "examples/sheet.dxf";
  for (const std::string& job : ExampleJobs()) {
    SCOPED_TRACE(job);
    FFiles.Job = job;
    for (const TRunFiles& files : {FFiles, reopened}) {
      const TRunResult result = RunDrawing(files);
      ASSERT_EQ(result.ExitCode, TExitCode::Success) << result.Text;
    }
    TJson report = ParseJson(ReadFile(FFiles.Report));
    for (const TJson& step : report["steps"]) EXPECT_NE(step["status"], "cancelled") << step;
    report["steps"].clear();
    EXPECT_TRUE(report == ParseJson(ReadFile(reopened.Report)));
    EXPECT_TRUE(ReadFile(FFiles.Out) == ReadFile(reopened.Out));
  }
}

}  // namespace
}  // namespace dravik::runner
