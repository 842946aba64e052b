#include "runner/Run.h"

#include <unistd.h>

#include "CAD/Dravik/package.h"
#include "host/app/AppSystem.h"
#include "host/app/TechLibrary.h"
#include "host/cutpath/CutPathEngine.h"
#include "host/runtime/Files.h"
#include "host/runtime/Finally.h"
#include "host/view/ToolPathNotices.h"
#include "runner/dxf/DxfReader.h"
#include "runner/job/Job.h"
#include "runner/output/Picture.h"
#include "runner/output/Report.h"

namespace dravik::runner {
namespace {

namespace fs = std::filesystem;

/// Runs `work`, and raises what it throws again as a TError that says where it happened.
template <class TError = EFileError, class TWork>
auto At(const std::string& place, const TWork& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw TError(Format("{}: {}", place, error.what()));
  }
}

/// Names and keys come from files, and may hold anything.
std::string OneLine(std::string text) {
  std::ranges::replace_if(
      text, [](unsigned char c) { return c < ' '; }, ' ');
  return text;
}

/// The file that a path leads to, links followed. Of one that does not exist yet, the part that exists is resolved, so
/// that a ".." after a link leaves the folder that the link leads to.
fs::path Resolved(const fs::path& path) {
  std::error_code error;
  if (fs::path file = fs::weakly_canonical(fs::absolute(path), error); !error) return file;
  return fs::absolute(path).lexically_normal();
}

/// The file that writing to `path` makes or replaces, links followed. Throws EFileError where they lead round.
fs::path WriteTarget(const fs::path& path) { return Resolved(FileBehindLinks(path)); }

/// Finds out before any work is done that a file cannot be written. `path` is named as given; `target` is written.
void CheckWritable(const fs::path& path, const fs::path& target) {
  std::error_code ignored;
  if (fs::exists(target, ignored) && !FileExists(target))
    throw EFileError(Format("{}: cannot write the file: something else has its name", path.string()));
  if (access((target.parent_path() / "").c_str(), W_OK | X_OK) != 0)
    throw EFileError(Format("{}: cannot write the file: {}", path.string(), std::generic_category().message(errno)));
}

/// Refuses an output that would replace the drawing, the job or another output.
void CheckOutputs(const TRunFiles& files) {
  std::map<fs::path, std::string> taken{{Resolved(files.Drawing), "the drawing"}};
  if (!files.Job.empty()) taken.emplace(Resolved(files.Job), "the job");
  const std::pair<std::string_view, const fs::path&> outputs[] = {
      {"--out", files.Out}, {"--svg", files.Svg}, {"--report", files.Report}};
  for (const auto& [option, output] : outputs) {
    if (output.empty()) continue;
    const fs::path target = WriteTarget(output);
    CheckWritable(output, target);
    const auto [place, isNew] = taken.emplace(target, "an output");
    if (isNew) continue;
    if (place->second == "an output")
      throw EFileError(Format("{}: named for two outputs, expected a file for each", output.string()));
    throw EFileError(Format("{}: {} names {}, expected another file", output.string(), option, place->second));
  }
}

using TOutputs = std::vector<std::pair<fs::path, std::string>>;

/// No file gets its name before all have been written, so that a full disk leaves the old ones as a matching set. An
/// output that is a link stays one: the file it leads to is written, by way of a draft beside that file.
void WriteTogether(const TOutputs& outputs) {
  std::vector<fs::path> targets;
  for (const auto& output : outputs) targets.push_back(WriteTarget(output.first));
  const auto draftOf = [&](std::size_t i) { return Format("{}.{}-{}.tmp", targets[i].string(), getpid(), i); };
  std::error_code error;
  const Finally removeDrafts([&] {
    for (std::size_t i = 0; i < outputs.size(); ++i) fs::remove(draftOf(i), error);
  });
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    try {
      WriteFile(draftOf(i), outputs[i].second);
    } catch (const EFileError& failure) {
      throw EFileError(ReplaceAll(failure.what(), draftOf(i), outputs[i].first.string()));
    }
  }
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    fs::rename(draftOf(i), targets[i], error);
    if (error) throw EFileError(Format("{}: cannot write the file: {}", outputs[i].first.string(), error.message()));
  }
}

class TRun {
 public:
  TRun(const TRunFiles& files, const TConsole& console) : FFiles(files), FConsole(console) {}

  /// Answers the summary.
  std::string Run() {
    RegisterCutPathEngine();
    AppSys().RegisterService<ITechLibraryService>(std::make_shared<TTechLibrary>());
    InitializePackage();
    LoadJob();
    CheckOutputs(FFiles);
    FJob.ApplySettings();
    OpenDrawing();
    RunSteps();
    const TCutPlan plan(FDocument->Drawing());
    WriteOutputs(plan);
    return Format("{}: {} {}, {}", FFiles.Drawing.filename().string(), plan.Curves.size(),
                  plan.Curves.size() == 1 ? "curve" : "curves", plan.Summary());
  }

 private:
  void LoadJob() {
    if (FFiles.Job.empty()) return;
    const std::string text = ReadFile(FFiles.Job);
    FJob = At(FFiles.Job.string(), [&] { return ReadJob(text); });
  }

  void OpenDrawing() {
    const std::string name = FFiles.Drawing.string();
    const std::string text = ReadFile(FFiles.Drawing);
    const std::string extension = LowerCase(FFiles.Drawing.extension().string());
    if (extension == ".dxf") {
      ImportDxf(name, text);
    } else if (extension == ".xml") {
      FDocument = At(name, [&] { return TCADDocument::LoadFromXml(text); });
    } else {
      throw EFileError(Format("{}: expected a drawing whose name ends in .dxf or .xml", name));
    }
    FDocument->FileName = name;
    AppSys().SetFileName(name);
    // What the import's technology, or an earlier run, left to be cut as drawn.
    for (const std::string& message : FNotices.Check(FDocument->Drawing()))
      Show(Format("{}: warning: {}", name, message));
  }

  void ImportDxf(const std::string& name, std::string_view text) {
    TDxfDrawing drawing = At(name, [&] { return ReadDxf(text); });
    for (const std::string& warning : drawing.Warnings) Show(Format("{}: warning: {}", name, warning));
    FDocument = std::move(drawing.Document);
    const auto notes =
        At(name + ": import", [&] { return PrepareImported(*FDocument, FJob.Import, FConsole.ShowProgress); });
    for (const std::string& note : notes) Show(Format("{}: import: {}", name, note));
  }

  void RunSteps() {
    TSession session(*FDocument, FJob.Environment, FConsole, std::move(FNotices));
    for (const TStep& step : FJob.Steps) {
      const std::string place = Format("{}: steps[{}] ({})", FFiles.Job.string(), FResults.size(), step.Name);
      FResults.push_back(At<Exception>(place, [&] { return session.Run(step); }));
      if (FResults.back().Status == TStepStatus::Cancelled) Show(place + ": cancelled");
    }
  }

  void WriteOutputs(const TCutPlan& plan) const {
    TOutputs outputs;
    // A drawing that the steps left unfit to save is a failure of the run, not of its input.
    if (!FFiles.Out.empty())
      outputs.emplace_back(FFiles.Out, At<Exception>(FFiles.Out.string(), [&] { return FDocument->SaveToXml(); }));
    if (!FFiles.Svg.empty()) outputs.emplace_back(FFiles.Svg, PictureText(FDocument->Drawing(), plan));
    if (!FFiles.Report.empty()) outputs.emplace_back(FFiles.Report, ReportText(plan, FResults));
    WriteTogether(outputs);
  }

  void Show(const std::string& line) const {
    if (FConsole.ShowLine) FConsole.ShowLine(OneLine(line));
  }

  const TRunFiles& FFiles;
  const TConsole& FConsole;
  TJob FJob;
  std::unique_ptr<TCADDocument> FDocument;
  TToolPathNotices FNotices;
  std::vector<TStepResult> FResults;
};

}  // namespace

TRunResult RunDrawing(const TRunFiles& files, const TConsole& console) {
  try {
    return {TExitCode::Success, OneLine(TRun(files, console).Run())};
  } catch (const EFileError& error) {
    return {TExitCode::BadInput, OneLine(error.what())};
  } catch (const std::exception& error) {
    return {TExitCode::StepFailed, OneLine(error.what())};
  }
}

}  // namespace dravik::runner
