#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/microjoints/AutoMicroConnectCmd.h"
#include "CAD/Dravik/microjoints/LeadSealCmds.h"
#include "host/view/CommandRegistry.h"

namespace dravik::modules {

void uAutoMicroConnect() {
  using namespace microjoints;
  CommandRegistry().RegisterCommand<TNewAutoMicroConnectCmd>("NewAutoMicroConnect");
  CommandRegistry().RegisterCommand<TCADNewSetLeadSealCmd>("NewSetLeadSeal");
  CommandRegistry().RegisterCommand<TCADNewSetLeadSealFillInOutCmd>("NewSetLeadSealFillInOutCmd");
}

}  // namespace dravik::modules
