/*
 * Registers two commands and the two actions for "SelectSimilar". An action may share its
 * command's name, as "SelectSimilar" does here.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/similar/SimilarCmds.h"

void dravik::modules::selectsimilar() {
  using namespace dravik::similar;
  CommandRegistry().RegisterAction<TCADSelectSimilarAction>("SelectSimilar");
  CommandRegistry().RegisterAction<TCADSelectSimilar1Action>("SelectSimilar1");
  CommandRegistry().RegisterCommand<TCADSelectSimilarCmd>("SelectSimilar");
  CommandRegistry().RegisterCommand<TCADBatchEditCmd>("BatchEdit");
}
