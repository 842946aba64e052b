#pragma once

#include "host/view/CADView.h"
#include "host/view/ToolPathNotices.h"
#include "runner/job/Step.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {

/// Where a run speaks to the user while it works. Either may be empty.
struct TConsole {
  std::function<void(const std::string& line)> ShowLine;
  TProgressProc ShowProgress;
};

/// A view on a document, with the runner in the user's chair: it answers the dialogs and notes the messages.
/// One exists at a time, as it takes over the application's callbacks.
///
/// After each step it tells of the contours that the step left to be cut as drawn, as their kerf compensation gives
/// no tool path; `notices` knows those that were told of before.
class TSession {
 public:
  TSession(TCADDocument& document, TEnvironmentKind environment, TConsole console, TToolPathNotices notices = {});
  TSession(const TSession&) = delete;
  TSession& operator=(const TSession&) = delete;
  ~TSession();

  /// What the step throws passes on.
  TStepResult Run(const TStep& step);

  TCADView& View() { return FView; }
  /// The shape that a click at this point of the drawing would pick, or null.
  TShapePtr ShapeAt(TPoint2D point) const;
  /// Adds to the messages of the running step.
  void Say(const std::string& message);
  /// A command may refer to its argument for as long as it is in the history.
  void Keep(const TArgument& argument) { FArguments.push_back(argument); }

  /// The answer to whatever is asked. Each step starts with true.
  bool ConfirmsDialogs = true;

 private:
  TConsole FConsole;
  std::vector<std::string> FMessages;
  TToolPathNotices FNotices;
  /// Declared before the view, so that they outlive its commands.
  std::vector<TArgument> FArguments;
  TCADView FView;
};

}  // namespace dravik::runner
