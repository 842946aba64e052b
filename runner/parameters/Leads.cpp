#include "CAD/Dravik/leads/CheckLeadCmdParam.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {

const TParameterTable kLeadParameters{Record<leads::TCheckLeadCmdParam>("CheckLead")};

}  // namespace dravik::runner
