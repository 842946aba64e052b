/*
 * Registers four commands that replace shapes, for points, circles, crossing lines and bending
 * lines, each under its own name and all with the same nest part attribute.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/cleanup/ReplaceCommands.h"
#include "host/view/CommandRegistry.h"

namespace dravik {

void modules::uReplaceCircle() {
  TCommandRegistry& registry = CommandRegistry();
  registry.RegisterCommand<cleanup::TCADPointReplaceCmd>("PointReplace", SupportNestPartAttribute);
  registry.RegisterCommand<cleanup::TCADCircleReplaceCmd>("CircleReplace", SupportNestPartAttribute);
  registry.RegisterCommand<cleanup::TCADCrossLineReplaceCmd>("CrossLineReplace", SupportNestPartAttribute);
  registry.RegisterCommand<cleanup::TCADShortenBendingCmd>("ShortenBending", SupportNestPartAttribute);
}

}  // namespace dravik
