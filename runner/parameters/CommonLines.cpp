/*
 * Registers the one common-line command, which takes no parameter.
 */
#include "runner/parameters/Parameter.h"

namespace dravik::runner {

const TParameterTable kCommonLineParameters{Unused("Coedge")};

}  // namespace dravik::runner
