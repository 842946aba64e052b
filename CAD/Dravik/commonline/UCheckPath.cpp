/*
 * Offers the path checkers to the host in the same way as generators, so each run builds a new
 * checker from the current settings. The move path check is a service instead, with one shared
 * instance.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/commonline/HostedGenerator.h"
#include "CAD/Dravik/commonline/variants/CTypeChecker.h"
#include "CAD/Dravik/commonline/variants/CheckMovePath.h"
#include "CAD/Dravik/commonline/variants/MainAfterCheckers.h"
#include "CAD/Dravik/commonline/variants/SinglePartChecker.h"
#include "CAD/Dravik/commonline/variants/UnicursalChecker.h"
#include "host/app/AppSystem.h"

namespace dravik {

void modules::UCheckPath() {
  using namespace dravik::commonline;
  // The string is the name that the host is given, so it has to stay the same if the class is
  // renamed.
  RegisterGenerator<TSinglePartChecker>("TSinglePartChecker");
  RegisterGenerator<TSingleMainAfterChecker>("TSingleMainAfterChecker");
  RegisterGenerator<TLadderPathChecher>("TLadderPathChecher");
  RegisterGenerator<TUnicursalChecker>("TUnicursalChecker");
  RegisterGenerator<TCTypeChecker>("TCTypeChecker");
  AppSys().RegisterService<ICheckMovePath>(std::make_shared<TCheckMovePath>());
}

}  // namespace dravik
