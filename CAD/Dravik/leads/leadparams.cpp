#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/leads/CheckLeadCmd.h"
#include "host/view/CommandRegistry.h"

void dravik::modules::leadparams() { CommandRegistry().RegisterCommand<leads::TCheckLeadCmdInDraw>("CheckLead"); }
