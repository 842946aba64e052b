/*
 * Runs one command at a time for a view. Input, painting, confirming and cancelling reach the
 * current command through Dispatch, which cancels it when it throws. CommandEnded frees the slot
 * and, after a commit, puts the command on the undo list and empties the redo list. Undo and redo
 * move a command between these lists and then run its step.
 */
#include "host/view/CommandManager.h"

#include "host/kernel/Cadstrs.h"
#include "host/runtime/Text.h"
#include "host/view/CADView.h"
#include "host/view/CommandRegistry.h"

namespace dravik {
namespace {

// Counts the button being pressed as held, whatever state the caller gave. MouseUp passes the
// caller's state on unchanged.
TShiftState WithButton(TShiftState shift, TMouseButton button) {
  shift.Left |= button == TMouseButton::Left;
  shift.Right |= button == TMouseButton::Right;
  return shift;
}

}  // namespace

TCADCommandManager::TCommandPtr TCADCommandManager::BeginCommand(const std::string& name, const TCmdParam& param) {
  // Made before the cancel, so that an unknown name throws while the waiting command is still
  // untouched.
  TCommandPtr command = CommandRegistry().NewCommand(name);
  // The parameter may refer to a record of the command before.
  const TCommandPtr previous = FLast;
  CancelCommand();

  command->FName = name;
  // Set before the start, so that a command that ends at once or throws can still be repeated.
  FLast = command;
  Start(command, param);
  return command;
}

void TCADCommandManager::BeginCommand(const TCommandPtr& command) {
  CancelCommand();
  Start(command, {});
}

void TCADCommandManager::Start(const TCommandPtr& command, const TCmdParam& param) {
  command->FView = &FView;
  // Must be current before Create runs, since CommandEnded ignores any other command and one may
  // end during its own start.
  FCurrent = command;
  Dispatch([&](TCADCommand& started) {
    started.Create(FView, param);
    // Create may already have ended the command, which then must not begin.
    if (started.State() == TCmdState::Running) started.BeginCommand();
  });
}

TCADCommandManager::TCommandPtr TCADCommandManager::RepeatLastCommand() {
  const TCommandPtr last = FLast;
  return last ? BeginCommand(last->Name(), last->GetCmdParam()) : nullptr;
}

bool TCADCommandManager::ExecuteAction(const std::string& name) {
  const auto action = CommandRegistry().NewAction(name);
  if (!action->StateEnable(FView)) return false;
  action->ExecuteView(FView);
  return true;
}

void TCADCommandManager::MouseMove(TPoint2D point, TShiftState shift) {
  // Kept up to date even when no command waits, because Paint draws the next command's cursor
  // here.
  FView.CursorPoint = point;
  Dispatch([&](TCADCommand& command) { command.MouseMove(shift, point); });
}

void TCADCommandManager::MouseDown(TMouseButton button, TPoint2D point, TShiftState shift) {
  FView.CursorPoint = point;
  Dispatch([&](TCADCommand& command) { command.MouseDown(button, WithButton(shift, button), point); });
}

void TCADCommandManager::MouseUp(TMouseButton button, TPoint2D point, TShiftState shift) {
  FView.CursorPoint = point;
  Dispatch([&](TCADCommand& command) { command.MouseUp(button, shift, point); });
}

void TCADCommandManager::Click(TMouseButton button, TPoint2D point, TShiftState shift) {
  MouseMove(point, shift);
  const TCommandPtr pressed = FCurrent;
  MouseDown(button, point, shift);
  // A successor started by the press must not get a release whose press it never saw.
  if (FCurrent == pressed) MouseUp(button, point, shift);
}

void TCADCommandManager::KeyDown(TKey key, TShiftState shift) {
  // Escape belongs to the view: it ends whichever command waits, as a cancel, and no command sees it.
  if (key == TKey::Escape) return CancelCommand();
  shift.Shift |= key == TKey::Shift;
  Dispatch([&](TCADCommand& command) { command.KeyDown(key, shift); });
}

bool TCADCommandManager::UserCommand(const std::string& text) {
  // Stays false when no command waits, and then no message is shown either.
  bool isUsed = false;
  Dispatch([&](TCADCommand& command) {
    isUsed = command.UserCommand(text);
    if (!isUsed) FView.ShowMessage(Format(Cadstrs::SInputNotTaken, text));
  });
  return isUsed;
}

void TCADCommandManager::ConfirmCommand() { Dispatch(&TCADCommand::Commit); }

void TCADCommandManager::CancelCommand() { Dispatch(&TCADCommand::Cancel); }

void TCADCommandManager::Paint() {
  // Cleared even without a command, so that the cursor of one that has ended does not stay on the
  // screen.
  FView.CursorCanvas().Clear();
  Dispatch([&](TCADCommand& command) {
    command.Paint(FView.Canvas());
    command.DrawCursor(FView.GetViewport().WcsToScreen(FView.CursorPoint));
  });
}

void TCADCommandManager::ViewportChanged() { Dispatch(&TCADCommand::ViewportChanged); }

bool TCADCommandManager::Undo() { return MoveInHistory(FUndoList, FRedoList, &TCADCommand::Undo); }

bool TCADCommandManager::Redo() { return MoveInHistory(FRedoList, FUndoList, &TCADCommand::Redo); }

void TCADCommandManager::Dispatch(const std::function<void(TCADCommand&)>& call) {
  // This handle keeps the command alive through its own end and the start of its successor.
  const TCommandPtr command = FCurrent;
  if (!command) return;
  try {
    call(*command);
  } catch (...) {
    if (FView.IsProgressOpen()) FView.ShowProgress({}, 0, 0);
    command->Cancel();
    throw;
  }
}

void TCADCommandManager::CommandEnded(const TCADCommand& command) {
  // A command that is no longer current can neither enter the history a second time nor clear its
  // successor's slot.
  if (FCurrent.get() != &command) return;
  // The slot is empty before OnCommandEnded is called, and this handle keeps the ended command
  // alive until then.
  const TCommandPtr ended = std::exchange(FCurrent, nullptr);
  if (ended->State() == TCmdState::Committed) {
    FUndoList.push_back(ended);
    // Set aside for TakeBackCommit: after A and B are committed, B is undone and C commits, this
    // holds B. Taking C back makes B available to Redo again.
    FClearedRedoList = std::exchange(FRedoList, {});
  }
  FView.Canvas().Clear();
  FView.CADInvalid();
  if (OnCommandEnded) OnCommandEnded(*ended);
}

bool TCADCommandManager::TakeBackCommit(const TCADCommand& command) {
  // Only the newest entry qualifies, as the list set aside belongs to the last commit alone.
  if (FUndoList.empty() || FUndoList.back().get() != &command) return false;
  const TCommandPtr taken = FUndoList.back();
  FUndoList.pop_back();
  FRedoList = std::exchange(FClearedRedoList, {});
  const TViewUpdate update(FView);
  taken->Undo();
  return true;
}

bool TCADCommandManager::MoveInHistory(std::vector<TCommandPtr>& from, std::vector<TCommandPtr>& to,
                                       void (TCADCommand::*step)()) {
  CancelCommand();
  if (from.empty()) return false;
  const TCommandPtr command = from.back();
  from.pop_back();
  // With A and B on the undo list and nothing to redo, Undo leaves A on the first list and B on
  // the second, then calls B's Undo.
  to.push_back(command);
  const TViewUpdate update(FView);
  (command.get()->*step)();
  return true;
}

}  // namespace dravik
