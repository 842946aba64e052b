#include "CAD/Dravik/leads/CheckLeadCmdParam.h"
#include "CAD/Dravik/leads/SetLeadCmdParam.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {

const TParameterTable kLeadParameters{
    Record<leads::TCheckLeadCmdParam>("CheckLead"),
    Record<leads::TSetLeadCmdParam>("setLeadParams"),
    Unused("ClearLeadParams"),
    Unused("setStartPos"),
};

}  // namespace dravik::runner
