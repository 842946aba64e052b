/*
 * Registers the technology services with the application; each of the three setter interfaces gets
 * its own TAutoTechSetter, so they do not share a parsed set.
 */
#include "CAD/Dravik/Modules.h"
#include "CAD/Dravik/microjoints/autotech/AutoTechSetter.h"
#include "CAD/Dravik/microjoints/autotech/TechMapper.h"
#include "host/app/AppSystem.h"

namespace dravik::modules {

void autotech() {
  using namespace microjoints;
  AppSys().RegisterService<ICADNewAutoTechService>(std::make_shared<TAutoTechSetter>());
  AppSys().RegisterService<ICADAutoTechService>(std::make_shared<TAutoTechSetter>());
  AppSys().RegisterService<ICADNewAutoTechExService>(std::make_shared<TAutoTechSetter>());
  AppSys().RegisterService<ICADMapTechService>(std::make_shared<TTechMapper>());
  // The text is static and thus common to all three, so a host must set it after this call.
  TAutoTechSetter::UserTechXml.clear();
}

}  // namespace dravik::modules
