#pragma once

#include "host/kernel/CADDocument.h"
#include "host/runtime/ShowProgressTool.h"

namespace dravik::runner {

/// What is done to a drawing between reading it and the first step of the job.
struct TImportOptions {
  /// Colours, layers and line types become ports, bending marks and countersinks.
  bool Mapping = true;
  /// The document's optimisers run.
  bool CleanUp = true;
  /// Each loose outline and what it encloses become a part, with the technology that the CAD configuration names.
  bool Parts = false;
  bool ShortenBending = false;
};

/// Makes a drawing that ReadDxf gave ready for cutting. A stage whose service the package does not offer is left out.
/// The sheet is taken to reach a small margin beyond the drawing. Answers what the user should hear of, such as a
/// stage that changed nothing.
std::vector<std::string> PrepareImported(TCADDocument& document, const TImportOptions& options,
                                         const TProgressProc& progress = {});

}  // namespace dravik::runner
