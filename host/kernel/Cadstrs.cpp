#include "host/kernel/Cadstrs.h"

#include "host/app/AppSystem.h"

namespace dravik::Cadstrs {

#define DRAVIK_STRING(name, text) std::string name = text;
#include "host/kernel/CadstrsList.h"
#undef DRAVIK_STRING

namespace {

struct TEntry {
  std::string* Variable;
  const char* Name;
  const char* BuiltInText;
};

constexpr TEntry kEntries[] = {
#define DRAVIK_STRING(name, text) {&(name), #name, text},
#include "host/kernel/CadstrsList.h"
#undef DRAVIK_STRING
};

void LoadLocaleResources() {
  const TBraxLocaleResource* locale = AppSys().Locale();
  for (const auto& [variable, name, builtIn] : kEntries)
    *variable = locale && locale->Active ? locale->ReadStr("Cadstrs", name, builtIn) : builtIn;
}

/// The table follows the language from the moment that the kernel is loaded.
const struct TRegistration {
  TRegistration() { AppSys().RegisterLocaleProc(LoadLocaleResources); }
} kRegistration;

}  // namespace
}  // namespace dravik::Cadstrs
