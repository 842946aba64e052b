#pragma once

#include <memory>

#include "host/view/CADCommand.h"

namespace dravik {

/// Starts a view's commands, hands them the user's input and keeps the undo history.
///
/// At most one command waits for input. An exception out of a command cancels it, closes the progress display and
/// passes on; nothing is rolled back.
class TCADCommandManager {
 public:
  using TCommandPtr = std::shared_ptr<TCADCommand>;

  explicit TCADCommandManager(TCADView& view) : FView(view) {}

  /// Cancels a waiting command and starts the named one, which may have ended by the time this returns.
  /// Throws for a name that is not registered.
  TCommandPtr BeginCommand(const std::string& name, const TCmdParam& param = {});
  /// The same for a command that the host has made itself. It has no name, and is not the one that is repeated.
  void BeginCommand(const TCommandPtr& command);
  /// Starts the last command again, with its GetCmdParam. Null when there was none.
  TCommandPtr RepeatLastCommand();
  /// Answers false when the action is not available in the view's present state. Throws for an unknown name.
  bool ExecuteAction(const std::string& name);
  /// The waiting command, or null.
  const TCommandPtr& Current() const { return FCurrent; }

  // Input for the waiting command; without one it is dropped.
  void MouseMove(TPoint2D point, TShiftState shift = {});
  void MouseDown(TMouseButton button, TPoint2D point, TShiftState shift = {});
  void MouseUp(TMouseButton button, TPoint2D point, TShiftState shift = {});
  /// A move, a press and a release. The release is dropped when the press ended the command.
  void Click(TMouseButton button, TPoint2D point, TShiftState shift = {});
  /// Escape cancels the waiting command; any other key goes to it.
  void KeyDown(TKey key, TShiftState shift = {});
  /// False, with a message, when the waiting command does not take the text.
  bool UserCommand(const std::string& text);
  void ConfirmCommand();
  void CancelCommand();
  /// Lets the waiting command draw its preview and its cursor.
  void Paint();
  void ViewportChanged();

  /// Both first cancel a waiting command, and answer false when there is nothing to take back or repeat.
  bool Undo();
  bool Redo();
  int UndoCount() const { return CountOf(FUndoList); }
  int RedoCount() const { return CountOf(FRedoList); }

  /// A command has committed or cancelled; a successor has not started yet.
  std::function<void(const TCADCommand&)> OnCommandEnded;

 private:
  friend class TCADCommand;

  void Start(const TCommandPtr& command, const TCmdParam& param);
  void Dispatch(const std::function<void(TCADCommand&)>& call);
  void CommandEnded(const TCADCommand& command);
  /// Undoes a command that has just committed and takes it out of the history, which it leaves as it was before.
  /// False when a later command has committed.
  bool TakeBackCommit(const TCADCommand& command);
  bool MoveInHistory(std::vector<TCommandPtr>& from, std::vector<TCommandPtr>& to, void (TCADCommand::*step)());

  TCADView& FView;
  TCommandPtr FCurrent;
  TCommandPtr FLast;
  std::vector<TCommandPtr> FUndoList;
  std::vector<TCommandPtr> FRedoList;
  /// What the last commit took off the redo list, for TakeBackCommit.
  std::vector<TCommandPtr> FClearedRedoList;
};

}  // namespace dravik
