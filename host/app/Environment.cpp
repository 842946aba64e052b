#include "host/app/Environment.h"

#include <cstdlib>

namespace dravik {
namespace {

std::filesystem::path PathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

std::filesystem::path TBraxEnvironment::SettingsPath() {
  if (auto home = PathIn("DRAVIK_HOME"); !home.empty()) return home;
  // The XDG rules have a relative path ignored.
  if (const auto data = PathIn("XDG_DATA_HOME"); data.is_absolute()) return data / "dravik";
  return PathIn("HOME") / ".local" / "share" / "dravik";
}

}  // namespace dravik
