#pragma once

#include "host/kernel/Handles.h"

namespace dravik::flycut {

/// An empty block that is marked as a fly-cut and named by a new GUID.
TBlockPtr NewFlyScanBlock();

/// Fills `block` with `path`, which is in drawing coordinates, and answers a placement of it on `port`. The block joins
/// the document when the insert does.
TInsertPtr PlaceFlyScanBlock(const TBlockPtr& block, const TZorShapeList& path, int port);

/// What a source curve adds to the area of a fly-cut: its signed area, or 0 when it is null, deleted or open.
double ClosedCurveArea(const TCurvePtr& curve);

}  // namespace dravik::flycut
