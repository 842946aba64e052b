#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/flycut/CircleFlyCmd.h"
#include "CAD/Dravik/flycut/FlyScanCutCmd.h"
#include "CAD/Dravik/flycut/RunwayShapeFlyCmd.h"
#include "CAD/Dravik/flycut/ScanMarkCmd.h"
#include "CAD/Dravik/flycut/UngroupFlyScanCmd.h"
#include "CAD/Dravik/flycut/ZorScanLines.h"
#include "host/view/CommandRegistry.h"

namespace dravik {

void modules::flyscan() {
  using namespace flycut;
  TZorObject::FClassDict().Add<TZorScanLines>(TZorScanLines::kFilerName);
  CommandRegistry().RegisterCommand<TCADFlyScanCutExCmd>("FlyScan", SupportNestPartAttribute);
  CommandRegistry().RegisterCommand<TCADUngroupFlyScanCmd>("ungroup", SupportNestPartAttribute);
  CommandRegistry().RegisterCommand<TCADScanMarkCmd>("ScanMark");
  CommandRegistry().RegisterCommand<TCADRunwayShapeFlyCmd>("RunwayShapeFly", SupportNestPartAttribute);
  CommandRegistry().RegisterCommand<TCADCircleFlyCmd>("CircleFly", SupportNestPartAttribute);
  CommandRegistry().RegisterAction<TCADCircleFlyAction>("CircleFly");
  CommandRegistry().RegisterAction<TCADCircleFlySortAction>("CircleFlySort");
}

}  // namespace dravik
