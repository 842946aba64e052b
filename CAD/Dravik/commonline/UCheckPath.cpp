#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/commonline/HostedGenerator.h"
#include "CAD/Dravik/commonline/variants/SinglePartChecker.h"
#include "CAD/Dravik/commonline/variants/UnicursalChecker.h"

namespace dravik {

void modules::UCheckPath() {
  using namespace dravik::commonline;
  RegisterGenerator<TSinglePartChecker>("TSinglePartChecker");
  RegisterGenerator<TUnicursalChecker>("TUnicursalChecker");
}

}  // namespace dravik
