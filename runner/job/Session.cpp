/*
 * Runs steps on a view of a document and stands in for the user meanwhile. The constructor leads
 * the messages of view and application to Say, answers their questions from ConfirmsDialogs and
 * registers the services; the destructor takes back what it gave the application. Run resets
 * messages and answer, runs the step and copies what was said into the result.
 */
#include "runner/job/Session.h"

#include "host/app/AppSystem.h"
#include "host/kernel/LeadAvoidance.h"
#include "host/nesting/CalcCoedge.h"
#include "host/runtime/Clock.h"
#include "host/view/ContourChooser.h"

namespace dravik::runner {

std::string_view NameOf(TStepStatus status) {
  constexpr std::array kNames{"committed", "cancelled", "done"};
  // The names stand in the order of TStepStatus, whose value is the index.
  return kNames.at(static_cast<std::size_t>(status));
}

TSession::TSession(TCADDocument& document, TEnvironmentKind environment, TConsole console, TToolPathNotices notices)
    : FConsole(std::move(console)), FNotices(std::move(notices)), FView(document) {
  FView.EnvironmentKind = environment;
  FView.OnMessage = FView.OnTempMessage = [this](const std::string& text) { Say(text); };
  FView.OnProgress = FConsole.ShowProgress;
  FView.OnDialog = [this](const std::string&, const std::string&) { return ConfirmsDialogs ? 1 : 0; };
  // The application keeps these two callbacks beyond the constructor, and they hold this, so the
  // destructor has to replace them.
  AppSys().SetMessageSink([this](const std::string& text, TMessageKind) { Say(text); });
  AppSys().SetDialogCallback([this](const TMessageDialog&) { return ConfirmsDialogs; });
  AppSys().RegisterService<IContourChooser>(std::make_shared<TContourChooser>());
  AppSys().RegisterService<ICalcCoedge>(std::make_shared<TCalcCoedge>());
  AppSys().RegisterService<ILeadAvoidance>(std::make_shared<TSharedEdgeAvoidance>());
}

TSession::~TSession() {
  AppSys().SetMessageSink({});
  AppSys().SetDialogCallback({});
  AppSys().RegisterService<IContourChooser>(nullptr);
  AppSys().RegisterService<ICalcCoedge>(nullptr);
  AppSys().RegisterService<ILeadAvoidance>(nullptr);
}

TStepResult TSession::Run(const TStep& step) {
  FMessages.clear();
  ConfirmsDialogs = true;
  const TStopwatch stopwatch = TStopwatch::StartNew();
  const TStepStatus status = step.Run(*this);
  // The check follows the step but precedes the result, so its notices and its time count towards
  // this step.
  for (const std::string& message : FNotices.Check(FView.Portion())) Say(message);
  return {status, FMessages, stopwatch.ElapsedSeconds()};
}

// The view picks in screen coordinates, so the drawing's point goes through the viewport first.
TShapePtr TSession::ShapeAt(TPoint2D point) const { return FView.ShapeAt(FView.GetViewport().WcsToScreen(point)); }

void TSession::Say(const std::string& message) {
  // A prompt that is shown again leaves the message line as it is.
  if (message.empty() || (!FMessages.empty() && FMessages.back() == message)) return;
  FMessages.push_back(message);
  if (FConsole.ShowLine) FConsole.ShowLine(message);
}

}  // namespace dravik::runner
