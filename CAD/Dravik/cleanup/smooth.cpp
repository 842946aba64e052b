/*
 * Makes TCADSmoothCmd available in the command registry under the name Smooth.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/cleanup/SmoothCmd.h"
#include "host/view/CommandRegistry.h"

namespace dravik {

void modules::smooth() {
  CommandRegistry().RegisterCommand<cleanup::TCADSmoothCmd>("Smooth", SupportNestPartAttribute);
}

}  // namespace dravik
