#pragma once

#include "host/view/CADCommand.h"
#include "host/view/CADView.h"

namespace dravik::flycut {

/// Commits a fly-cut, which must not raise the portion's guarded state bit: one that was clear stays clear.
inline void CommitKeepingState(TCADCommand& command, TZorDocPortion& portion) {
  constexpr int kGuardedState = 16;
  const bool wasSet = (portion.Settings.State & kGuardedState) != 0;
  command.Commit();
  if (!wasSet) portion.Settings.State &= ~kGuardedState;
}

}  // namespace dravik::flycut
