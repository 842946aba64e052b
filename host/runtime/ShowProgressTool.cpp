/*
 * Maps a stage's own progress onto its share of the whole display.
 */
#include "host/runtime/ShowProgressTool.h"

#include <algorithm>
#include <utility>

#include "host/runtime/Numbers.h"

namespace dravik {
namespace {

/// A stage with nothing to do reports 0 / 0, which counts as 0.
double ClampFraction(double fraction) { return fraction > 0 ? std::min(fraction, 1.0) : 0; }

}  // namespace

TShowProgressTool::TShowProgressTool(TProgressProc report, double from, double to, std::string caption)
    : FReport(std::move(report)), FFrom(ClampFraction(from)), FTo(ClampFraction(to)), FCaption(std::move(caption)) {}

void TShowProgressTool::Show(std::string_view caption, double fraction) const {
  if (!FReport) return;
  // With a share from 0.2 to 0.6, a fraction of 0.5 gives 0.4, reported as position 400 of 1000.
  const double whole = std::lerp(FFrom, FTo, ClampFraction(fraction));
  FReport(caption.empty() ? FCaption : std::string(caption), kSteps, Round(whole * kSteps));
}

}  // namespace dravik
