#include "CAD/Dravik/flycut/circles/CircleFlyParam.h"
#include "CAD/Dravik/flycut/multicut/PicMultiCutParam.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {

const TParameterTable kCircleFlyAndMultiCutParameters{
    Record<flycut::TCircleFlyParam>("CircleFly"),
    Unused("multicut"),
    Record<flycut::TCADPicMultiCutParam>("PicMultiCut"),
    Unused("breakMultiCut"),
};

}  // namespace dravik::runner
