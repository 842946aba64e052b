#include <csignal>
#include <numeric>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include "CAD/Dravik/package.h"
#include "host/cutpath/CutPathEngine.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorText.h"
#include "host/runtime/JsonText.h"
#include "host/runtime/Text.h"
#include "host/view/ToolPathNotices.h"
#include "runner/job/Job.h"
#include "runner/job/Session.h"
#include "runner/output/CutPlan.h"
#include "tests/CAD/Dravik/package/RandomDrawing.h"
#include "tests/CAD/Dravik/package/RandomServices.h"
#include "tests/CAD/Dravik/package/RandomSteps.h"

namespace dravik::test {
namespace {

/// Under the sanitizers, the largest drawing that one step may make, a circular array at its limits, takes about a
/// fifth of the time and under half of the memory.
constexpr int kMaxProcessorSeconds = 20;
constexpr long kMaxKilobytes = 1'500'000;
/// A sequence ends early once an array has made its saved drawing this long.
constexpr std::size_t kLargeDrawing = 200'000;

/// The log of a sequence is shown only when it fails.
void Log(const std::string& line) { fmt::print(stderr, "{}\n", line); }

[[noreturn]] void Fail(const std::string& reason) {
  Log("FAILED: " + reason);
  std::_Exit(EXIT_FAILURE);
}

/// Aborts the process when it hangs or its memory runs away.
void StartWatchdog() {
  std::signal(SIGPROF, [](int) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (usage.ru_utime.tv_sec < kMaxProcessorSeconds && usage.ru_maxrss < kMaxKilobytes) return;
    constexpr std::string_view kReason = "FAILED: out of time or memory\n";
    std::ignore = write(STDERR_FILENO, kReason.data(), kReason.size());
    std::abort();
  });
  const itimerval everyTenthOfASecond{{0, 100'000}, {0, 100'000}};
  setitimer(ITIMER_PROF, &everyTenthOfASecond, nullptr);
}

void ExpectSame(const std::string& actual, const std::string& expected, const std::string& after) {
  if (actual == expected) return;
  const auto at = static_cast<std::size_t>(std::ranges::mismatch(actual, expected).in1 - actual.begin());
  const std::size_t from = at - std::min<std::size_t>(at, 200);
  Fail(Format("{} gave\n{}\nin place of\n{}", after, actual.substr(from, 400), expected.substr(from, 400)));
}

// What Undo does not take back:
// - The corner commands drop the repeated vertices of a polyline before they treat it, even when they then cannot.
//   Its course stays the same, so from such a step on only the courses are compared.
// - Blocks that a command made stay in the document, but a block that nothing places is not saved.
// - A sort leaves its choice of whether the outermost contours are holes, which is not saved either.
// - A sort clears a state bit of the portion, which none of these drawings has set.

bool MayDropRepeatedVertices(const std::string& command, const TZorShapeList& shapes) {
  const std::set<std::string> cornerCommands{"Rounding",    "AutoRoundCorner", "AutoBevelCorner",
                                             "RoundCorner", "ReleaseCorner",   "BevelCorner"};
  if (!cornerCommands.contains(command)) return false;
  for (const TPolylinePtr& polyline : OfClass<TZorLwPolyline>(shapes)) {
    for (int i = 0; i < polyline->GetSemgentCount(); ++i) {
      if (polyline->GetSegment(i).Line().Length() <= 0.001) return true;
    }
  }
  return false;
}

/// The lengths of the curves of every portion in cutting order.
std::vector<double> CourseOf(const TCADDocument& document) {
  std::vector<double> lengths;
  for (const TPortionPtr& portion : document.Portions()) {
    for (const TCurvePtr& curve : OfClass<TZorCurve>(runner::ShapesInCuttingOrder(*portion)))
      lengths.push_back(curve->Length());
  }
  return lengths;
}

/// A user who does a few things to a drawing, takes them all back and does them all again. Between the commands the
/// host calls a service now and then, which changes the drawing outside the history: what came before it is then
/// checked, and the checks start afresh from there.
class TSequence {
 public:
  explicit TSequence(int seed) : FDice(seed) {}

  void Run() {
    DrawAtRandom(FDocument, FDice);
    Log(ConfigureAtRandom(FSession.View(), FDice));
    FStages.push_back(StageAfter("the start"));
    for (int count = FDice.Between(3, 7); count > 0 && FStages.back().Xml.size() < kLargeDrawing; --count) {
      if (FDice.OneIn(5)) ShowOtherSheet();
      if (FDice.OneIn(5))
        CallService();
      else
        DoStep();
    }
    ExpectUndoAndRedo();
  }

 private:
  /// The drawing after a step.
  struct TStage {
    std::string Step;
    int UndoCount;
    std::string Xml;
    std::vector<double> Course;
  };

  TCADCommandManager& Manager() { return FSession.View().CommandManager(); }

  TStage StageAfter(const std::string& step) {
    ExpectNoticesAlike(step);
    return {step, Manager().UndoCount(), FDocument.SaveToXml(), CourseOf(FDocument)};
  }

  void ExpectDrawingOf(const TStage& stage, const std::string& after) const {
    const std::string xml = FDocument.SaveToXml();
    if (!FMayLackVertices) return ExpectSame(xml, stage.Xml, after);
    const auto isClose = [](double a, double b) { return std::abs(a - b) <= 0.01 + 1e-9 * b; };
    if (!std::ranges::equal(CourseOf(FDocument), stage.Course, isClose)) ExpectSame(xml, stage.Xml, after);
  }

  /// The last drawing loads again, and each step since the first stage is taken back and done again.
  void ExpectUndoAndRedo() {
    const TStage& last = FStages.back();
    ExpectSame(TCADDocument::LoadFromXml(last.Xml)->SaveToXml(), last.Xml, "Loading");
    for (int i = CountOf(FStages) - 1; i > 0; --i) {
      while (Manager().UndoCount() > FStages[i - 1].UndoCount) Manager().Undo();
      ExpectDrawingOf(FStages[i - 1], "Undo of " + FStages[i].Step);
      ExpectNoticesAlike("Undo of " + FStages[i].Step);
    }
    while (Manager().RedoCount() > 0) Manager().Redo();
    ExpectDrawingOf(last, "Redo");
    ExpectNoticesAlike("Redo");
  }

  /// The notices of the sheet in view that judge only what has changed tell what a judgement of every curve tells.
  void ExpectNoticesAlike(const std::string& after) {
    const TZorDocPortion& sheet = FSession.View().Portion();
    const std::vector<std::string> whole = FWholeNotices.CheckAll(sheet);
    if (FChangedNotices.Check(sheet) != whole)
      Fail(after + " changed the tool-path notices unlike a judgement of every curve");
  }

  /// The user turns to another sheet of the nest.
  void ShowOtherSheet() {
    std::vector<TPortionPtr> sheets = FDocument.Portions();
    std::erase_if(sheets, [](const TPortionPtr& sheet) { return sheet->IsDeleted(); });
    TZorDocPortion& sheet = *FDice.OneOf(sheets);
    if (&sheet == &FSession.View().Portion()) return;
    FSession.View().SetPortion(sheet);
    Log("showing " + sheet.GetName());
  }

  void CallService() {
    ExpectUndoAndRedo();
    const std::string before = FDocument.SaveToXml();
    const int undoCount = Manager().UndoCount();
    try {
      CallServiceAtRandom(FSession.View(), FDice, Log);
    } catch (const Exception& refusal) {
      Log(Format("the service refused: {}", refusal.what()));
      ExpectSame(FDocument.SaveToXml(), before, "A service that refused");
    }
    // The caller owns the history around a service.
    if (Manager().UndoCount() != undoCount || Manager().RedoCount() != 0) Fail("a service changed the history");
    FStages = {StageAfter("the service")};
    FMayLackVertices = false;
  }

  void DoStep() {
    const TJson step = RandomStep(FSession.View(), FStages.back().Step, FDice);
    const std::string name = step.front().is_string() ? step.front().get<std::string>() : "commonLine";
    FMayLackVertices = FMayLackVertices || MayDropRepeatedVertices(name, FSession.View().AllShapes());
    Log(JsonToText(step));
    runner::TJob job;
    try {
      job = runner::ReadJob(JsonToText({{"steps", TJson::array({step})}}));
    } catch (const EConvertError& refusal) {
      // A length beyond the bound, or a sort style without a sorter, is refused with the job; any other refusal is a
      // fault of these steps.
      const std::string_view reason = refusal.what();
      const auto says = [&](std::string_view text) { return reason.find(text) != std::string_view::npos; };
      if (!says("expected a number of millimetres") && !says("expected a sort style")) throw;
      return Log(Format("{} refused with its job: {}", name, refusal.what()));
    }
    try {
      FSession.Run(job.Steps.front());
    } catch (const Exception& refusal) {
      // The host shows these as messages. Any other exception fails the test.
      Log(Format("{} refused: {}", name, refusal.what()));
    }
    if (FSession.View().IsProgressOpen()) Fail(name + " left the progress display open");

    if (Manager().UndoCount() == FStages.back().UndoCount)
      return ExpectDrawingOf(FStages.back(), name + ", which did not commit,");
    FStages.push_back(StageAfter(name));
    Log(name + " committed");
  }

  TDice FDice;
  TCADDocument FDocument;
  runner::TSession FSession{FDocument,
                            FDice.OneOf({TEnvironmentKind::Drawing, TEnvironmentKind::Part,
                                         TEnvironmentKind::NestResult, TEnvironmentKind::Plate}),
                            {}};
  std::vector<TStage> FStages;
  bool FMayLackVertices = false;
  TToolPathNotices FChangedNotices;
  TToolPathNotices FWholeNotices;
};

[[noreturn]] void RunSequenceAndExit(int seed) {
  StartWatchdog();
  try {
    TSequence(seed).Run();
  } catch (const std::exception& error) {
    Fail(error.what());
  }
  // A normal exit looks for leaks under the sanitizers, which takes longer than a sequence does.
  if (seed % 20 == 0) std::exit(EXIT_SUCCESS);
  std::_Exit(EXIT_SUCCESS);
}

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::stoi(text) : fallback;
}

/// Each sequence has a process of its own, so that what commands remember does not reach the next, and a crash names
/// its seed.
void ExpectSoundSequences(const std::vector<int>& seeds) {
  RegisterCutPathEngine();
  InitializePackage();
  // Loads the font once for all the processes.
  TZorText("A", {}, 10).GetBoundBox();
  for (const int seed : seeds)
    EXPECT_EXIT(RunSequenceAndExit(seed), testing::ExitedWithCode(EXIT_SUCCESS), "") << "seed " << seed;
}

/// DRAVIK_SEQUENCES sets how many run, and DRAVIK_FIRST_SEED from where.
TEST(RandomSequences, EndSoundlyAndCanBeUndoneAndRedone) {
  const int first = FromEnvironment("DRAVIK_FIRST_SEED", 1);
  std::vector<int> seeds(FromEnvironment("DRAVIK_SEQUENCES", 100));
  std::iota(seeds.begin(), seeds.end(), first);
  ExpectSoundSequences(seeds);
}

/// Seeds beyond the usual ones at which longer runs found faults: a technology set with leads of 1e300 mm, which the
/// service took and then failed on half-way; an offset at a sampling tolerance of 0, which sampled its arcs into a
/// gigabyte; a circular array of a million items; a scan marking of a hole grown by a kilometre, at 1 mm; a cut start
/// and a joint left beyond a polyline that lost vertices, which were saved as they were and refused on opening.
TEST(RandomSequences, EndSoundlyAtTheSeedsOfFormerFaults) {
  ExpectSoundSequences(
      {1000101, 3003431, 3003456, 3004153, 3004591, 3009745, 3011850, 5001034, 9205257, 13003712, 15004766});
}

}  // namespace
}  // namespace dravik::test
