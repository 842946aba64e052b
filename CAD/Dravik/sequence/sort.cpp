/*
 * Registers the sort commands under their names: the two that sort a portion for parts and nest
 * results, the one for a single insert for parts only.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/sequence/SortBlockShapesCmd.h"
#include "CAD/Dravik/sequence/SortGraphicsCmd.h"
#include "host/view/CommandRegistry.h"

void dravik::modules::sort() {
  constexpr unsigned kPartOrSheet = SupportNestPartAttribute | SupportNestResultAttribute;
  CommandRegistry().RegisterCommand<sequence::TCADSortGraphicsCmd>("sort", kPartOrSheet);
  CommandRegistry().RegisterCommand<sequence::TCADSortGraphicsExCmd>("DrawSortFromNest", kPartOrSheet);
  CommandRegistry().RegisterCommand<sequence::TCADSortBlockShapesCmd>("sortblock", SupportNestPartAttribute);
}
