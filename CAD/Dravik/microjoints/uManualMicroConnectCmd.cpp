/*
 * Makes the manual joint, stop point and clearing commands known to the host, all with the same
 * attributes.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/microjoints/ClearAllMicroCmd.h"
#include "CAD/Dravik/microjoints/manual/ManualMicroConnectCmd.h"
#include "host/view/CommandRegistry.h"

void dravik::modules::uManualMicroConnectCmd() {
  using namespace dravik::microjoints;
  constexpr unsigned kPartsAndNests = SupportNestPartAttribute | SupportNestResultAttribute;
  CommandRegistry().RegisterCommand<TCADNewMicroConnectCmd>(TCADNewMicroConnectCmd::kName, kPartsAndNests);
  CommandRegistry().RegisterCommand<TClearSingleMircoCmd>(TClearSingleMircoCmd::kName, kPartsAndNests);
  CommandRegistry().RegisterCommand<TCADBreakPointCmd>(TCADBreakPointCmd::kName, kPartsAndNests);
  // The name is a literal here, while the other three classes carry theirs in kName.
  CommandRegistry().RegisterCommand<TClearAllMicroCmd>("ClearMicon", kPartsAndNests);
}
