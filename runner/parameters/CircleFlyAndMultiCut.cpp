/*
 * Registers the circle fly-cut and multi-cut commands, two of them taking records, the first with
 * its sort-style field wrapped by WithSortStyles.
 */
#include "CAD/Dravik/flycut/circles/CircleFlyParam.h"
#include "CAD/Dravik/flycut/multicut/PicMultiCutParam.h"
#include "runner/parameters/SortStyles.h"

namespace dravik::runner {

const TParameterTable kCircleFlyAndMultiCutParameters{
    WithSortStyles({"FSortStyle"}, Record<flycut::TCircleFlyParam>("CircleFly")),
    Unused("multicut"),
    Record<flycut::TCADPicMultiCutParam>("PicMultiCut"),
    Unused("breakMultiCut"),
};

}  // namespace dravik::runner
