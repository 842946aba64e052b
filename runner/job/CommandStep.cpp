/*
 * Turns the JSON of a "command" or "action" step into a named closure, then plays the step against
 * a session. Reading checks keys, names and inputs up front, so the closure holds only values that
 * are ready to use. Running starts the command or action, feeds it the listed inputs in order
 * while a command is current, and cancels what still waits at the end. The step's status comes
 * from a listener on the command manager, which is shared by the whole session and so is set and
 * cleared around each run.
 */
#include <nlohmann/json.hpp>

#include "host/runtime/Finally.h"
#include "host/runtime/JsonText.h"
#include "host/runtime/Text.h"
#include "host/view/CommandRegistry.h"
#include "runner/job/Session.h"

namespace dravik::runner {
namespace {

/// One thing that the user does while a command waits.
using TInput = std::function<void(TCADCommandManager&)>;

TKey ReadKey(const TJsonPlace& name) {
  // The position of the name in the list below picks the key, so both lists must keep the same
  // order: "Space" is index 2, which is TKey::Space.
  constexpr std::array kKeys{TKey::Enter,     TKey::Escape, TKey::Space, TKey::Tab,
                             TKey::Backspace, TKey::Delete, TKey::Shift};
  return kKeys.at(name.AsOneOf({"Enter", "Escape", "Space", "Tab", "Backspace", "Delete", "Shift"}));
}

TInput ReadInput(const TJsonPlace& input) {
  const std::string_view kind = input.OnlyKey({"click", "rightClick", "move", "type", "key", "confirm"});
  const TJsonPlace value = input.Member(kind);
  if (kind == "type") return [text = value.AsText()](TCADCommandManager& manager) { manager.UserCommand(text); };
  if (kind == "confirm")
    return value.AsBool() ? &TCADCommandManager::ConfirmCommand : &TCADCommandManager::CancelCommand;
  if (kind == "key") return [key = ReadKey(value)](TCADCommandManager& manager) { manager.KeyDown(key); };

  // The kinds that remain, move, click and rightClick, all carry a point.
  const TPoint2D point = value.AsPoint();
  if (kind == "move") return [=](TCADCommandManager& manager) { manager.MouseMove(point); };
  const TMouseButton button = kind == "click" ? TMouseButton::Left : TMouseButton::Right;
  return [=](TCADCommandManager& manager) { manager.Click(button, point); };
}

/// What the user does after starting a command or an action.
class TInteraction {
 public:
  explicit TInteraction(const TJsonPlace& step) {
    if (const auto confirm = step.Find("confirmDialogs")) FConfirmsDialogs = confirm->AsBool();
    if (const auto inputs = step.Find("input")) {
      for (const TJsonPlace& input : inputs->Items()) FInputs.push_back(ReadInput(input));
    }
  }

  /// The step has committed when any of the commands that `start` leads to has.
  TStepStatus Run(TSession& session, const std::function<void()>& start) const {
    TCADCommandManager& manager = session.View().CommandManager();
    TStepStatus status = TStepStatus::Done;
    manager.OnCommandEnded = [&status](const TCADCommand& command) {
      // Committed is final: if one command commits and a follow-up is cancelled, the step still
      // counts as committed. Done remains only while no command has ended.
      if (status != TStepStatus::Committed)
        status = command.State() == TCmdState::Committed ? TStepStatus::Committed : TStepStatus::Cancelled;
    };
    // The listener refers to the local status, so it must go on every way out, including an
    // exception from an input.
    const Finally stopListening([&] { manager.OnCommandEnded = nullptr; });

    session.ConfirmsDialogs = FConfirmsDialogs;
    start();
    GiveInput(session);
    // Taken before the cancel below, which may itself end the command and change the status. A
    // follow-up that waits after an earlier command has ended is cancelled without an error.
    const bool isFirstStillWaiting = manager.Current() && status == TStepStatus::Done;
    manager.CancelCommand();
    if (isFirstStillWaiting) throw Exception("the command still waits for input");
    return status;
  }

 private:
  void GiveInput(TSession& session) const {
    TCADCommandManager& manager = session.View().CommandManager();
    for (int i = 0; i < CountOf(FInputs); ++i) {
      // Surplus inputs are reported, not refused. With three inputs and a command that ends on the
      // first, the message names input[1]; if nothing is waiting after the start, it names
      // input[0].
      if (!manager.Current()) return session.Say(Format("The command has ended; input[{}] onwards was not needed.", i));
      FInputs[i](manager);
      manager.Paint();
    }
  }

  std::vector<TInput> FInputs;
  bool FConfirmsDialogs = true;
};

template <class TEntry>
std::string ReadRegisteredName(const TJsonPlace& name, std::string_view what, const std::vector<TEntry>& entries) {
  if (std::ranges::find(entries, name.AsText(), &TEntry::Name) == entries.end())
    name.Refuse(Format("unknown {} \"{}\", expected one that `dravik list` shows", what, name.AsText()));
  return name.AsText();
}

}  // namespace

TStep ReadCommandStep(const TJsonPlace& step) {
  step.AllowKeys({"command", "param", "input", "confirmDialogs"});
  const std::string name = ReadRegisteredName(step.Member("command"), "command", CommandRegistry().Commands());
  // A trial run whose result is dropped: it brings a bad param to light while the step is read. No
  // shape lookup is passed, since the shapes are looked up in the session when the step runs.
  if (const auto param = step.Find("param")) param->ReadWith([&](const TJson& given) { MakeArgument(name, given); });

  // The argument is made again when the step runs: by then its shapes and its defaults may be others.
  return {name, [name, given = JsonMember(step.Value(), "param"), interaction = TInteraction(step)](TSession& session) {
            const TArgument argument = MakeArgument(name, given, [&](TPoint2D at) { return session.ShapeAt(at); });
            session.Keep(argument);
            return interaction.Run(session,
                                   [&] { session.View().CommandManager().BeginCommand(name, argument.Param); });
          }};
}

TStep ReadActionStep(const TJsonPlace& step) {
  step.AllowKeys({"action", "input", "confirmDialogs"});
  const std::string name = ReadRegisteredName(step.Member("action"), "action", CommandRegistry().Actions());
  return {name, [name, interaction = TInteraction(step)](TSession& session) {
            // Asked when the step runs, because earlier steps can change the selection. If the
            // action is unavailable, its inputs are not used.
            if (CommandRegistry().NewAction(name)->StateEnable(session.View()))
              return interaction.Run(session, [&] { session.View().CommandManager().ExecuteAction(name); });
            session.Say("The action is not available with this selection.");
            return TStepStatus::Cancelled;
          }};
}

}  // namespace dravik::runner
