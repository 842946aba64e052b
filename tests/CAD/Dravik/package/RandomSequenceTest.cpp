#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CAD/Dravik/package.h"
#include "host/cutpath/CutPathEngine.h"
#include "host/kernel/ZorText.h"
#include "host/runtime/JsonText.h"
#include "host/runtime/Text.h"
#include "runner/job/Job.h"
#include "runner/job/Session.h"
#include "tests/CAD/Dravik/package/RandomDrawing.h"
#include "tests/CAD/Dravik/package/RandomSteps.h"

namespace dravik::test {
namespace {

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

/// A user who does a few things to a drawing, takes them all back and does them all again.
class TSequence {
 public:
  explicit TSequence(int seed) : FDice(seed) {}

  void Run() {
    DrawAtRandom(FDocument, FDice);
    FStages.push_back({"the start", 0, FDocument.SaveToXml()});
    for (int count = FDice.Between(3, 6); count > 0 && FStages.back().Xml.size() < kLargeDrawing; --count) DoStep();
    const std::string& last = FStages.back().Xml;
    ExpectSame(TCADDocument::LoadFromXml(last)->SaveToXml(), last, "Loading");
    UndoAll();
    while (Manager().Redo()) {
    }
    ExpectSame(FDocument.SaveToXml(), last, "Redo");
  }

 private:
  /// The drawing after a step.
  struct TStage {
    std::string Step;
    int UndoCount;
    std::string Xml;
  };

  TCADCommandManager& Manager() { return FSession.View().CommandManager(); }

  void DoStep() {
    SelectAtRandom(FSession.View(), FDice);
    const TJson step = RandomStep(FSession.View(), FDice);
    const std::string name = step.front().is_string() ? step.front().get<std::string>() : "commonLine";
    Log(JsonToText(step));
    try {
      const runner::TJob job = runner::ReadJob(JsonToText({{"steps", TJson::array({step})}}));
      FSession.Run(job.Steps.front());
    } catch (const Exception& refusal) {
      // The host shows these as messages. Any other exception fails the test.
      Log(Format("{} refused: {}", name, refusal.what()));
    }
    if (FSession.View().IsProgressOpen()) Fail(name + " left the progress display open");

    TStage stage{name, Manager().UndoCount(), FDocument.SaveToXml()};
    if (stage.UndoCount == FStages.back().UndoCount)
      return ExpectSame(stage.Xml, FStages.back().Xml, name + ", which did not commit,");
    Log(name + (stage.Xml == FStages.back().Xml ? " changed nothing" : " changed the drawing"));
    FStages.push_back(std::move(stage));
  }

  void UndoAll() {
    for (int i = CountOf(FStages) - 1; i > 0; --i) {
      while (Manager().UndoCount() > FStages[i - 1].UndoCount) Manager().Undo();
      ExpectSame(FDocument.SaveToXml(), FStages[i - 1].Xml, "Undo of " + FStages[i].Step);
    }
  }

  TDice FDice;
  TCADDocument FDocument;
  runner::TSession FSession{FDocument,
                            FDice.OneOf({TEnvironmentKind::Drawing, TEnvironmentKind::Part,
                                         TEnvironmentKind::NestResult, TEnvironmentKind::Plate}),
                            {}};
  std::vector<TStage> FStages;
};

[[noreturn]] void RunSequenceAndExit(int seed) {
  StartWatchdog();
  try {
    TSequence(seed).Run();
  } catch (const std::exception& error) {
    Fail(error.what());
  }
  if (getenv("SHOWLOG")) Fail("none");
  // A normal exit looks for leaks under the sanitizers, which takes longer than a sequence does.
  if (seed % 20 == 0) std::exit(EXIT_SUCCESS);
  std::_Exit(EXIT_SUCCESS);
}

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::stoi(text) : fallback;
}

/// DRAVIK_SEQUENCES sets how many run, and DRAVIK_FIRST_SEED from where. Each has a process of its own, so that what
/// commands remember does not reach the next, and a crash names its seed.
TEST(RandomSequences, EndSoundlyAndCanBeUndoneAndRedone) {
  RegisterCutPathEngine();
  InitializePackage();
  // Loads the font once for all the processes.
  TZorText("A", {}, 10).GetBoundBox();

  const int first = FromEnvironment("DRAVIK_FIRST_SEED", 1);
  const int count = FromEnvironment("DRAVIK_SEQUENCES", 100);
  for (int seed = first; seed < first + count; ++seed)
    EXPECT_EXIT(RunSequenceAndExit(seed), testing::ExitedWithCode(EXIT_SUCCESS), "") << "seed " << seed;
}

}  // namespace
}  // namespace dravik::test
