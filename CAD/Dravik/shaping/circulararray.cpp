/*
 * Registers the "CircularArray" command together with SupportNestPartAttribute.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/shaping/CirArrayCmd.h"
#include "host/view/CommandRegistry.h"

void dravik::modules::circulararray() {
  CommandRegistry().RegisterCommand<shaping::TCADCirArrayCmd>("CircularArray", SupportNestPartAttribute);
}
