/*
 * Ties two commands on similar shapes to their parameters, a number that picks the matching mode
 * and a record.
 */
#include "CAD/Dravik/similar/BatchEditCmdParam.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {

const TParameterTable kSimilarParameters{
    Number("SelectSimilar", "0 finds turned copies too, 1 only those in the same orientation"),
    Record<similar::TBatchEditCmdParam>("BatchEdit"),
};

}  // namespace dravik::runner
