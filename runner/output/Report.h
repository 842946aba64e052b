#pragma once

#include "runner/job/Step.h"
#include "runner/output/CutPlan.h"

namespace dravik::runner {

/// The JSON report that docs/runner.md describes, with one step or curve to a line.
std::string ReportText(const TCutPlan& plan, const std::vector<TStepResult>& steps);

}  // namespace dravik::runner
