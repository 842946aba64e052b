/*
 * Ties the names of seven shaping commands to what each takes as its parameter: a record read into
 * the command's own struct, a plain number, or a value that is not used.
 */
#include "CAD/Dravik/shaping/BridgeJointParam.h"
#include "CAD/Dravik/shaping/CirArrayParam.h"
#include "CAD/Dravik/shaping/SnipParam.h"
#include "host/view/OffsetParam.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {

const TParameterTable kShapingParameters{
    Record<shaping::TCADSnipParam>("SplitArea"),
    Unused("CombineArea"),
    Number("CurveLengthMeasure", "1 also writes the points and the length into the view"),
    Record<shaping::TBridgeJointParam>("Bridge2"),
    Record<TCADOffsetParam>("OffsetNew"),
    Unused("TestComp"),
    Record<shaping::TCADCirArrayParam>("CircularArray"),
};

}  // namespace dravik::runner
