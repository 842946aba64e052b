/*
 * Registers two edge-joint commands; Bridge falls back to 0, LongSizeMicroConnect to its record's
 * member initialisers.
 */
#include "CAD/Dravik/microjoints/longedges/MicroInLongLineParam.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {

const TParameterTable kEdgeJointParameters{
    Number("Bridge", "1 leaves the curves inside inserts alone"),
    Record<microjoints::TMicroInLongLineParam>("LongSizeMicroConnect"),
};

}  // namespace dravik::runner
