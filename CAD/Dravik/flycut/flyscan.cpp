/*
 * Registers the scan-lines shape class and the fly-cutting commands and actions with the host,
 * each under a text name.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/flycut/ScanMarkCmd.h"
#include "CAD/Dravik/flycut/circles/CircleFlyCmd.h"
#include "CAD/Dravik/flycut/linear/FlyScanCutCmd.h"
#include "CAD/Dravik/flycut/linear/UngroupFlyScanCmd.h"
#include "CAD/Dravik/flycut/linear/ZorScanLines.h"
#include "CAD/Dravik/flycut/runway/RunwayShapeFlyCmd.h"
#include "host/view/CommandRegistry.h"

namespace dravik {

void modules::flyscan() {
  using namespace flycut;
  // Uses the same constant that the shape returns as its filer name, so the two cannot drift
  // apart.
  TZorObject::FClassDict().Add<TZorScanLines>(TZorScanLines::kFilerName);
  CommandRegistry().RegisterCommand<TCADFlyScanCutExCmd>("FlyScan", SupportNestPartAttribute);
  CommandRegistry().RegisterCommand<TCADUngroupFlyScanCmd>("ungroup", SupportNestPartAttribute);
  CommandRegistry().RegisterCommand<TCADScanMarkCmd>("ScanMark");
  CommandRegistry().RegisterCommand<TCADRunwayShapeFlyCmd>("RunwayShapeFly", SupportNestPartAttribute);
  CommandRegistry().RegisterCommand<TCADCircleFlyCmd>("CircleFly", SupportNestPartAttribute);
  // The command and this action share one name but go through separate registration calls, so both
  // lines are needed.
  CommandRegistry().RegisterAction<TCADCircleFlyAction>("CircleFly");
  CommandRegistry().RegisterAction<TCADCircleFlySortAction>("CircleFlySort");
}

}  // namespace dravik
