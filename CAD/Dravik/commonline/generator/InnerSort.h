#pragma once

#include "CAD/Dravik/commonline/CommonlineParam.h"
#include "host/kernel/Handles.h"
#include "host/kernel/SortParam.h"

namespace dravik::commonline {

/// The settings in the form of the host's sort, for a head that comes from `from`.
TZorShapesSortParam InnerSortParam(const TSortParams& settings, TPoint2D from);

/// Puts the shapes of a part into cutting order, for a head that comes from `from`. Its closed outlines keep their cut
/// starts. Whether to sort at all (`settings.InnerSort`) is for the caller to ask.
void SortInnerContours(TZorInsert& part, const TSortParams& settings, TPoint2D from);

}  // namespace dravik::commonline
