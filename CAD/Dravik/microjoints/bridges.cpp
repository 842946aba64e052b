/*
 * Makes the curve-stop, bridge, explode and line-drawing commands available by name through the
 * command registry, each with flags for the kinds of document that support it.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/microjoints/ExplodeMiconCmd.h"
#include "CAD/Dravik/microjoints/bridge/BridgeJointCmd.h"
#include "CAD/Dravik/microjoints/manual/DrawLineMicroCmd.h"
#include "CAD/Dravik/microjoints/stops/AutoCurveStopCmd.h"
#include "host/view/CommandRegistry.h"

void dravik::modules::bridges() {
  using namespace dravik::microjoints;
  // The two flags are joined bitwise, so a command registered with this value carries both.
  constexpr unsigned kPartsAndNests = SupportNestPartAttribute | SupportNestResultAttribute;
  CommandRegistry().RegisterCommand<TCADAutoCurveStopCmd>("AutoCurveStop", kPartsAndNests);
  CommandRegistry().RegisterCommand<TCADBridgeJointCmd>("Bridge", SupportNestPartAttribute);
  CommandRegistry().RegisterCommand<TCADExplodeMiconCmd>(TCADExplodeMiconCmd::kName, SupportNestPartAttribute);
  // The action goes under the same name as the command above it.
  CommandRegistry().RegisterAction<TCADExplodeMiconAction>(TCADExplodeMiconCmd::kName);
  CommandRegistry().RegisterCommand<TCADDrawLineMicroCmd>(TCADDrawLineMicroCmd::kName, kPartsAndNests);
}
