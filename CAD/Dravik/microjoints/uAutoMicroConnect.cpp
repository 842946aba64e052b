/*
 * Makes the automatic joint and lead-seal commands known to the host, each under the name it is
 * registered with.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/microjoints/AutoMicroConnectCmd.h"
#include "CAD/Dravik/microjoints/LeadSealCmds.h"
#include "CAD/Dravik/microjoints/longedges/LongSizeMicroConnectCmd.h"
#include "host/view/CommandRegistry.h"

namespace dravik::modules {

void uAutoMicroConnect() {
  using namespace microjoints;
  CommandRegistry().RegisterCommand<TNewAutoMicroConnectCmd>("NewAutoMicroConnect");
  CommandRegistry().RegisterCommand<TCADNewSetLeadSealCmd>("NewSetLeadSeal");
  CommandRegistry().RegisterCommand<TCADNewSetLeadSealFillInOutCmd>("NewSetLeadSealFillInOutCmd");
  // This registration alone passes attributes, for nest parts and nest results; the three above
  // give none.
  CommandRegistry().RegisterCommand<TLongSizeMicroConnectCmd>("LongSizeMicroConnect",
                                                              SupportNestPartAttribute | SupportNestResultAttribute);
}

}  // namespace dravik::modules
