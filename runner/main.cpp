/*
 * The command line: reads the arguments, runs a job on a drawing or lists what the package has
 * registered, and answers with an exit code. The result of a successful run and the listing go to
 * standard output; lines, progress and errors go to standard error, so the output can be piped.
 * Main fills a TRunFiles while parsing, and Run hands it to RunDrawing together with the callbacks
 * of a TErrorStream.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include "CAD/Dravik/package.h"
#include "runner/Run.h"
#include "runner/output/Listing.h"

namespace dravik::runner {
namespace {

/// Standard error: lines, and on a terminal a progress bar below them.
class TErrorStream {
 public:
  void ShowLine(const std::string& line) {
    // The bar ends without a line break, so a line printed now would land behind it. Taking it
    // away also empties FBar, so the next progress call draws it anew.
    ShowBar({});
    fmt::print(stderr, "{}\n", line);
  }

  void ShowProgress(const std::string& caption, int max, int position) {
    constexpr int kCells = 30;
    // Without a terminal FBar stays empty, and no escape sequences end up in a redirected log.
    if (!FIsTerminal) return;
    if (max <= 0) return ShowBar({});
    if (!caption.empty()) FCaption = caption;
    // Position 10 of 20 fills 15 of the 30 cells. The clamp keeps a position outside the range
    // from giving a negative or overlong string.
    const int filled = Trunc(kCells * std::clamp(static_cast<double>(position) / max, 0.0, 1.0));
    // The caption is cut to 45 characters, since the carriage return in ShowBar goes back only to
    // the start of the current terminal line and would leave the rest of a wrapped bar behind.
    ShowBar(fmt::format("[{:<{}}] {:.45}", std::string(filled, '#'), kCells, FCaption));
  }

  /// Replaces the bar; an empty one takes it away.
  void ShowBar(const std::string& bar) {
    // Writes only when the bar differs from the one shown; the sequence returns to the line's
    // start and erases to its end.
    if (std::exchange(FBar, bar) != bar) fmt::print(stderr, "\r\033[K{}", bar);
  }

 private:
  bool FIsTerminal = isatty(STDERR_FILENO) != 0;
  std::string FCaption;
  std::string FBar;
};

TExitCode Run(const TRunFiles& files) {
  TErrorStream errors;
  const TRunResult result = RunDrawing(files, {std::bind_front(&TErrorStream::ShowLine, &errors),
                                               std::bind_front(&TErrorStream::ShowProgress, &errors)});
  // Standard output may be the same terminal, so the bar has to go before the result is printed.
  errors.ShowBar({});
  if (result.ExitCode == TExitCode::Success) {
    fmt::print("{}\n", result.Text);
  } else {
    errors.ShowLine("dravik: " + result.Text);
  }
  return result.ExitCode;
}

TExitCode List(bool asJson) {
  InitializePackage();
  try {
    fmt::print("{}", asJson ? ListingJson() : ListingText());
    return TExitCode::Success;
  } catch (const Exception& error) {
    // Some defaults come from the user's settings files.
    fmt::print(stderr, "dravik: {}\n", error.what());
    return TExitCode::BadInput;
  }
}

TExitCode Main(int argc, char** argv) {
  CLI::App app("Prepares a sheet-metal drawing for laser cutting.", "dravik");
  app.require_subcommand(1);

  TRunFiles files;
  CLI::App* run = app.add_subcommand("run", "Open a drawing, run a job on it and show the result");
  // The option writes into the TRunFiles member by reference during parse, so files must live
  // until then. CLI11 takes an empty string from a check as acceptance.
  const auto addFile = [run](const std::string& name, std::filesystem::path& path, const std::string& help) {
    return run
        ->add_option_function<std::string>(
            name, [&path](const std::string& value) { path = value; }, help)
        ->type_name("FILE")
        ->check([](const std::string& value) { return value.empty() ? "the file name is empty" : ""; });
  };
  addFile("DRAWING", files.Drawing, "An ASCII .dxf, or a .xml that --out wrote")->required();
  addFile("--job", files.Job, "The steps to run (JSON)");
  addFile("--out", files.Out, "Save the drawing with its technology (XML)");
  addFile("--svg", files.Svg, "Save a picture of the result (SVG)");
  addFile("--report", files.Report, "Save the steps' outcomes and the curves in cutting order (JSON)");

  bool asJson = false;
  app.add_subcommand("list", "Show the package's commands, actions, services and shape classes")
      ->add_flag("--json", asJson, "Only their names, as JSON");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    app.exit(help);
    return TExitCode::Success;
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "dravik: {}; expected `run DRAWING [options]` or `list [--json]`, see --help\n", error.what());
    return TExitCode::BadInput;
  }
  // Exactly one subcommand is required, so if it was not run it was list.
  return run->parsed() ? Run(files) : List(asJson);
}

}  // namespace
}  // namespace dravik::runner

int main(int argc, char** argv) {
  try {
    return static_cast<int>(dravik::runner::Main(argc, argv));
  } catch (const std::exception& error) {
    // A run reports its own failures; what is left is a console that cannot be written to.
    std::fprintf(stderr, "dravik: %s\n", error.what());
    return static_cast<int>(dravik::runner::TExitCode::BadInput);
  }
}
