#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dravik {

/// Moves a progress display to `position` of `max`. An empty caption keeps the one shown.
using TProgressProc = std::function<void(const std::string& caption, int max, int position)>;

/// Lets one stage of a long computation report its own progress, 0 to 1, into its share of the whole display.
/// Closing the display is left to whoever made the tool.
class TShowProgressTool {
 public:
  /// The `max` of every report.
  static constexpr int kSteps = 1000;

  /// The stage fills the display from the fraction `from` to the fraction `to`.
  explicit TShowProgressTool(TProgressProc report, double from = 0, double to = 1, std::string caption = {});

  /// An empty `caption` stands for the tool's own.
  void Show(std::string_view caption, double fraction) const;

 private:
  TProgressProc FReport;
  double FFrom;
  double FTo;
  std::string FCaption;
};

}  // namespace dravik
