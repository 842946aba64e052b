/*
 * Registers the Trim and Extend commands, both with the nest part flag alone, and puts a shared
 * TMetaSnap behind the IMetaSnap service, so users need only the interface.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/editing/ExtendCommand.h"
#include "CAD/Dravik/editing/MetaSnap.h"
#include "CAD/Dravik/editing/TrimCommand.h"
#include "host/app/AppSystem.h"
#include "host/view/CommandRegistry.h"

namespace dravik {

void modules::intersectionExt() {
  CommandRegistry().RegisterCommand<editing::TCADTrimCommand>("Trim", SupportNestPartAttribute);
  CommandRegistry().RegisterCommand<editing::TCADExtendCommand>("Extend", SupportNestPartAttribute);
  AppSys().RegisterService<IMetaSnap>(std::make_shared<editing::TMetaSnap>());
}

}  // namespace dravik
