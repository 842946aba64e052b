#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/leads/CheckLeadCmd.h"
#include "CAD/Dravik/leads/SetLeadParamsCmd.h"
#include "host/view/CommandRegistry.h"

void dravik::modules::leadparams() {
  constexpr unsigned kPartsAndNests = SupportNestPartAttribute | SupportNestResultAttribute;
  CommandRegistry().RegisterCommand<leads::TCheckLeadCmdInDraw>("CheckLead");
  CommandRegistry().RegisterCommand<leads::TSetLeadParamsCmdInDraw>("setLeadParams", kPartsAndNests);
  CommandRegistry().RegisterCommand<leads::TCADClearLeadParamsCmd>("ClearLeadParams", kPartsAndNests);
}
