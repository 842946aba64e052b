#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/types/Point2D.h"
#include "host/view/CmdParam.h"

namespace dravik {

class TCADCanvas;
class TCADView;
class TDocumentChanges;

enum class TMouseButton { Left, Right, Middle };

struct TShiftState {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
  bool Left = false;
  bool Right = false;
};

enum class TKey { Other = 0, Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Escape = 27, Space = 32, Delete = 46 };

enum class TCmdState { Running, Committed, Cancelled };

/// Which shapes a command works on.
enum class TCmdApplyRange { CurrentPortion = 0, AllPortions = 1, Selection = 2, SelectionOrPortion = 3 };

/// An entry of the context menu of a waiting command.
struct TMenuItem {
  std::string Caption;
  TKey ShortCut = TKey::Other;
  std::function<void()> OnClick;
};

/// One thing that the user does to the drawing, from its start to its last Undo.
///
/// The manager constructs it, calls Create and then BeginCommand; constructors do no work. A command that needs no
/// input commits or cancels there; another waits for pointer, key and typed input, and draws its preview in Paint.
/// Commit runs InternalCommit (the work), enters the command in the history and runs AfterCommit, which may start
/// the next command. Pointer positions are in drawing coordinates. The base handlers never commit or cancel.
class TCADCommand {
 public:
  TCADCommand();
  virtual ~TCADCommand();

  /// An override calls its base first, and copies what it needs of `param`.
  virtual void Create(TCADView& view, const TCmdParam& param);
  virtual void BeginCommand() {}

  virtual void MouseDown(TMouseButton button, TShiftState shift, TPoint2D point);
  virtual void MouseMove(TShiftState shift, TPoint2D point);
  virtual void MouseUp(TMouseButton button, TShiftState shift, TPoint2D point);
  virtual void KeyDown(TKey key, TShiftState shift);
  /// Typed input. Answers whether the command could use it.
  virtual bool UserCommand(const std::string& text);
  virtual void Paint(TCADCanvas& canvas);
  /// Draws the pointer, at a screen position, on the view's cursor canvas.
  virtual void DrawCursor(TPoint2D screenPoint);
  virtual void ViewportChanged() {}
  virtual std::string GetHintStr() const { return {}; }
  virtual std::vector<TMenuItem> CreateMenuItems() { return {}; }

  /// Each acts once, and only on a running command. The command stays alive until the host's call into it returns.
  /// Commit throws ERangeError, and leaves the drawing and the history as they were, when the command, from its Create
  /// to its InternalCommit, or what AfterCommit adds to it, would leave a shape that it has added or changed beyond the
  /// bound (TDocumentChanges).
  void Commit();
  void Cancel();
  TCmdState State() const { return FState; }

  virtual void Undo() {}
  virtual void Redo() {}

  /// By default the registered name.
  virtual std::string GetCommandDesc() const;
  /// The parameters as one JSON object.
  virtual std::string GetCmdParamToStr() const;
  /// What RepeatLastCommand starts the next one with. It may refer to a record that this command holds.
  virtual TCmdParam GetCmdParam() const { return {}; }
  const std::string& Name() const { return FName; }

  std::function<void(TCADCommand&)> OnAfterCommit;

 protected:
  TCADView& View() const { return *FView; }

  virtual void InternalCommit() {}
  /// Calls OnAfterCommit.
  virtual void AfterCommit();
  virtual void InternalCancel() {}

  /// Read "x,y" and a number, typed in the user's unit, as millimetres; nothing beyond kMaxCoordinate.
  std::optional<TPoint2D> UserCmdAsPoint(const std::string& text) const;
  std::optional<double> UserCmdAsLength(const std::string& text) const;

 private:
  friend class TCADCommandManager;

  [[noreturn]] static void ThrowBeyondBound();

  TCADView* FView = nullptr;
  std::string FName;
  TCmdState FState = TCmdState::Running;
  bool FIsCommitting = false;
  /// What the command has added to the document or changed there since it was created, until it ends.
  std::unique_ptr<TDocumentChanges> FChanges;
};

}  // namespace dravik
