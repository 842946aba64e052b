/*
 * Makes the countersink class known under kClassName, the name GetFilerName gives outside the old
 * format, and ties three command names to their classes.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/countersink/CountersinkCmds.h"
#include "host/view/CommandRegistry.h"

void dravik::modules::countersink() {
  using namespace dravik::countersink;
  TZorObject::FClassDict().Add<TZorCountersink>(TZorCountersink::kClassName);
  CommandRegistry().RegisterCommand<TCADNewCountersinkCmd>("NewCountersink");
  CommandRegistry().RegisterCommand<TCADSetCountersinkCmd>("SetCountersink");
  CommandRegistry().RegisterCommand<TCADCountersinkToCircleCmd>("CountersinkToCircle");
}
