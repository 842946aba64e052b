/*
 * Builds the undo and redo steps from one shared reader, which checks the count while the job is
 * read and calls the view's command manager only when the step runs.
 */
#include "host/runtime/Text.h"
#include "runner/job/Session.h"

namespace dravik::runner {
namespace {

TStep ReadHistoryStep(const TJsonPlace& step, const std::string& key, bool (TCADCommandManager::*move)()) {
  step.AllowKeys({key});
  const std::int64_t count = step.Member(key).AsInteger();
  if (count < 0) step.Member(key).Expect("a count that is not negative");
  return {key, [=](TSession& session) {
            // Counts down until a move answers false: a count of 5 with 3 moves available leaves 2
            // and brings the message, while a count of 0 does nothing.
            std::int64_t left = count;
            while (left > 0 && (session.View().CommandManager().*move)()) --left;
            if (left > 0) session.Say(Format("There is nothing more to {}.", key));
            return TStepStatus::Done;
          }};
}

}  // namespace

TStep ReadUndoStep(const TJsonPlace& step) { return ReadHistoryStep(step, "undo", &TCADCommandManager::Undo); }

TStep ReadRedoStep(const TJsonPlace& step) { return ReadHistoryStep(step, "redo", &TCADCommandManager::Redo); }

}  // namespace dravik::runner
