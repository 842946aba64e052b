#pragma once

#include <string>
#include <vector>

#include "runner/job/JsonPlace.h"

namespace dravik::runner {

class TSession;

enum class TStepStatus {
  Committed,
  Cancelled,
  Done,  ///< The step is no command.
};

/// "committed", "cancelled" or "done".
std::string_view NameOf(TStepStatus status);

/// One step of a job, checked and ready to run. It holds copies of what it needs of the job's JSON.
struct TStep {
  /// What messages call it.
  std::string Name;
  std::function<TStepStatus(TSession&)> Run;
};

struct TStepResult {
  TStepStatus Status = TStepStatus::Done;
  std::vector<std::string> Messages;
  double Seconds = 0;
};

// One reader for each kind of step, listed by its key in Job.cpp. Each is given the step's whole object, and throws
// EConvertError for whatever it can tell to be wrong without the drawing.
TStep ReadSelectStep(const TJsonPlace& step);
TStep ReadCommandStep(const TJsonPlace& step);
TStep ReadActionStep(const TJsonPlace& step);
TStep ReadCommonLineStep(const TJsonPlace& step);
TStep ReadUndoStep(const TJsonPlace& step);
TStep ReadRedoStep(const TJsonPlace& step);

}  // namespace dravik::runner
