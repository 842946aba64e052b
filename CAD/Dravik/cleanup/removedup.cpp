/*
 * Registers the commands that remove duplicate and trivial shapes, and shares one TShapesOptimizer
 * as the IShapesOptimizer service.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/cleanup/RemoveDuplicateCmd.h"
#include "CAD/Dravik/cleanup/RemoveTrivialCmd.h"
#include "CAD/Dravik/cleanup/ShapesOptimizer.h"
#include "host/app/AppSystem.h"

namespace dravik {

void modules::removedup() {
  CommandRegistry().RegisterAction<cleanup::TCADRemoveDupAction>("RemoveDup");
  CommandRegistry().RegisterCommand<cleanup::TRemoveDuplicateCmd>("RemoveDup", SupportNestPartAttribute);
  CommandRegistry().RegisterCommand<cleanup::TRemoveTrivialCmd>("RemoveTrivial", SupportNestPartAttribute);
  AppSys().RegisterService<IShapesOptimizer>(std::make_shared<cleanup::TShapesOptimizer>());
  // Only the function is registered here; the optimiser stack stays untouched until something
  // calls it by this name.
  AppSys().RegisterProc("InitRemoveOptimizer", cleanup::InitRemoveOptimizer);
}

}  // namespace dravik
