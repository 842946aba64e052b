/*
 * Registers two shared services with the host, each under its interface type so that users need
 * not know the class, and one command by its name.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/shaping/OffsetNearestFinder.h"
#include "CAD/Dravik/shaping/OffsetServiceHolder.h"
#include "CAD/Dravik/shaping/TestCompCmd.h"
#include "host/app/AppSystem.h"
#include "host/view/CommandRegistry.h"

void dravik::modules::PolyOfstExt() {
  using namespace shaping;
  AppSys().RegisterService<ICADOffsetService>(std::make_shared<TCADOffsetServiceHolder>());
  AppSys().RegisterService<IOffsetNearestFinder>(std::make_shared<TOffsetNearestFinder>());
  CommandRegistry().RegisterCommand<TCADTestCompCmd>("TestComp");
}
