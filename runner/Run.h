#pragma once

#include <filesystem>

#include "runner/job/Session.h"

namespace dravik::runner {

enum class TExitCode {
  Success = 0,     ///< Every step ran, though it may have cancelled.
  StepFailed = 1,  ///< A step threw, or still waits for input.
  BadInput = 2,    ///< The arguments, the drawing or the job cannot be used.
};

/// The files of a run. Only the drawing is needed.
struct TRunFiles {
  std::filesystem::path Drawing;
  std::filesystem::path Job;
  std::filesystem::path Out;
  std::filesystem::path Svg;
  std::filesystem::path Report;
};

struct TRunResult {
  TExitCode ExitCode = TExitCode::Success;
  /// One line: the summary, or what went wrong and where.
  std::string Text;
};

/// Checks the job, opens the drawing, runs the steps and, only if all went well, writes the files. It does not throw.
TRunResult RunDrawing(const TRunFiles& files, const TConsole& console = {});

}  // namespace dravik::runner
