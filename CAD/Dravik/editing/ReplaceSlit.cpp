/*
 * Registers the slit replacement command under the name SlitReplace, with both nest attribute
 * flags combined in one mask.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/editing/SlitReplaceCmd.h"
#include "host/view/CommandRegistry.h"

namespace dravik {

void modules::ReplaceSlit() {
  CommandRegistry().RegisterCommand<editing::TCADSlitReplaceCmd>("SlitReplace",
                                                                 SupportNestPartAttribute | SupportNestResultAttribute);
}

}  // namespace dravik
