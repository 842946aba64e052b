#include "host/view/CADCommand.h"

#include "host/app/AppSystem.h"
#include "host/kernel/Cadstrs.h"
#include "host/runtime/Text.h"
#include "host/view/CADView.h"

namespace dravik {

void TCADCommand::Create(TCADView& view, const TCmdParam& /*param*/) { FView = &view; }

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
  TakeBackUnbounded();
  FState = TCmdState::Committed;
  View().CommandManager().CommandEnded(*this);
  AfterCommit();
}

void TCADCommand::TakeBackUnbounded() {
  if (View().Document().IsWithinBound()) return;
  {
    const TViewUpdate update(View());
    Undo();
  }
  throw ERangeError(Format(Cadstrs::SResultBeyondBound, kMaxCoordinate));
}

void TCADCommand::Cancel() {
  if (FState != TCmdState::Running) return;
  TakeBackUnbounded();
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
  return IsWithinBound(millimetres) ? std::optional(millimetres) : std::nullopt;
}

}  // namespace dravik
