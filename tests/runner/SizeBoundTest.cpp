#include <regex>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "CAD/Dravik/DravikStrs.h"
#include "CAD/Dravik/package.h"
#include "host/app/Environment.h"
#include "host/runtime/Files.h"
#include "host/runtime/JsonText.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"
#include "runner/Run.h"
#include "runner/output/Listing.h"
#include "runner/parameters/Parameter.h"

// Every number of every command's parameter, as `dravik list` shows them, is set in turn to an absurd size, to its
// negative and to 0, in the step of an example job that uses the command. Each run must either refuse it with a
// message, or cut a drawing that lies within the bound and opens again. A step that cancels must leave such a drawing
// too.

namespace dravik::runner {
namespace {

namespace fs = std::filesystem;

constexpr double kAbsurd = 1e300;

/// The job that a command is tried in, and the index of its step.
struct TContext {
  TJson Job;
  std::size_t Step = 0;
};

/// The shortest way through an example job to a step that starts each command. A command that no example uses is
/// started on the whole example sheet, with two picks for one that waits for them.
std::map<std::string, TContext> ExampleContexts(const TJson& commands) {
  std::vector<fs::path> jobs{"examples/job.json"};
  for (const fs::path& job : fs::directory_iterator("examples/jobs")) jobs.push_back(job);
  std::ranges::sort(jobs);

  std::map<std::string, TContext> contexts;
  for (const fs::path& path : jobs) {
    const TJson job = ParseJson(ReadFile(path));
    const TJson steps = job.value("steps", TJson::array());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (!steps[i].contains("command")) continue;
      // The steps after it only take time: what they would meet is in the drawing that is opened again.
      TContext context{job, i};
      context.Job["steps"].erase(context.Job["steps"].begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                 context.Job["steps"].end());
      const auto [known, isNew] = contexts.try_emplace(steps[i]["command"].get<std::string>(), context);
      if (!isNew && i < known->second.Step) known->second = std::move(context);
    }
  }
  for (const TJson& name : commands) {
    const TJson picks = ParseJson(R"([{"click": [0, 0]}, {"click": [10, 10]}])");
    const TJson bare = {{"steps", {{{"select", "all"}}, {{"command", name}, {"input", picks}}}}};
    contexts.try_emplace(name.get<std::string>(), TContext{bare, 1});
  }
  return contexts;
}

/// The places of the numbers in `value`, in every item of every list.
void CollectNumbers(const TJson& value, const TJson::json_pointer& place, std::vector<TJson::json_pointer>& numbers) {
  if (value.is_number()) {
    numbers.push_back(place);
  } else if (value.is_object()) {
    for (const auto& [key, member] : value.items()) CollectNumbers(member, place / key, numbers);
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) CollectNumbers(value[i], place / i, numbers);
  }
}

/// Gives `value` the keys of `form` that it lacks, at any depth; each item of a list those of the form's first item,
/// and an empty list that item.
void Complete(TJson& value, const TJson& form) {
  if (value.is_object() && form.is_object()) {
    for (const auto& [key, member] : form.items()) {
      if (value.contains(key)) {
        Complete(value[key], member);
      } else {
        value[key] = member;
      }
    }
  } else if (value.is_array() && form.is_array() && !form.empty()) {
    if (value.empty()) value.push_back(form.front());
    for (TJson& item : value) Complete(item, form.front());
  }
}

/// The summary of a run names its totals: they must be finite and, on the example sheet, well within the bound.
bool HasBoundedTotals(const std::string& summary) {
  static const std::regex totals(R"(cut length (\S+) mm, travel (\S+) mm)");
  std::smatch match;
  if (!std::regex_search(summary, match, totals)) return false;
  return std::ranges::all_of(std::array{match.str(1), match.str(2)}, [](const std::string& total) {
    const auto length = TryStrToFloat(total);
    return length && std::abs(*length) <= kMaxCoordinate;
  });
}

class SizeBound : public testing::Test {
 protected:
  SizeBound() {
    InitializePackage();
    fs::remove_all(FFolder);
    ForceDirectories(FFolder);
  }

  enum class TOutcome { Refused, Cancelled, Passed, Failed };

  /// Runs the job, and notes in `seen` what came of it.
  /// A refusal by the job check must name `key`.
  TOutcome Try(const TJson& job, const std::string& command, std::size_t step, std::string& seen,
               const std::string& key = "") {
    WriteFile(FFiles.Job, JsonToText(job));
    FLines.clear();
    const TRunResult result =
        RunDrawing(FFiles, {.ShowLine = [&](const std::string& line) { FLines.push_back(line); }});
    seen = Format("exit {}: {}", static_cast<int>(result.ExitCode), result.Text);
    // The job check names the field, with exit 2, and a step that fails names itself, with exit 1, before what they
    // say.
    const std::string place = Format("{}: steps[{}]", FFiles.Job.string(), step);
    const std::string stepPlace = Format("{} ({}): ", place, command);
    if (result.ExitCode != TExitCode::Success) {
      const bool isOwnMessage = (result.ExitCode == TExitCode::BadInput && result.Text.starts_with(place + ".param") &&
                                 result.Text.find(key) != std::string::npos) ||
                                (result.ExitCode == TExitCode::StepFailed && result.Text.starts_with(stepPlace) &&
                                 result.Text.size() > stepPlace.size());
      return isOwnMessage ? TOutcome::Refused : TOutcome::Failed;
    }
    if (!HasBoundedTotals(result.Text)) return TOutcome::Failed;

    const TRunResult again = RunDrawing({.Drawing = FFiles.Out});
    seen += Format("; opened again: exit {}: {}", static_cast<int>(again.ExitCode), again.Text);
    if (again.ExitCode != TExitCode::Success || !HasBoundedTotals(again.Text)) return TOutcome::Failed;
    return std::ranges::count(FLines, stepPlace + "cancelled") > 0 ? TOutcome::Cancelled : TOutcome::Passed;
  }

  /// What the last run showed on the console.
  std::vector<std::string> FLines;

  const fs::path FFolder = TBraxEnvironment::SettingsPath() / "bound";
  const TRunFiles FFiles{.Drawing = "examples/sheet.dxf", .Job = FFolder / "job.json", .Out = FFolder / "out.xml"};
};

/// The parameter of a step with one of its numbers set to `size`, for each number: of what the step gives, of the
/// defaults that it leaves, and of the keys that it may give besides.
std::vector<std::pair<std::string, TJson>> WithEachNumberAs(const TParameter& parameter, const TJson& given,
                                                            double size) {
  std::vector<std::pair<std::string, TJson>> variants;
  TJson merged = TryParseJson(parameter.Defaults());
  if (merged.is_number()) variants.emplace_back("", size);
  if (!merged.is_object()) return variants;
  if (given.is_object()) merged.merge_patch(given);
  if (parameter.Form) Complete(merged, ParseJson(parameter.Form()));

  for (const auto& [field, value] : merged.items()) {
    std::vector<TJson::json_pointer> numbers;
    CollectNumbers(value, TJson::json_pointer(), numbers);
    for (const TJson::json_pointer& number : numbers) {
      TJson param = given.is_object() ? given : TJson::object();
      param[field] = value;
      param[field][number] = size;
      variants.emplace_back(field + number.to_string(), std::move(param));
    }
  }
  return variants;
}

TEST_F(SizeBound, EveryNumberOfEveryCommandIsRefusedOrGivesADrawingWithinTheBound) {
  const TJson commands = ParseJson(ListingJson())["commands"];
  ASSERT_GT(commands.size(), 50U);
  const std::map<std::string, TContext> contexts = ExampleContexts(commands);
  std::map<TOutcome, int> counts;
  int withNumbers = 0;
  for (const std::string name : commands) {
    const TParameter* parameter = FindParameter(name);
    ASSERT_TRUE(parameter) << name;
    const TContext& context = contexts.at(name);
    const TJson given = context.Job["steps"][context.Step].value("param", TJson());
    // As the example has it, the step must run: what is refused below is refused for the number that was changed.
    std::string seen;
    const TOutcome asGiven = Try(context.Job, name, context.Step, seen);
    EXPECT_TRUE(asGiven == TOutcome::Passed || asGiven == TOutcome::Cancelled) << name << ": " << seen;
    withNumbers += !WithEachNumberAs(*parameter, given, 0).empty();
    for (const double size : {kAbsurd, -kAbsurd, 0.0}) {
      for (const auto& [field, param] : WithEachNumberAs(*parameter, given, size)) {
        TJson job = context.Job;
        job["steps"][context.Step]["param"] = param;
        const std::string key = field.substr(field.find_last_of('/') + 1);
        const TOutcome outcome = Try(job, name, context.Step, seen, key);
        ++counts[outcome];
        EXPECT_NE(outcome, TOutcome::Failed) << name << " " << field << " = " << size << ": " << seen;
      }
    }
  }
  std::cout << Format("{} commands, {} with numbers: {} refused, {} cancelled, {} passed\n", commands.size(),
                      withNumbers, counts[TOutcome::Refused], counts[TOutcome::Cancelled], counts[TOutcome::Passed]);
  // Each kind of answer occurs: neither the refusals nor the runs that pass are empty words.
  EXPECT_GT(withNumbers, 40);
  EXPECT_GT(counts[TOutcome::Refused], 100);
  EXPECT_GT(counts[TOutcome::Passed], 100);
}

TEST_F(SizeBound, CrossesOfAnAbsurdSizeAreRefusedAndTheirCirclesNeverMade) {
  const TJson job = ParseJson(R"({"steps": [
    {"select": {"at": [92, 320]}},
    {"command": "CrossLineReplace", "param": {"ProcessingMethod": 0, "UseExtParam": true, "ExtValue": 1e300}},
    {"command": "CircleReplace", "param": 0}]})");
  std::string seen;
  EXPECT_EQ(Try(job, "CrossLineReplace", 1, seen, "ExtValue"), TOutcome::Refused) << seen;
  EXPECT_THAT(seen, testing::HasSubstr("exit 2"));
}

}  // namespace
}  // namespace dravik::runner
