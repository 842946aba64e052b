#include "host/view/CADCommand.h"

#include "host/app/AppSystem.h"
#include "host/kernel/CADDocument.h"
#include "host/kernel/Cadstrs.h"
#include "host/runtime/Text.h"
#include "host/view/CADView.h"

namespace dravik {

TCADCommand::TCADCommand() = default;

TCADCommand::~TCADCommand() = default;

void TCADCommand::Create(TCADView& view, const TCmdParam& /*param*/) {
  FView = &view;
  FChanges = std::make_unique<TDocumentChanges>(view.Document());
}

void TCADCommand::MouseDown(TMouseButton /*button*/, TShiftState /*shift*/, TPoint2D /*point*/) {}

void TCADCommand::MouseMove(TShiftState /*shift*/, TPoint2D /*point*/) {}

void TCADCommand::MouseUp(TMouseButton /*button*/, TShiftState /*shift*/, TPoint2D /*point*/) {}

void TCADCommand::KeyDown(TKey /*key*/, TShiftState /*shift*/) {}

bool TCADCommand::UserCommand(const std::string& /*text*/) { return false; }

void TCADCommand::Paint(TCADCanvas& /*canvas*/) {}

void TCADCommand::DrawCursor(TPoint2D screenPoint) { View().DrawCursor(screenPoint, TCursorKind::Cross); }

void TCADCommand::Commit() {
  if (FState != TCmdState::Running || std::exchange(FIsCommitting, true)) return;
  InternalCommit();
  if (FState != TCmdState::Running) return;
  // Only what the command has touched is judged, so that a click on one part of a full sheet costs what that part
  // costs.
  const bool isWithinBound = FChanges ? FChanges->AreWithinBound() : View().Document().IsWithinBound();
  FChanges.reset();
  if (!isWithinBound) {
    {
      const TViewUpdate update(View());
      Undo();
    }
    Cancel();
    ThrowBeyondBound();
  }
  FState = TCmdState::Committed;
  TCADCommandManager& manager = View().CommandManager();
  manager.CommandEnded(*this);
  // What follows the commit, such as a check that puts leads right, belongs to the command and is undone with it.
  const TDocumentChanges late(View().Document());
  AfterCommit();
  if (!late.IsEmpty() && !late.AreWithinBound()) {
    manager.TakeBackCommit(*this);
    ThrowBeyondBound();
  }
}

void TCADCommand::ThrowBeyondBound() { throw ERangeError(Format(Cadstrs::SResultBeyondBound, kMaxCoordinate)); }

void TCADCommand::Cancel() {
  if (FState != TCmdState::Running) return;
  FChanges.reset();
  FState = TCmdState::Cancelled;
  View().CommandManager().CommandEnded(*this);
  InternalCancel();
}

std::string TCADCommand::GetCommandDesc() const { return FName; }

std::string TCADCommand::GetCmdParamToStr() const { return "{}"; }

void TCADCommand::AfterCommit() {
  if (OnAfterCommit) OnAfterCommit(*this);
}

std::optional<TPoint2D> TCADCommand::UserCmdAsPoint(const std::string& text) const {
  const std::vector<std::string> coordinates = Split(text, ',');
  if (coordinates.size() != 2) return std::nullopt;
  const auto x = UserCmdAsLength(coordinates[0]);
  const auto y = UserCmdAsLength(coordinates[1]);
  if (!x || !y) return std::nullopt;
  return TPoint2D{*x, *y};
}

std::optional<double> TCADCommand::UserCmdAsLength(const std::string& text) const {
  const auto length = TryStrToFloat(text);
  if (!length) return std::nullopt;
  const double millimetres = AppSys().UnitConfig().LocalToMetric(*length);
  return IsBounded(millimetres) ? std::optional(millimetres) : std::nullopt;
}

}  // namespace dravik
