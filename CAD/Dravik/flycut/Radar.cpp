/*
 * Registers the radar fly-cut command under the name "JudgeRadarScan", with the attribute
 * SupportNestPartAttribute.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/flycut/radar/RadarScanCmd.h"
#include "host/view/CommandRegistry.h"

namespace dravik {

void modules::Radar() {
  CommandRegistry().RegisterCommand<flycut::radar::TCADFlyScanCutCmd>("JudgeRadarScan", SupportNestPartAttribute);
}

}  // namespace dravik
