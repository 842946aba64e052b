#pragma once

#include "host/app/Settings.h"
#include "host/kernel/Cadcfg.h"
#include "host/view/CADView.h"
#include "runner/Import.h"
#include "runner/job/Step.h"

namespace dravik::runner {

/// What to do with a drawing. docs/runner.md describes its JSON.
struct TJob {
  TEnvironmentKind Environment = TEnvironmentKind::Drawing;
  TImportOptions Import;
  TCADConfig Config;
  TDialogSettings Dialogs;
  std::vector<TStep> Steps;

  /// Makes Config and Dialogs the host's.
  void ApplySettings() const;
};

/// Checks the whole job against what the package has registered, and changes nothing. Throws EConvertError, which
/// names the place and what was expected there.
TJob ReadJob(std::string_view text);

}  // namespace dravik::runner
