#pragma once

#include "host/view/ChangeRecords.h"

/// The over-cuts of a common-line group pass a stretch more than once, and a joint holds only if every pass leaves it
/// out. Outside a group's path there are no other passes.
namespace dravik::microjoints {

/// A copy of `path` with the joints among `entries` alone, and those without their leads.
TCurvePtr WithBareJoints(const TZorCurve& path, TZorMiconList entries);

/// Copies a joint of `path` to the other passes over its stretch. Answers their curves, which may include `path`;
/// each is tracked in `changes`.
TCurveList SpareOnOtherPasses(const TZorCurve& path, const TZorMicroConnect& joint, TChangeRecords<>& changes);

/// Takes such copies away again.
void DropFromOtherPasses(const TZorCurve& path, const TZorMicroConnect& joint, TChangeRecords<>& changes);

}  // namespace dravik::microjoints
