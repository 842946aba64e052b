#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/leads/SetLeadPosCmd.h"
#include "host/view/CommandRegistry.h"

void dravik::modules::setLeadPos() {
  CommandRegistry().RegisterCommand<leads::TCADSetLeadPosCmd>("setStartPos",
                                                              SupportNestPartAttribute | SupportNestResultAttribute);
}
