#pragma once

#include "CAD/Dravik/leads/CheckLeadProcedureParam.h"
#include "host/runtime/Fields.h"

namespace dravik::leads {

/// The parameter of "CheckLead", with which another package runs the check as its own.
struct TCheckLeadCmdParam {
  bool ApplyAll = false;
  TCheckEnvironment EnvironmentType = TCheckEnvironment::Drawing;
  TCheckFrom FromType = TCheckFrom::CheckLead;
  /// The caller's handle of a part group.
  std::int64_t Pointer = 0;
  DRAVIK_FIELDS(ApplyAll, EnvironmentType, FromType, Pointer)
};

}  // namespace dravik::leads
