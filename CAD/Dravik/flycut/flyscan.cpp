#include "CAD/Dravik/Modules.h"

namespace dravik {

void modules::flyscan() {}

}  // namespace dravik
