/*
 * Registers the seven corner commands by name and gives three of them their starting radius.
 * LastRadius is a static of the command class, so running this again would set those radii back.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/corners/AutoRoundCornerCmd.h"
#include "CAD/Dravik/corners/BevelCornerCmd.h"
#include "CAD/Dravik/corners/CornerRingCmd.h"
#include "CAD/Dravik/corners/RoundCmd.h"
#include "host/view/CommandRegistry.h"

void dravik::modules::rounding() {
  using namespace corners;
  // Each start radius is set before its command is registered, so a command created from the
  // registry finds it in place.
  TCADRoundCmd::LastRadius = 1;
  CommandRegistry().RegisterCommand<TCADRoundCmd>("Rounding");
  TCADSingleReleaseCornerCmd::LastRadius = 5;
  CommandRegistry().RegisterCommand<TCADSingleReleaseCornerCmd>("ReleaseCorner");
  TCADSingleRoundCornerCmd::LastRadius = 2;
  CommandRegistry().RegisterCommand<TCADSingleRoundCornerCmd>("RoundCorner");
  CommandRegistry().RegisterCommand<TCADAutoRoundCornerCmd>("AutoRoundCorner");
  CommandRegistry().RegisterCommand<TCADCornerRingCmd>("CornerRing");
  CommandRegistry().RegisterCommand<TCADSingleBevelCornerCmd>("BevelCorner");
  CommandRegistry().RegisterCommand<TCADAutoBevelCornerCmd>("AutoBevelCorner");
}
