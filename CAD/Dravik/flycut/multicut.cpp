/*
 * Registers the multi-cut block class and its three commands with the host. The class goes in
 * under the same constant that the block writes to its "Class" attribute when saved.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/flycut/multicut/MultiCutBlock.h"
#include "CAD/Dravik/flycut/multicut/MultiCutCmds.h"
#include "CAD/Dravik/flycut/multicut/PickMultiCutCmd.h"
#include "host/view/CommandRegistry.h"

void dravik::modules::multicut() {
  using namespace dravik::flycut;
  TZorObject::FClassDict().Add<TMultiCutBlock>(TMultiCutBlock::kClassName);
  CommandRegistry().RegisterCommand<TMultiCutGroupCmd>("multicut");
  CommandRegistry().RegisterCommand<TCADPickMultiCutCmd>("PicMultiCut");
  CommandRegistry().RegisterCommand<TCADBreakMultyBlockCmd>("breakMultiCut");
}
