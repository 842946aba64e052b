#pragma once

#include "CAD/Dravik/sequence/SortParam.h"
#include "host/kernel/SortParam.h"

namespace dravik::sequence {

/// The host's record with what all sort commands take from the user's: the style, in which the heat style is resolved,
/// and which starts may move.
TZorShapesSortParam ShapesSortParamOf(const TSortParam& options, TPoint2D startPt, TPoint2D endPt);

/// Adds the options for the tour, the strips and the tiny parts.
void AddExtSortParam(const TSortParam& options, TZorShapesSortParam& param);

}  // namespace dravik::sequence
