#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/commonline/HostedGenerator.h"

namespace dravik {

void modules::commonline() { using namespace dravik::commonline; }

}  // namespace dravik
