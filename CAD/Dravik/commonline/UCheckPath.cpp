#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/commonline/HostedGenerator.h"
#include "CAD/Dravik/commonline/variants/SinglePartChecker.h"

namespace dravik {

void modules::UCheckPath() {
  using namespace dravik::commonline;
  RegisterGenerator<TSinglePartChecker>("TSinglePartChecker");
}

}  // namespace dravik
