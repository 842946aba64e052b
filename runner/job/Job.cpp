/*
 * Turns a job's JSON text into checked steps and settings. ReadJob parses the text, refuses
 * unknown keys at the root and hands each member to its reader through a TJsonPlace; a step goes
 * to the reader whose key it holds. Nothing is applied while reading: the settings stay in the
 * TJob until ApplySettings copies them over the host's, and the steps wait for a session to run
 * them.
 */
#include "runner/job/Job.h"

#include <nlohmann/json.hpp>

#include "host/runtime/JsonText.h"

namespace dravik::runner {
namespace {

/// A step is of the kind whose key it has.
struct TStepKind {
  std::string_view Key;
  TStep (*Read)(const TJsonPlace& step);
};

constexpr TStepKind kStepKinds[] = {
    {"select", ReadSelectStep}, {"command", ReadCommandStep}, {"action", ReadActionStep},
    {"undo", ReadUndoStep},     {"redo", ReadRedoStep},       {"commonLine", ReadCommonLineStep},
};

TStep ReadStep(const TJsonPlace& step) {
  std::vector<std::string_view> keys;
  for (const TStepKind& kind : kStepKinds) {
    // The first match in table order decides, so a step with both "select" and "undo" goes to
    // ReadSelectStep, which then refuses "undo" as an unknown key.
    if (step.Find(kind.Key)) return kind.Read(step);
    keys.push_back(kind.Key);
  }
  // No kind matched, so whatever key the step has is refused here by name; Expect is left with the
  // empty object.
  step.AllowKeys(keys);
  step.Expect("a key, " + OneOf(keys));
}

TEnvironmentKind ReadEnvironment(const TJsonPlace& name) {
  constexpr std::array kKinds{TEnvironmentKind::Drawing, TEnvironmentKind::Part, TEnvironmentKind::NestResult,
                              TEnvironmentKind::Plate};
  // kKinds and the names must keep the same order, since AsOneOf answers an index: "sheet" is 2
  // and gives NestResult.
  return kKinds.at(name.AsOneOf({"drawing", "part", "sheet", "plate"}));
}

TImportOptions ReadImportOptions(const TJsonPlace& import) {
  import.AllowKeys({"mapping", "cleanUp", "parts", "shortenBending"});
  TImportOptions options;
  if (const auto on = import.Find("mapping")) options.Mapping = on->AsBool();
  if (const auto on = import.Find("cleanUp")) options.CleanUp = on->AsBool();
  if (const auto on = import.Find("parts")) options.Parts = on->AsBool();
  if (const auto on = import.Find("shortenBending")) options.ShortenBending = on->AsBool();
  return options;
}

}  // namespace

void TJob::ApplySettings() const {
  CADConfig() = Config;
  DialogSettings() = Dialogs;
}

TJob ReadJob(std::string_view text) {
  const TJson json = ParseJson(text);
  const TJsonPlace root(json);
  root.AllowKeys({"environment", "import", "config", "dialogs", "steps"});

  TJob job;
  if (const auto environment = root.Find("environment")) job.Environment = ReadEnvironment(*environment);
  if (const auto import = root.Find("import")) job.Import = ReadImportOptions(*import);
  if (const auto config = root.Find("config"))
    config->ReadWith([&](const TJson& given) { job.Config.LoadFromJson(given); });
  if (const auto dialogs = root.Find("dialogs"))
    dialogs->ReadWith([&](const TJson& given) { job.Dialogs.LoadFromJson(given); });
  if (const auto steps = root.Find("steps")) {
    for (const TJsonPlace& step : steps->Items()) job.Steps.push_back(ReadStep(step));
  }
  return job;
}

}  // namespace dravik::runner
