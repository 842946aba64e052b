#pragma once

#include "host/kernel/ZorCurve.h"

namespace dravik::microjoints {

/// Sets whether the cut pauses at the curve's lead-in. A curve without one stays as it is.
inline void SetLeadInPause(TZorCurve& curve, bool pauses) {
  TZorLeadParam leadIn = curve.GetLeadIn();
  if (leadIn.Kind == TLeadKind::None) return;
  leadIn.IsBreak = pauses;
  curve.SetLeadIn(leadIn);
}

}  // namespace dravik::microjoints
