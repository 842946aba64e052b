/*
 * Registers the editing commands, of which only the slit replacement takes values, as a record.
 */
#include "CAD/Dravik/editing/ReplaceSlitParam.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {

const TParameterTable kEditingParameters{
    Record<editing::TReplaceSlitParam>("SlitReplace"),
    Unused("Trim"),
    Unused("Extend"),
};

}  // namespace dravik::runner
