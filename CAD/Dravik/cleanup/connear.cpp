/*
 * Makes TCADConnectNearCmd available in the command registry under the name ConnectNear.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/cleanup/ConnectNearCmd.h"
#include "host/view/CommandRegistry.h"

namespace dravik {

void modules::connear() {
  CommandRegistry().RegisterCommand<cleanup::TCADConnectNearCmd>("ConnectNear", SupportNestPartAttribute);
}

}  // namespace dravik
