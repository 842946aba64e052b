#include "CAD/Dravik/mapping/ImportSettings.h"

#include "host/runtime/Errors.h"
#include "host/runtime/Text.h"

namespace dravik::mapping {

constexpr std::string_view kImportSection = "TFrmFileImportOptions";

TAppSettingSection& ImportSettings() { return DialogSettings().GetDialogSettings(kImportSection); }

int ReadChoice(const TAppSettingSection& settings, const std::string& key, int fallback) {
  const std::string text = settings.GetString(key);
  if (text.empty()) return fallback;
  const std::optional<int> choice = TryStrToInt(text);
  if (!choice) {
    throw EConvertError(Format(R"({}.{}: expected a whole number, found "{}")", kImportSection, key, text));
  }
  return *choice;
}

}  // namespace dravik::mapping
