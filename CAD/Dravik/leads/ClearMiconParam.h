#pragma once

#include "host/kernel/Technology.h"
#include "host/view/CADCommand.h"

namespace dravik::leads {

using TClearMiconType = TMiconKind;

/// The parameter of "ClearMicon": where to clear, and whether micro-joints, stop points or both.
struct TClearMiconParam {
  TCmdApplyRange ApplyRange = TCmdApplyRange::CurrentPortion;
  TClearMiconType ClearType = TClearMiconType::All;
  DRAVIK_FIELDS(ApplyRange, ClearType)
};

}  // namespace dravik::leads
