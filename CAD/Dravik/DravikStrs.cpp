#include "CAD/Dravik/DravikStrs.h"

#include "CAD/Dravik/Modules.h"
#include "host/app/AppSystem.h"

namespace dravik {

std::string DravikStrs::SSelectPartToDel = "请选择给以下哪个零件批量删除";

void DravikStrs::LoadLocaleResources() {
  const TBraxLocaleResource* locale = AppSys().Locale();
  if (!locale || !locale->Active) return;
  SSelectPartToDel = locale->ReadStr("DravikStrings", "SSelectPartToDel", SSelectPartToDel);
}

void modules::DravikStrs() { AppSys().RegisterLocaleProc(dravik::DravikStrs::LoadLocaleResources); }

}  // namespace dravik
