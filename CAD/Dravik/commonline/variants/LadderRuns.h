#pragma once

#include "CAD/Dravik/commonline/CommonlineParam.h"
#include "host/kernel/Handles.h"

namespace dravik::commonline {

/// Joins each run of successive cuts that meet end to end on one channel, turning them in place where they must be. A
/// joined cut starts at the end nearer to the cut before its run; if it can no longer be pierced fast there, it gets
/// the lead-in of `leadIns`. When nothing joins, the answer is `shapes` itself.
TZorShapeList JoinLadderRuns(const TZorShapeList& shapes, const TCodgeLeadlnParams& leadIns);

}  // namespace dravik::commonline
