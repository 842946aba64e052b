#include "CAD/Dravik/DravikStrs.h"

#include "CAD/Dravik/Modules.h"
#include "host/app/AppSystem.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/Text.h"

namespace dravik {

std::string DravikStrs::SSelectPartToDel = "请选择给以下哪个零件批量删除";
std::string DravikStrs::SSizeBeyondBound = "A size of {:g} mm is beyond the limit of {:g} mm.";

std::string DravikStrs::SSpanBeyondKeys =
    "The route of the common-line group spans {:g} mm across and {:g} mm up, but its crossings can be told apart "
    "only within {:g} mm across and {:g} mm up.";

std::string DravikStrs::SizeBeyondBoundMessage(double size) { return Format(SSizeBeyondBound, size, kMaxCoordinate); }

std::string DravikStrs::SpanBeyondKeysMessage(const TRect2D& extent, TPoint2D limit) {
  return Format(SSpanBeyondKeys, extent.Width(), extent.Height(), limit.X, limit.Y);
}

void DravikStrs::LoadLocaleResources() {
  const TBraxLocaleResource* locale = AppSys().Locale();
  if (!locale || !locale->Active) return;
  SSelectPartToDel = locale->ReadStr("DravikStrings", "SSelectPartToDel", SSelectPartToDel);
  SSizeBeyondBound = locale->ReadStr("DravikStrings", "SSizeBeyondBound", SSizeBeyondBound);
  SSpanBeyondKeys = locale->ReadStr("DravikStrings", "SSpanBeyondKeys", SSpanBeyondKeys);
}

void modules::DravikStrs() { AppSys().RegisterLocaleProc(dravik::DravikStrs::LoadLocaleResources); }

}  // namespace dravik
